/*
 * Plays songs of one catalogue category in the running app and compares what is seen and heard
 * with the score. Opening a song loads its sung lines and finds when its music began; the timing
 * checks measure from that moment, so it has to come first. Lines are then taken in order, as each
 * check waits for the highlight to start afresh. Sound labels are gathered while the song runs and
 * played once it is over. Further tests interrupt a song, or its opening, and check that music and
 * words wait.
 */
#include "platform/audio/Mixer.h"
#include "platform/data/Strings.h"
#include "platform/device/Device.h"
#include "songs/TapSoundClassAndroid.h"
#include "studio/songs/Score.h"
#include "tests/support/AppFixture.h"

#include <cmath>
#include <set>

namespace pipkinvale {
namespace {

using studio::songs::scoreOf;
using studio::songs::SungLine;

constexpr const char* category = "MonsterRhymes_songs";

/// The ratio by which the lighter colour outshines the darker, counted as readers of small text perceive it.
double contrastOf(Color one, Color other)
{
    // Channel values are not proportional to light, so each is made linear before the three are
    // weighted. The weights add up to 1, which gives white 1 and black 0.
    const auto luminance = [](Color colour) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
    };
    const double first = luminance(one), second = luminance(other);
    // The larger luminance goes on top, so the order of the arguments does not matter. Equal
    // colours give 1, black and white 1.05 / 0.05 = 21; the 0.05 also keeps black from dividing by
    // zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class Rhymes : public AppFixture {
protected:
    Rhymes() : AppFixture({.screen = {1024, 768}}) {}

    void open(const std::string& key)
    {
        app.open(category, key);
        lines = timingOf(scoreOf(key)).lines;
        // The last played sound whose path contains the key wins. If there is none, the start
        // stays at zero and the timing checks fail.
        for (const Mixer::Played& sound : mixer().played())
            if (contains(sound.path, key))
                musicStart = sound.time;
    }

    // How far the highlight has crossed the words: it grows while a line is sung and drops back
    // when the next one begins.
    static double wipe() { return Child::see("lyricsHighlight")->mask()->x(); }

    static ClipPtr scene()
    {
        return Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("scene"); }).at(0);
    }

    /// Of everything on show, whether or not a child would ever tap it.
    void noteSoundLabels()
    {
        for (const ClipPtr& clip : Child::seeAll([](const ClipPtr&) { return true; }))
            for (const Label& label : clip->labels())
                if (contains(label.text, "PS_"))
                    soundLabels.insert(label.text);
    }

    void expectEveryLabelToSound()
    {
        songs::TapSoundClassAndroid tapSound;
        // The record is emptied before each label, so the count belongs to that label alone. The
        // third part between underscores names the file: "PS_a_b" has to play "b.mp3" exactly
        // once.
        for (const std::string& label : soundLabels) {
            mixer().forgetPlayed();
            tapSound.loadAndPlaySound(label);
            child.wait(50ms);
            EXPECT_EQ(mixer().timesPlayed(split(label, "_").at(2) + ".mp3"), 1) << label;
        }
    }

    /// The words still to be sung and those already sung, each against the band at the foot of the screen.
    void expectLegibleWords(const std::string& song)
    {
        const Image screen = app.host().screenshot();
        // Two pixels in from the left and bottom edges, to read the band itself.
        const Color band = screen.pixel(2, screen.height() - 2);
        for (const char* words : {"lyricsText", "lyricsHighlight"})
            EXPECT_GE(contrastOf(Child::see(words)->textField("text")->style().color, band), 4.5)
                << song << ": " << words;
    }

    /// A line may have the words of the one before; it is new when the wipe starts afresh.
    void expectOnTime(const SungLine& line)
    {
        const ClipPtr words = Child::see("lyricsText");
        double before = wipe();
        // The exchange hands back the wipe of the previous look and stores the present one, so a
        // fall from 300 to 0 counts as a new line. The first line has nothing to fall back from
        // and is taken as soon as there is text. It is recognised by its address, so callers must
        // pass an element of `lines`, not a copy.
        child.waitFor(line.text, [&] {
            const bool hasMoved = std::exchange(before, wipe()) > wipe();
            return hasMoved || (&line == &lines.front() && !words->textField("text")->text().empty());
        });
        EXPECT_EQ(words->textField("text")->text(), line.text);
        EXPECT_NEAR((now() - musicStart) / 1s, line.start(), 0.5) << line.text;
        EXPECT_LT(words->width(), stage().size().width) << line.text;
    }

    std::vector<SungLine> lines;
    // Moved later by the length of each pause, so that now() minus this stays the position in the
    // music.
    Duration musicStart{};
    std::set<std::string> soundLabels;
};

struct EveryRhyme : Rhymes, ::testing::WithParamInterface<std::string> {};

TEST_P(EveryRhyme, ShowsEachLineWithItsFirstNoteAndThenLeadsBack)
{
    open(GetParam());
    EXPECT_EQ(stage().frameRate(), 24);
    noteSoundLabels();
    // Labels are noted again after each line, because other clips may be on show by then.
    for (const SungLine& line : lines) {
        expectOnTime(line);
        noteSoundLabels();
    }
    expectLegibleWords(GetParam());
    // Nothing is tapped here: the song has to lead back by itself within 15 seconds.
    child.waitFor(
        "the category screen", [&] { return app.isOn(Screen::SubSelectionScreen); }, 15s);
    EXPECT_FALSE(Child::see("lyricsText"));
    expectEveryLabelToSound();
}

// Called while the tests are being registered, before any fixture exists, so it cannot use the app
// or the child.
std::vector<std::string> songKeys()
{
    std::vector<std::string> keys;
    for (const ButtonRecord& record : builtCatalogue().records())
        if (record.category.key() == category)
            keys.push_back(record.key);
    return keys;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryRhyme, ::testing::ValuesIn(songKeys()));

TEST_F(Rhymes, PausingAndBackgroundingKeepMusicWordsAndActingTogether)
{
    open("bingo_monsrhymes");
    const std::pair<Action, Action> breaks[]{
        {[&] { child.tap("btnPause"); }, [&] { child.tap("btnResume"); }},
        {[] { device().setActive(false); }, [] { device().setActive(true); }},
    };
    std::size_t next = 0;
    for (const auto& [pause, resume] : breaks) {
        // Each break comes 600 ms into a line of its own, while the wipe is under way.
        expectOnTime(lines[next++]);
        child.wait(600ms);
        pause();
        const Duration pausedAt = now();
        const double wiped = wipe();
        const int sceneFrame = scene()->currentFrame();
        child.wait(7s);
        // The scene may run on by up to two frames, whereas the wipe must not move at all.
        EXPECT_NEAR(scene()->currentFrame(), sceneFrame, 2);
        EXPECT_THAT(mixer().playing(), ::testing::IsEmpty());
        EXPECT_EQ(wipe(), wiped);
        resume();
        // After a pause of 7 s the start counts as 7 s later, so the remaining lines are still
        // measured in music time.
        musicStart += now() - pausedAt;
        child.wait(200ms);
        // The wipe has to go on from where it stood; a line begun again would be behind it.
        EXPECT_GT(wipe(), wiped);
    }
    while (next < lines.size())
        expectOnTime(lines[next++]);
    const Duration length = *mixer().lengthOf("ExtraSounds/MonsterRhymes_Purchase/Music/bingo_monsrhymes.mp3");
    child.waitFor("the end of the music", [] { return !mixer().isPlaying("bingo"); });
    // With the pauses taken out, the music must have lasted its own length, so neither break
    // skipped or repeated any of it.
    EXPECT_NEAR((now() - musicStart) / 1s, length / 1s, 0.1);
    app.leave();
}

TEST_F(Rhymes, ASongThatOpensInTheBackgroundWaitsForTheChild)
{
    app.openCategory(category);
    app.scrollToAndTap("bingo_monsrhymes");
    // The app goes to the background straight after the tap, before the song has had time to
    // begin.
    device().setActive(false);
    child.wait(10s);
    EXPECT_FALSE(mixer().isPlaying("bingo"));
    device().setActive(true);
    child.wait(1s);
    EXPECT_TRUE(mixer().isPlaying("bingo"));
}

} // namespace
} // namespace pipkinvale
