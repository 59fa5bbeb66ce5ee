/*
 * Drives the rhyme player with small songs drawn in code and checks layout, lyrics, scene changes,
 * taps and sounds. A song is a clip with one frame for each scene; a scene holds layers, and these
 * hold actors. The player takes its orders from the names of layers and actors and from the labels
 * on their frames, so the cases are mostly made of such names. play builds a song and starts it,
 * and the cases then move time on by ticks of 24 a second or to a moment in the song.
 */
#include "shell/shared/Global.h"
#include "songs/GeneralDocClassAndroid.h"
#include "studio/kit/clip/Clip.h"
#include "tests/support/ContentFixture.h"

namespace pipkinvale::songs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Drawn = studio::Clip;
using Parts = std::vector<std::pair<std::string, Drawn>>;

const std::string music = "ExtraSounds/MonsterRhymes_Purchase/Music/bingo_monsrhymes";

/// A timeline with these labels. It shows its parts side by side, or else a square.
Drawn timeline(int frames, const std::vector<Label>& labels, const Parts& parts = {})
{
    Drawn clip(frames);
    for (const Label& label : labels)
        clip.label(label.frame, label.text);
    for (int i = 0; const auto& [name, part] : parts)
        clip.add(name, part).at(120 * i++, 0);
    if (parts.empty())
        clip.add(studio::touchArea(studio::box({-50, -50, 100, 100})));
    return clip;
}

/// 2100 by 1010 on a screen 1000 high.
Drawn layer(const Parts& actors = {})
{
    return timeline(1, {}, actors).pinBounds({-1050, -505, 2100, 1010});
}

// Rests on frame 1, and a tap on it plays its 10 frames once.
const Drawn character = timeline(10, {{1, "stop"}});

class RhymePlayer : public ContentFixture {
protected:
    RhymePlayer()
    {
        setup.screen = {2000, 1000};
        boot();
        stage().setFrameRate(24);
    }

    // Can be called several times in one test. The old player goes before the scope that holds its
    // clip is closed, and the new clip is on the stage before the player loads it.
    void play(const std::vector<Parts>& scenes, const std::string& lyrics = "", const std::string& track = music)
    {
        Drawn drawn(int(scenes.size()));
        for (int frame = 0; const Parts& layers : scenes) {
            ++frame;
            for (const auto& [name, part] : layers)
                drawn.add(name, part).onFrame(frame);
        }
        player.reset();
        scope.close();
        song = Clip::make(drawn.bake());
        scope.attach(song, stage().handle());
        player.emplace(stage());
        player->loadRhyme(song);
        player->addLyrics(track, lyrics, {});
        started = now();
    }

    void cast(const Parts& actors) { play({{{"only_C", layer(actors)}}}); }
    void ticks(int count) { child.wait(1000ms * count / 24.0); }
    // Measured from the start of the song, so the time that taps and checks take does not add up
    // over a test.
    void waitUntil(Duration time) { child.wait(started + time - now()); }
    static ClipPtr see(const std::string& name) { return Child::see(name); }
    static bool rests(const std::string& name) { return !see(name)->isPlaying() && see(name)->frameLabel() == "stop"; }
    static TextFieldPtr words() { return see("lyricsText")->textField("text"); }

    ClipPtr song;
    std::optional<GeneralDocClassAndroid> player;
    Duration started{};
};

TEST_F(RhymePlayer, LayersAreLaidOutByTheirNames)
{
    // The offsets from the middle at (1000, 500) are half of what the layer has over the screen:
    // (2100 - 2000) / 2 = 50 across and (1010 - 1000) / 2 = 5 down. A name ending in "_C" keeps
    // its layer centred even after "_TR", and a "bg" layer is not moved.
    const std::pair<std::string, Point> cases[]{
        {"sky_TR", {950, 495}},    {"sky_BR", {950, 505}}, {"sky_TL", {1050, 495}}, {"sky_BL", {1050, 505}},
        {"sky_TR_C", {1000, 500}}, {"sky", {1000, 495}},   {"bg_C", {0, 0}}};
    Global::setAdsSupported(true);
    for (const auto& [name, place] : cases) {
        play({{{name, layer()}}});
        EXPECT_NEAR(see(name)->x(), place.x, 0.01) << name;
        EXPECT_NEAR(see(name)->y(), place.y, 0.01) << name;
    }
    Global::setAdsSupported(false);
    // Without ads a plain layer sits at 500 in place of 495. The sky is added last and so lies on
    // top, which makes the words black despite the night layer below.
    play({{{"night_WB", layer()}, {"sky", layer()}}}, "1$2$la$");
    EXPECT_NEAR(see("sky")->y(), 500, 0.01);
    waitUntil(1s);
    EXPECT_EQ(words()->style().color, Color::rgb(0x000000)) << "the top layer chooses the colours";
}

TEST_F(RhymePlayer, ScenesAndCuesFollowTheMusic)
{
    const Drawn cued = timeline(40, {{1, "stop"}, {20, "4"}}).stopAt(1);
    play({{{"scene1_44", layer({{"cat_LYR", cued}})}, {"bg_scene_2", layer()}},
          {{"brief", layer()}},
          {{"last", layer()}}});
    // By 2.2 s the cue "4" has moved the cat from its rest to frame 20, and by 2.6 s it plays on
    // from there.
    waitUntil(2200ms);
    EXPECT_EQ(see("cat_LYR")->currentFrame(), 20);
    waitUntil(2600ms);
    EXPECT_GT(see("cat_LYR")->currentFrame(), 20);
    waitUntil(21900ms);
    EXPECT_EQ(song->currentFrame(), 1);
    // The scene marked 44 gives way between 21.9 and 22.15 s. The middle scene has no number in
    // its name and is already over by then.
    waitUntil(22150ms);
    EXPECT_EQ(song->currentFrame(), 3);
}

TEST_F(RhymePlayer, WithoutMusicTheFirstSceneStaysAndTakesTaps)
{
    // Both the scene's 0 and the line's 0 would be due at once if the music ran. Without it
    // neither may happen, yet taps must work.
    play({{{"scene1_0", layer({{"cat_TAP", character}})}}, {}}, "0$1$la$", "nowhere");
    child.tap("cat_TAP");
    EXPECT_FALSE(rests("cat_TAP"));
    EXPECT_EQ(words()->text(), "");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere")));
}

TEST_F(RhymePlayer, ALineThatCannotShowInTimeGivesWayToTheNext)
{
    // A line has three fields, the first being its time in seconds, and it shows a little ahead of
    // that. "blocked" comes half a second after "one" and is passed over, so "one" stays until
    // "two". The time "soon" is no number, and that line must not hold up the others.
    play({{{"night_WB", layer()}}}, "2$6$one$2.5$6$blocked$5$6$two$soon$7$unreadable$8$7$three$");
    for (const auto& [time, text] : {std::pair{1700ms, ""}, {1900ms, "one"}, {4700ms, "one"}, {4900ms, "two"}}) {
        waitUntil(time);
        EXPECT_EQ(words()->text(), text) << time.count();
    }
    EXPECT_EQ(words()->style().color, Color::rgb(0xFFFFFF));
    const Rect line = see("lyricsText")->bounds();
    EXPECT_NEAR(line.centre().x, 1000, 1);
    EXPECT_NEAR(line.y, 940, 1);
}

TEST_F(RhymePlayer, ATapHoldsTheInnerClipUntilItsCharacterIsDone)
{
    // Under "tapplay" the ride runs before the tap and then goes on beyond frame 50. Under
    // "tapstop" it is still at frame 50 or below at the end, although 65 ticks have gone by.
    for (const auto& [section, goesOn] : {std::pair{"tapstop", false}, {"tapplay", true}}) {
        cast({{"ride_INNER", timeline(200, {{1, section}}, {{"cat_TAP", character}})}});
        ticks(50);
        child.tap("cat_TAP");
        const ClipPtr ride = see("ride_INNER");
        ticks(5);
        EXPECT_FALSE(ride->isPlaying());
        ticks(10);
        EXPECT_TRUE(ride->isPlaying() && rests("cat_TAP"));
        EXPECT_EQ(ride->currentFrame() > 50, goesOn) << section;
    }
}

TEST_F(RhymePlayer, AGroupMemberTakesOneTapForEachSharedAnimation)
{
    const Drawn group = timeline(1, {}, {{"a_TAP_M", character}, {"b_TAP_M", character}});
    cast({{"show_INNER", timeline(30, {{1, "stop"}}, {{"all_MULTI", group}})}});
    child.tap("a_TAP_M");
    // The shared animation has 30 frames. After 20 ticks it is still running and keeps a_TAP_M
    // closed to taps while its neighbour stays open; after 35 it is over and both can be tapped
    // again.
    ticks(20);
    EXPECT_TRUE(see("show_INNER")->isPlaying());
    EXPECT_FALSE(Child::reach(see("a_TAP_M")));
    EXPECT_TRUE(Child::reach(see("b_TAP_M")));
    ticks(15);
    EXPECT_TRUE(rests("show_INNER") && Child::reach(see("a_TAP_M")));
}

TEST_F(RhymePlayer, ALyricOnlyClipPlaysJustItsTapRun)
{
    // The tap run ends ahead of the cue label on frame 10, so the cat is back at rest within 12
    // ticks rather than 60. The sound label on frame 3 lies inside that run.
    const Drawn cat = timeline(60, {{1, "stop"}, {3, "PS_2_Cat"}, {10, "900"}});
    cast({{"cat_TAP_ONLYR", cat}, {"still_TAP_ONLYR_DIS", cat}, {"instance_TAP", character}});
    child.tap("still_TAP_ONLYR_DIS");
    EXPECT_TRUE(rests("still_TAP_ONLYR_DIS"));
    EXPECT_FALSE(rests("instance_TAP"));
    child.tap("cat_TAP_ONLYR");
    ticks(6);
    EXPECT_FALSE(Child::reach(see("cat_TAP_ONLYR")));
    ticks(6);
    EXPECT_TRUE(rests("cat_TAP_ONLYR") && Child::reach(see("cat_TAP_ONLYR")));
    // One sound, not two: the "_DIS" clip has the same label but did not react to its tap.
    EXPECT_EQ(mixer().timesPlayed("animals/Cat.mp3"), 1);
}

TEST_F(RhymePlayer, ALyricCueTakesOverFromATapRun)
{
    // By itself the tap run would need almost 3 s to come near frame 70. Being there at 1.5 s
    // shows that the cue "3" has taken over.
    cast({{"cat_TAP_ONLYR", timeline(90, {{1, "stop"}, {70, "3"}})}});
    child.tap("cat_TAP_ONLYR");
    waitUntil(1500ms);
    EXPECT_EQ(see("cat_TAP_ONLYR")->currentFrame(), 70);
    EXPECT_TRUE(Child::reach(see("cat_TAP_ONLYR")));
}

TEST_F(RhymePlayer, ATriggerHoldsTheInnerClipOfThoseItSetsGoing)
{
    // The hen sets off the chick on frame 3. At 10 ticks the hen's own frames are about done, but
    // the chick's 20 are not, and the ride has to wait for both.
    const Drawn hen = timeline(10, {{1, "stop"}, {3, "SYNCPLAY"}}),
                chick = timeline(20, {{1, "stop"}, {2, "hen_SYNC"}});
    cast({{"ride_INNER", timeline(200, {{1, "tapplay"}}, {{"hen_SYNC", hen}, {"chick_TAP", chick}})}});
    child.tap("hen_SYNC");
    ticks(10);
    EXPECT_FALSE(see("ride_INNER")->isPlaying());
    ticks(15);
    EXPECT_TRUE(see("ride_INNER")->isPlaying() && rests("chick_TAP"));
}

TEST_F(RhymePlayer, ATriggerSetsGoingTheClipsThatCarryItsWholeName)
{
    for (const auto& [leader, trigger] :
         {std::pair{"hen_SYNC", "SYNCPLAY"}, {"hen_TAP_ASYNC", "PLAYANOTHER"}, {"hen_TAP", "both"}}) {
        // The chick starts at the label that bears the leader's full name and stops at its next
        // label on frame 30, far short of its 90 frames. The label "hen" is just a part of the
        // name and must not match.
        cast({{leader, timeline(10, {{1, "stop"}, {3, trigger}})},
              {"chick_TAP", timeline(90, {{1, "stop"}, {20, leader}, {30, "SYNCPLAY"}})},
              {"stranger_TAP", timeline(90, {{1, "stop"}, {20, "hen"}})}});
        child.tap(leader);
        ticks(6);
        EXPECT_GT(see("chick_TAP")->currentFrame(), 20) << trigger;
        EXPECT_TRUE(rests("stranger_TAP"));
        ticks(12);
        EXPECT_TRUE(rests("chick_TAP") && rests(leader));
    }
}

TEST_F(RhymePlayer, ADirectionalClipRunsWhenItsInnerAnimationReachesTheTappedSide)
{
    // The tap waits until the inner swing reaches its own "ONLEFT" on frame 30, about 1.2 s in.
    // Then the outer clip runs from frame 5 up to the next label on frame 15.
    const std::vector<Label> runs{{1, "stop"}, {5, "ONLEFT"}, {15, "ONRIGHT"}};
    const Drawn area = timeline(1, {}), swing = timeline(60, {{30, "ONLEFT"}, {50, "ONRIGHT"}});
    cast({{"swing_SYNC_D", timeline(25, runs, {{"ONLEFT", area}, {"rope_SYNCINNER", swing}})}});
    child.tap("ONLEFT");
    EXPECT_TRUE(rests("swing_SYNC_D") && !Child::reach(see("ONLEFT")));
    waitUntil(1400ms);
    EXPECT_EQ(see("swing_SYNC_D")->currentLabel(), "ONLEFT");
    ticks(10);
    EXPECT_TRUE(rests("swing_SYNC_D") && Child::reach(see("ONLEFT")));

    // With no inner animation to wait for, the tap is dropped and the area stays open; otherwise
    // it would be closed for good.
    cast({{"bare_SYNC_D", timeline(25, runs, {{"ONLEFT", area}})}});
    child.tap("ONLEFT");
    EXPECT_TRUE(rests("bare_SYNC_D") && Child::reach(see("ONLEFT")));
}

TEST_F(RhymePlayer, ANewSceneSilencesTheLastTapSound)
{
    play({{{"scene1_2", layer({{"barn_OS", timeline(2, {{1, "stop"}, {2, "OPS_2_Cow"}})}})}}, {{"last", layer()}}});
    // The tap has to fall before the first scene ends, which happens by 0.9 s.
    waitUntil(400ms);
    child.tap("barn_OS");
    EXPECT_TRUE(mixer().isPlaying("Cow"));
    waitUntil(900ms);
    EXPECT_THAT(mixer().playing(), ElementsAre(music + ".mp3"));
}

TEST_F(RhymePlayer, OnlyALeftwardRunnerComesBackAndFromTheRightEdge)
{
    // Both run without a tap. The hare's x starts at 0 and falls, so a value above 0 means that it
    // has been set back on the right, around 100 beyond the screen's width of 2000. The fox keeps
    // going and is never brought back.
    cast({{"hare_TAP_RUNN", character}, {"fox_TAP_RUNP", character}});
    child.waitFor(
        "the hare to come back", [] { return see("hare_TAP_RUNN")->x() > 0; }, 2s);
    EXPECT_NEAR(see("hare_TAP_RUNN")->stageBounds().centre().x, 2100, 8);
    ticks(300);
    EXPECT_GT(see("fox_TAP_RUNP")->x(), 2100);
}

TEST_F(RhymePlayer, LabelsSoundOnlyFromTheirFoldersAndMutingStopsTheLast)
{
    // Two of these labels can sound: Cow, and Dog without its "_bark". The others have an unknown
    // folder, no name, or a name that leads out of the folder.
    const std::vector<Label> labels{{1, "stop"},          {2, "OPS_21_Cow"},          {3, "OPS_x_Cow"},
                                    {4, "OPS_2"},         {5, "OPS_2_../birds/Owl4"}, {6, "OPS_2_Cow"},
                                    {7, "OPS_2_Dog_bark"}};
    cast({{"barn_OS", timeline(9, labels)}, {"snorer_TAP", timeline(5, {{1, "stop"}, {1, "PS_2_Pig"}})}});
    child.wait(3s);
    // The label lies on the frame where the clip rests, and must sound once rather than with every
    // tick of the 3 seconds.
    EXPECT_EQ(mixer().timesPlayed("Pig"), 1);
    mixer().forgetPlayed();
    child.tap("barn_OS");
    ticks(1);
    EXPECT_EQ(mixer().played().size(), 2u);
    EXPECT_TRUE(rests("barn_OS") && mixer().isPlaying("CommonSounds/animals/Dog.mp3"));
    // Stops the sound that came last, the dog; the cow and the music play on.
    player->muteAll();
    EXPECT_THAT(mixer().playing(), ElementsAre(music + ".mp3", "CommonSounds/animals/Cow.mp3"));
}

} // namespace
} // namespace pipkinvale::songs
