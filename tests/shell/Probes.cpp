/*
 * Provides the test doubles that take the place of games, lessons, songs and online services. They
 * all refer to one Probes object: they write the calls they get into it and read from it how to
 * behave, so a test steers and inspects them there. That object therefore has to outlive whatever
 * was made by games() and providers().
 */
#include "tests/shell/Probes.h"

#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "shell/shared/Game.h"

namespace pipkinvale {
namespace {

struct Probe {
    Probes& probes;

    void note(const std::string& call, const std::string& argument = {}) const
    {
        // Trimming drops the blank left by an empty argument, so the note reads "setHome" and not
        // "setHome ".
        probes.calls.push_back(trimmed(call + " " + argument));
    }
};

struct GameProbe : GameModule, Probe {
    GameProbe(Stage& stage, Probes* probes) : GameModule(stage), Probe{*probes} {}

    void setHome(const ClipPtr& clip, const std::string& suffix) override
    {
        note("setHome", suffix);
        // Attached before the failure below, so a game that cannot start leaves a clip on the
        // stage for the shell to clear away.
        m_game.attach(Clip::make("probe"), m_stage.handle());
        if (probes.failsToStart)
            clip->child("absent");
        sounds().playBG(m_game, "train whistle.mp3");
    }
    void ReStartAfterVictory() override { note("ReStartAfterVictory"); }
    void removeAllStuff() override
    {
        note("removeAllStuff");
        // Passed on after the note, so that the removal in GameModule still runs.
        GameModule::removeAllStuff();
    }
};

struct LessonProbe : DrawingLesson, Probe {
    explicit LessonProbe(Probes& probes) : Probe{probes} {}

    void init(const std::string& drawing) override { note("init", drawing); }
    void removeAllStuff() override { note("removeAllStuff"); }
};

struct SongProbe : SongPlayer, Probe {
    explicit SongProbe(Probes& probes) : Probe{probes} {}

    void loadRhyme(const ClipPtr&) override {}
    void addLyrics(const std::string& musicPath, const std::string&, Action ended) override
    {
        note("addLyrics", musicPath);
        // Kept so that a test can end the song at a moment of its choice.
        probes.endSong = std::move(ended);
    }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
    void muteAll() override {}
    void removeAllStuff() override { note("removeAllStuff"); }
};

struct FlagProbe : FlagService, Probe {
    explicit FlagProbe(Probes& probes) : Probe{probes} {}

    void fetch(Scope& owner, Outcome fetched) override
    {
        // The answer goes through the owner's scope instead of being given on the spot, and it
        // always reports success.
        owner.soon([fetched] { fetched(true); });
    }
    // Looks into the set on each call, so a flag changed by a test counts from the next question
    // on.
    bool flag(const std::string& key) const override { return probes.flags.contains(key); }
};

struct AnalyticsProbe : AnalyticsService, Probe {
    explicit AnalyticsProbe(Probes& probes) : Probe{probes} {}

    void send(const std::string& event, const Value&) override { probes.events.push_back(event); }
};

struct BannerProbe : Banner {
    explicit BannerProbe(bool& isShown) : isShown(isShown) {}
    void setShown(bool shown) override { isShown = shown; }

    // Refers to one of the two banner switches in Probes, so the test reads there what was last
    // asked for.
    bool& isShown;
};

struct InterstitialProbe : Interstitial, Probe {
    explicit InterstitialProbe(Probes& probes) : Probe{probes} {}

    bool isLoaded() const override { return true; }
    void show(Action dismissed) override
    {
        ++probes.interstitialsShown;
        // An open interstitial takes the focus from the app, which is why the music stops for it.
        device().setActive(false);
        // Holds its own copy of the action, so it still works if this object is gone. The device
        // becomes active first, and only then does the app learn of the dismissal.
        probes.dismissInterstitial = [dismissed] {
            device().setActive(true);
            dismissed();
        };
    }
};

struct AdvertProbe : AdvertService, Probe {
    explicit AdvertProbe(Probes& probes) : Probe{probes} {}

    void initialise(Scope& owner, const Audience&, Action initialised) override { owner.soon(initialised); }
    std::unique_ptr<Banner> loadBanner(Banner::Format format, Outcome) override
    {
        // Any format other than StandardAtTop counts as the bottom banner. The outcome is never
        // reported.
        return std::make_unique<BannerProbe>(format == Banner::Format::StandardAtTop ? probes.showsTopBanner
                                                                                     : probes.showsBottomBanner);
    }
    std::unique_ptr<Interstitial> loadInterstitial(Outcome) override
    {
        return std::make_unique<InterstitialProbe>(probes);
    }
};

} // namespace

GameRegistry Probes::games()
{
    GameRegistry games;
    // The name under which the shell finds the game, matching Probe.clip in the tests' content.
    // The pointer is handed on to the constructor of GameProbe.
    games.add<GameProbe>("Probe", this);
    games.setLesson([this](Stage&) { return std::make_unique<LessonProbe>(*this); });
    games.setSongPlayer([this](Stage&) { return std::make_unique<SongProbe>(*this); });
    return games;
}

Providers Probes::providers()
{
    return {.flags = std::make_unique<FlagProbe>(*this),
            .analytics = std::make_unique<AnalyticsProbe>(*this),
            .adverts = std::make_unique<AdvertProbe>(*this)};
}

} // namespace pipkinvale
