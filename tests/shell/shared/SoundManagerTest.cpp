/*
 * Checks the sound manager against the mixer, which tells what is playing and what has been
 * played. A sound asked for starts with a later frame and not within the call, so cases step the
 * host or wait before they expect to hear it. Sounds have ids counted from 1, while the background
 * track is a single one without an id. Both belong to the scope they were started with and end
 * when it closes.
 */
#include "tests/support/ContentFixture.h"

namespace pipkinvale {
namespace {

using namespace ::testing;

const std::string beep = "CommonSounds/Sfx/SfxBeep4.mp3";
const std::string chime = "CommonSounds/Sfx/SfxWindChime11.mp3";

using SoundManagerTest = ContentFixture;

TEST_F(SoundManagerTest, ReportsOnceAfterTheLastPass)
{
    const Duration length = *mixer().lengthOf(chime);
    int ends = 0;
    const auto count = [&] { ++ends; };
    EXPECT_EQ(sounds().playSound(scope, chime, count, 3), 1);
    EXPECT_THAT(mixer().playing(), IsEmpty());
    // Three passes last 3 lengths: at 2.5 the last one is still running, and at 4.5 it is over and
    // has been reported once.
    child.wait(2.5 * length);
    EXPECT_EQ(ends, 0);
    child.wait(2 * length);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sounds().playSound(beep), 2);
}

TEST_F(SoundManagerTest, APausedSoundPlaysTheRestOfItsPassUnlessItsGameHasClosed)
{
    const Duration length = *mixer().lengthOf(chime);
    int ends = 0;
    Scope game;
    const SoundId kept = sounds().playSound(
        scope, chime, [&] { ++ends; }, 3);
    const SoundId dropped = sounds().playSound(game, chime);
    child.wait(0.5 * length);
    sounds().pauseSound(kept);
    sounds().pauseSound(dropped);
    game.close();
    child.wait(4 * length);
    EXPECT_EQ(ends, 0);

    // Resuming twice must not play the sound twice, and the sound of the closed game stays gone.
    for (const SoundId id : {kept, kept, dropped})
        sounds().resumeSound(id);
    EXPECT_THAT(mixer().playing(), ElementsAre(chime));
    // The pause came at half a length, so the other half ends within 0.6. The two further passes
    // that were asked for are not made up.
    child.wait(0.6 * length);
    EXPECT_EQ(ends, 1);
}

TEST_F(SoundManagerTest, ASoundThatIsStoppedOrWhoseGameClosesNeverStartsOrEnds)
{
    const auto forbidden = [] { ADD_FAILURE() << "a stopped sound reported its end"; };
    // Stopped before the next frame, the beep never gets to the mixer at all.
    sounds().stopSound(sounds().playSound(scope, beep, forbidden));
    Scope game;
    sounds().playSound(game, beep, forbidden);
    sounds().playBG(game, beep);
    game.close();
    const SoundId playing = sounds().playSound(scope, chime, forbidden);
    host->step();
    sounds().playSound(chime);
    // 0 and 99 belong to no sound and playing is stopped twice; none of this may touch the second
    // chime.
    for (const SoundId id : {0, 99, playing, playing})
        sounds().stopSound(id);
    child.wait(10s);
    EXPECT_EQ(mixer().timesPlayed(beep), 0);
    EXPECT_EQ(mixer().timesPlayed(chime), 2);
}

TEST_F(SoundManagerTest, ThePausedTrackSurvivesAStopOfAllSoundsAndASilencedOneStaysSilent)
{
    sounds().playBG(scope, beep);
    host->step();
    sounds().playBG(scope, chime);
    // The track is not paused, so this must not start a second copy beside it.
    sounds().resumeBG();
    child.wait(20s);
    EXPECT_THAT(mixer().playing(), ElementsAre(chime));

    // A paused track is out of reach of stopAllSounds, and a second pause does not lose it. A
    // track that was playing when all sounds stopped is gone, and pause and resume do not bring it
    // back.
    sounds().pauseBG();
    sounds().stopAllSounds();
    sounds().pauseBG();
    sounds().resumeBG();
    sounds().resumeBG();
    child.wait(20s);
    EXPECT_THAT(mixer().playing(), ElementsAre(chime));

    sounds().stopAllSounds();
    sounds().pauseBG();
    sounds().resumeBG();
    EXPECT_THAT(mixer().playing(), IsEmpty());
}

TEST_F(SoundManagerTest, ATrackPausedByAGameThatHasClosedCannotResume)
{
    sounds().playBG(scope, chime);
    host->step();
    sounds().pauseBG();
    scope.close();
    sounds().resumeBG();
    EXPECT_THAT(mixer().playing(), IsEmpty());
}

TEST_F(SoundManagerTest, FallsBackOnTheAssetPackButNotOnTheStorage)
{
    writeFile(home.path() + "/pack/Extra/packed.mp3", *files().read(beep));
    writeFile(home.path() + "/storage/stored.mp3", *files().read(beep));
    std::vector<std::string> ended;
    // The pack is searched without the leading "SWFandMusic" folder. The callbacks run after the
    // loop, so they hold their own copy of the path.
    for (const std::string path : {"SWFandMusic/Extra/packed.mp3", "stored.mp3", "../Extra/packed.mp3"})
        sounds().playSound(scope, path, [&, path] { ended.push_back(path); });
    child.wait(5s);
    EXPECT_THAT(ended, ElementsAre("SWFandMusic/Extra/packed.mp3"));
    EXPECT_THAT(takeErrors(), SizeIs(2));
}

} // namespace
} // namespace pipkinvale
