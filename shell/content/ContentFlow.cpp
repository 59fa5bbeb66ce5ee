/*
 * Carries one visit from a tapped button into its content and back. StartGameAfterDownload stores
 * the record in m_visit and runs the transition, AfterGameStarted asks for the clip, and
 * OnGameSWFLoaded starts a song, a game or a lesson. The back buttons lead through beginLeaving
 * and the pacer to end, which clears up with takeDown and then reports to the handlers. m_state
 * decides which steps may still happen, and m_scope holds the callbacks of the visit, so it has to
 * be closed before m_visit is emptied.
 */
#include "shell/content/ContentFlow.h"

#include "platform/core/Loop.h"
#include "services/Analytics.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/AssetLoaderAndroid.h"
#include "shell/shared/GameShell.h"
#include "shell/shared/ParticleSystem.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/StageEvents.h"

namespace pipkinvale {
namespace {

constexpr const char* songClick = "CommonSounds/Sfx/Sfxmouthclick.mp3";

/// The content may be the very caller, so it is destroyed only once the loop turns.
template <class Content>
void dismiss(std::unique_ptr<Content>& content)
{
    if (!content)
        return;
    runGuarded([&] { content->removeAllStuff(); });
    retire(content);
}

} // namespace

ContentFlow::ContentFlow(ShellCore& core, const GameRegistry& games, Handlers handlers)
    : m_core(core), m_games(games), m_handlers(std::move(handlers))
{
}

ContentFlow::~ContentFlow()
{
    // Closing the app is leaving too: a game may have artwork to save.
    m_scope.close();
    // Nothing is retired here: the unique_ptr members destroy the content themselves as soon as
    // this destructor is done.
    if (m_loaderClass)
        runGuarded([this] { m_loaderClass->removeAllStuff(); });
    if (m_xmlload)
        runGuarded([this] { m_xmlload->removeAllStuff(); });
}

void ContentFlow::StartGameAfterDownload(const ButtonRecord& record)
{
    m_state = State::Launching;
    m_visit = Visit{.record = record};
    if (record.category.kind() != CategoryKind::Songs)
        mainScript().gameName = record.key;
    m_core.music.stop();
    // AfterGameStarted reads m_visit unchecked. Its callback belongs to m_scope, so a launch
    // cancelled during the transition drops it.
    m_core.transition.AddTransitionScreen(record.category.transition(), m_scope.once<>([this] { AfterGameStarted(); }));
}

void ContentFlow::cancelLaunch()
{
    if (m_state == State::Launching)
        takeDown();
}

void ContentFlow::goBack()
{
    // A song leaves as by its back button, only without the click; other content ends at once,
    // uncounted.
    if (m_core.currFrame == Screen::Songs)
        gotoMain(nullptr);
    else
        end(false);
}

void ContentFlow::AfterGameStarted()
{
    m_visit->requestedAt = now();
    if (m_visit->record.category.isDrawingLesson())
        return OnGameSWFLoaded(nullptr);

    const std::string path = m_visit->record.clipPath();
    const auto giveUp = [this] { end(false); };
    AssetLoaderAndroid::load(
        m_scope, path, [this](const ClipPtr& clip) { OnGameSWFLoaded(clip); }, giveUp);
    if (!AssetLoaderAndroid::exists(path))
        giveUp();
}

void ContentFlow::OnGameSWFLoaded(const ClipPtr& clip)
{
    m_handlers.starting();
    // Coming back to the foreground during the transition has started it again.
    m_core.music.stop();
    m_state = State::Running;
    m_visit->clip = clip;
    if (clip)
        m_core.transition.attachBelow(m_scope, clip);

    const Category& category = m_core.category;
    // Stays false unless a start method returns true, so a start broken off inside runGuarded also
    // ends the visit.
    bool started = false;
    runGuarded([&] {
        if (category.kind() == CategoryKind::Songs) {
            m_core.currFrame = Screen::Songs;
            started = startSong(clip);
            return;
        }
        m_core.currFrame = category.kind() == CategoryKind::Games ? Screen::Games : Screen::StoryGames;
        stage().setFrameRate(category.style().frameRate);
        started = clip ? startGame(clip) : startLesson();
    });
    // m_state is still Running, so end does not take this for a return from an advert and lets the
    // music play again.
    if (!started)
        return end(false);
    m_visit->startedAt = now();
    m_scope.onEvent(events::OnClickGameBackBtn, [this] { OnClickGameBackButton(nullptr); });
    m_scope.onEvent(events::BackFromGames, [this] { end(false); });
}

bool ContentFlow::startGame(const ClipPtr& clip)
{
    const ButtonRecord& record = m_visit->record;
    m_loaderClass = m_games.create(record.ASFileName, stage());
    if (!m_loaderClass)
        return false;
    m_loaderClass->setHome(clip, record.category.style().passesSuffix ? suffixOf(record.key) : "");
    m_scope.onTap(m_core.backButton.add(), [this] { OnClickGameBackButton(backButtonSound); });
    // The callback uses m_loaderClass unchecked, which holds because takeDown removes the
    // celebration before it dismisses the game.
    m_scope.onEvent(events::VictoryAnimation,
                    [this] { m_victory.VictoryAnimation([this] { m_loaderClass->ReStartAfterVictory(); }); });
    return true;
}

bool ContentFlow::startLesson()
{
    m_xmlload = m_games.createLesson(stage());
    if (m_xmlload)
        m_xmlload->init(m_visit->record.key);
    // No back button is added for a lesson; it can leave by the two events that OnGameSWFLoaded
    // listens for.
    return m_xmlload != nullptr;
}

bool ContentFlow::startSong(const ClipPtr& clip)
{
    const Song* song = m_core.songs.find(m_visit->record.key);
    if (!song) {
        logError("the song list lacks " + m_visit->record.key);
        return false;
    }
    auto player = m_games.createSongPlayer(stage());
    if (!player)
        return false;
    // The end of the music and the back button may both call gotoMain; beginLeaving lets only the
    // first through.
    m_song.swfLoadComplete(std::move(player), clip, *song, [this] { gotoMain(songClick); });
    m_scope.onTap(m_core.backButton.add(), [this] { gotoMain(songClick); });
    return true;
}

/// False when the child is leaving already.
bool ContentFlow::beginLeaving()
{
    if (m_state != State::Running)
        return false;
    m_state = State::Leaving;
    ParticleSystem::startSystem();
    GameCompletionTimer::Fire_Game_Completion_Event_gp();
    AdsHandler::hideBannerAd_forTop();
    return true;
}

void ContentFlow::OnClickGameBackButton(const char* click)
{
    if (!beginLeaving())
        return;
    m_core.pacer.forAdsDelay(m_scope, [this, click] {
        if (const Duration delay = m_core.category.style().leavingDelay; delay > 0ms) {
            m_scope.after(delay, [this, click] { end(true, click); });
        } else {
            // This has to come before end, which plays the click and may start the music.
            sounds().stopAllSounds();
            end(true, click);
        }
    });
}

void ContentFlow::gotoMain(const char* click)
{
    if (!beginLeaving())
        return;
    // The song's controls and its end callback go now, but its player stays until takeDown.
    m_song.release();
    m_core.pacer.adsForGames(
        m_scope, [this, click] { end(true, click); }, InterstitialPacer::roundsPerAdvert,
        m_core.category.style().frameRate);
}

void ContentFlow::end(bool counts, const char* click)
{
    // After an interstitial, it is the app's return to the foreground that starts the music.
    const bool followsAdvert = m_core.pacer.isInSlot() && isLeaving();
    // followsAdvert is worked out before this, because takeDown sets the state back to Idle.
    takeDown();
    m_core.backButton.remove();
    m_handlers.ended(counts);
    if (!followsAdvert)
        m_core.music.keepPlaying();
    if (click)
        sounds().playSound(click);
}

void ContentFlow::takeDown()
{
    m_state = State::Idle;
    m_core.pacer.cancelSlot();
    m_victory.removeVictoryAnim();
    m_song.removeAllStuff();
    dismiss(m_loaderClass);
    dismiss(m_xmlload);
    m_scope.close();
    m_visit.reset();
}

} // namespace pipkinvale
