/*
 * Plays the house-building story step by step: digging, sawing, choosing parts, colouring, and
 * furnishing the garden and the party. The fixture runs the real story table and looks up the
 * steps' frames in it, so tests name steps and not frame numbers. Progress is read from clip
 * frames and from counters fed by the victory and ending events. The chosen parts are followed
 * across scenes, because later houses are dressed from them.
 */
#include "GamesAS/stories/house/CutTheWood.h"
#include "GamesAS/stories/house/Decoration_Drag_StGm.h"
#include "GamesAS/stories/house/Decoration_Tap_StGm_HouseBuilder.h"
#include "GamesAS/stories/house/Digging.h"
#include "GamesAS/stories/house/Housebuilder_Game.h"
#include "GamesAS/stories/house/houseColoring.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Global.h"
#include "shell/shared/StageEvents.h"
#include "tests/GamesAS/stories/BareStory.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/HouseBuildingPlayer.h"
#include "tests/players/StoryPlayer.h"

#include <cmath>
#include <numbers>

namespace pipkinvale::stories {
namespace {

// Members are initialised before the constructor body, so the frame numbers and both counters are
// ready when the story starts to run.
struct BuildingAHouse : BareStory {
    BuildingAHouse()
    {
        scope.onEvent(events::PlayVictoryAnim, [this] { ++victories; });
        scope.onEvent(events::BackFromGames, [this] { ++endings; });
        run("Housebuilder_Game", &Housebuilder_Game, "story");
    }

    void openFrame(int frame) { skipStoryTo(child, frame); }
    // Waits for the victory clip before the frame change, so a story that moved on without showing
    // the clip would fail here. Next comes within 10 seconds or the wait gives up.
    void finishVictory(int next)
    {
        child.waitFor("the victory clip", hasVictory);
        child.waitFor(
            "the next frame", [next] { return storyFrame() == next; }, 10s);
    }
    static bool hasVictory() { return Child::see("storyVictory") != nullptr; }
    static ClipPtr see(const std::string& path) { return Child::see("story")->child(path); }

    int victories = 0;
    int endings = 0;

    /// The frames of the steps, as the story's own table has them.
    const Story table = Housebuilder_Game();
    // The lookups read table, which therefore has to stay declared above them: members are
    // initialised in order of declaration.
    const int digging = framesOf<Digging>(table).at(0);
    const int sawing = framesOf<CutTheWood>(table).at(0);
    const int parts = framesOf<Decoration_Tap_StGm_HouseBuilder>(table).at(0);
    const int colouring = framesOf<houseColoring>(table).at(0);
    const int garden = framesOf<Decoration_Drag_StGm>(table).at(0);
    // Garden and party are run by the same step type and are told apart by their place in the
    // table, first and second.
    const int party = framesOf<Decoration_Drag_StGm>(table).at(1);
    /// The scenes that show the house with the child's parts: as it is built, and when it is finished.
    const std::vector<int> dressedScenes =
        framesWhere(table, [](const StoryFrame& row) { return !row.step && row.dress; });
};

TEST_F(BuildingAHouse, EachTapDigsTheNextHoleOnlyOnceTheLastIsDugAndTheBarStopsAtItsQuarters)
{
    openFrame(digging);
    const ClipPtr bar = see("activity_mc.pg_bar"), first = see("activity_mc.o1"), second = see("activity_mc.o2");
    // The tap names a place on the screen and not a hole; which hole is dug follows from how many
    // are done.
    child.tapAt(Global::at(0.5, 0.1));
    EXPECT_TRUE(first->isPlaying());
    child.tapAt(Global::at(0.9, 0.9));
    EXPECT_EQ(second->currentFrame(), 1) << "a tap while digging counts for nothing";
    child.waitFor("the first hole", [&] { return first->isOnLastFrame(); });
    EXPECT_EQ(second->currentFrame(), 2) << "the next spot is marked";
    child.waitFor("the bar to stop", [&] { return !bar->isPlaying(); });
    // Frame 76 is one quarter of the bar's full run, as 4 x 76 = 304, the frame expected at the
    // end.
    EXPECT_EQ(bar->currentFrame(), 76);

    // The bar is still running when each later hole is dug, and the next tap takes it on from its quarter.
    digHoles(child);
    child.waitFor("the bar to stop", [&] { return !bar->isPlaying(); });
    EXPECT_EQ(bar->currentFrame(), 304);
    EXPECT_EQ(victories, 1);
    // One more tap after the last hole must not send a second victory.
    child.tapAt(Global::at(0.5, 0.1));
    EXPECT_EQ(victories, 1);
    EXPECT_GE(mixer().timesPlayed("SfxSnowHit4"), 8);
    finishVictory(digging + 1);
}

TEST_F(BuildingAHouse, ASawDroppedBesideTheLogGoesHomeAndAfterTheFourthLogItSawsWithoutCounting)
{
    openFrame(sawing);
    const ClipPtr log = see("mc.target1"), saw = see("mc.obj"), bar = see("mc.pg_bar");
    const Point home = saw->position();
    child.drag(saw, Global::at(0.1, 0.2));
    EXPECT_EQ(saw->position(), home);
    EXPECT_EQ(saw->currentFrame(), 1);
    EXPECT_EQ(bar->currentFrame(), 1);
    EXPECT_EQ(mixer().timesPlayed("Woodcutter"), 0);

    // The first log is still rolling in: a saw that meets it cuts it where it is.
    ASSERT_LT(log->currentFrame(), log->frameOf("wood"));
    child.drag(saw, log);
    EXPECT_EQ(saw->currentFrame(), 3);
    EXPECT_TRUE(bar->isPlaying());
    // One log was cut by the drag above, so three more make the fourth, which brings the victory.
    sawLogs(child, 3);
    child.waitFor("the last log", [&] { return victories == 1; });
    EXPECT_EQ(bar->currentFrame(), 220);

    // A fifth cut still plays the label and the sound, hence five Woodcutter sounds, but the
    // victory count stays at 1.
    child.drag(saw, log);
    EXPECT_EQ(log->currentLabel(), "cutting");
    EXPECT_EQ(mixer().timesPlayed("Woodcutter"), 5);
    child.wait(2s);
    EXPECT_EQ(victories, 1);
}

TEST_F(BuildingAHouse, TheChosenPartsAreKeptByNextAndPreviousAndDressEveryLaterHouse)
{
    openFrame(parts);
    const ClipPtr house = see("mainMovieClip.mainTarget"), tick = see("mainMovieClip.rightSign");
    EXPECT_EQ(house->child("o1target")->currentFrame(), 1);
    child.tap(tick);
    EXPECT_EQ(victories, 0) << "the tick waits for a first choice";

    // The first number is the part and the second its option: 1, 2 puts o1target on frame 2, and
    // 2, 3 puts o2target on frame 3. The third part is left alone and stays on frame 1.
    chooseOption(child, 1, 2);
    chooseOption(child, 2, 3);
    EXPECT_EQ(house->child("o2target")->currentFrame(), 3);
    child.tap("prevBtn");
    skipStoryTo(child, parts);
    EXPECT_EQ(see("mainMovieClip.mainTarget.o1target")->currentFrame(), 2);
    EXPECT_EQ(see("mainMovieClip.mainTarget.o2target")->currentFrame(), 3);
    EXPECT_EQ(see("mainMovieClip.mainTarget.o3target")->currentFrame(), 1);
    chooseOption(child, 2, 3);
    EXPECT_NE(see("mainMovieClip.subPanel.o2_3")->tint().amount, 0) << "the choice is marked";
    EXPECT_EQ(see("mainMovieClip.subPanel.o2_1")->tint().amount, 0);
    child.tap(see("mainMovieClip.rightSign"));
    // The second tap comes while the victory is under way and must not add another.
    child.tap(see("mainMovieClip.rightSign"));
    EXPECT_EQ(victories, 1);
    finishVictory(parts + 1);

    // Roof 2 and door 3 are the options chosen above, and windowe 1 is the part left unchosen. The
    // wall differs between scenes, so the caller gives its frame; 0 leaves it unchecked, as for
    // normalHouse.
    const auto expectParts = [](const Clip& house, int wall) {
        EXPECT_EQ(house.child("roof")->currentFrame(), 2);
        EXPECT_EQ(house.child("door")->currentFrame(), 3);
        EXPECT_EQ(house.child("windowe")->currentFrame(), 1);
        if (wall) {
            EXPECT_EQ(house.child("wall")->currentFrame(), wall);
        }
    };
    skipStoryTo(child, colouring);
    expectParts(*see("normalHouse"), 0);
    expectParts(*see("coloringHouse"), 2);
    expectParts(*see("coloringHouse2"), 2);
    skipStoryTo(child, dressedScenes.at(1));
    expectParts(*see("sc.mainMovieClip.House"), 2);
    EXPECT_EQ(see("sc")->currentFrame(), 3) << "the scene starts with its house dressed";
    skipStoryTo(child, garden);
    expectParts(*see("mainMovieClip.House"), 2);

    // Back to the scene of the building, whose house gets its parts as the scene shows its tenth frame a second time.
    while (storyFrame() > dressedScenes.at(0))
        child.tap("prevBtn");
    // The loop may stop on a frame before the scene if Previous steps over it; this brings the
    // story forward to it again.
    skipStoryTo(child, dressedScenes.at(0));
    const ClipPtr scene = see("sc"), built = see("sc.mainMovieClip.House");
    // The house in this scene starts undressed, unlike the one in the later scene. Checking it
    // before the wait shows that the parts arrive during the building.
    EXPECT_EQ(built->child("roof")->currentFrame(), 1);
    child.waitFor("the house to be built", [&] { return scene->currentFrame() > 11; });
    expectParts(*built, 1);
}

TEST_F(BuildingAHouse, EveryPaintingMoveCountsAWholePatchAndTheHouseIsColouredOnce)
{
    openFrame(colouring);
    const ClipPtr plain = see("normalHouse"), coloured = see("coloringHouse2");
    const Rect box = plain->stageBounds();
    const Point middle = box.centre();
    // The press starts at the left edge and slides onto the house, which must not count as
    // painting.
    child.pressAt(Global::at(0.02, 0.5));
    child.slideTo(middle, 300ms);
    child.lift();
    EXPECT_TRUE(plain->isShowing()) << "no press on the house, so nothing is painted";

    // One spot, rubbed over and over, colours the house in the number of moves that the measure gives.
    const Rect house = see("coloringHouse")->bounds();
    // One move paints a circle whose radius is a tenth of the screen's width. At 1920 wide that is
    // 192, or about 115,800 square units; a 900 by 972 house on a 1920 by 1080 screen needs about
    // 906,000, so the eighth move finishes it.
    const double patch = std::numbers::pi * std::pow(0.1 * Global::width(), 2);
    int needed = 1;
    while (!houseColoring::isRubbedEnough(needed * patch, {house.width, house.height},
                                          {Global::width(), Global::height()}))
        ++needed;
    child.pressAt(middle);
    // Makes one move fewer than needed, swinging 4 units to either side so that each slide really
    // moves. The slide back to the middle is then the deciding one.
    for (int move = 1; move < needed; ++move)
        child.slideTo(middle + Point{move % 2 ? 4.0 : -4.0, 0});
    EXPECT_TRUE(plain->isShowing());
    child.slideTo(middle);
    EXPECT_FALSE(plain->isShowing());
    EXPECT_TRUE(coloured->isShowing());
    // Painting on after the house is coloured must bring neither a second victory nor a second
    // chime.
    child.slideTo(middle + Point{30, 30});
    child.lift();
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 1);
}

TEST(HouseColouring, TheMeasureGrowsWithAWiderScreen)
{
    const Size house{900, 972};
    const double area = house.width * house.height;
    // Each screen has a pair of cases just below and just above its limit, 0.001 of the house's
    // area apart. The limit lies between 1.035 and 1.036 areas at 1920 by 1080, and between 1.047
    // and 1.048 at 2436 by 1125.
    const struct {
        Size screen;
        double rubbed;
        bool enough;
    } cases[] = {{{1920, 1080}, 1.035 * area, false}, {{1920, 1080}, 1.036 * area, true},
                 {{1024, 768}, 1.017 * area, false},  {{1024, 768}, 1.018 * area, true},
                 {{2436, 1125}, 1.047 * area, false}, {{2436, 1125}, 1.048 * area, true}};
    for (const auto& c : cases)
        EXPECT_EQ(houseColoring::isRubbedEnough(c.rubbed, house, c.screen), c.enough)
            << c.screen.width << " " << c.rubbed;
}

TEST_F(BuildingAHouse, ThreeOfAThingMayStandOutsideAndABinnedOneMakesRoomForAnother)
{
    openFrame(garden);
    const ClipPtr option = see("mainMovieClip.subPanel.o1_2");
    setDown(child, 1, 2, {0.2, 0.8});
    // Dropped back on the panel, the thing does not stay outside, so the count of set-down sounds
    // remains 1.
    child.drag(option, see("mainMovieClip.panel"));
    EXPECT_EQ(mixer().timesPlayed("Sfx downnew"), 1);
    EXPECT_EQ(see("mainMovieClip.rightSign")->alpha(), 1) << "lit by the first thing that stayed";
    setDown(child, 1, 2, {0.3, 0.8});
    setDown(child, 1, 2, {0.4, 0.8});
    EXPECT_NE(option->tint().amount, 0);
    // The copies have fixed names and are hidden when not in use, so visibility decides what
    // stands outside. Comparing the places catches a moved copy as well as an extra one.
    const auto outside = [this] {
        std::vector<Point> places;
        for (const char* copy : {"o1_2_1", "o1_2_2", "o1_2_3"})
            if (see("mainMovieClip")->child(copy)->isVisible())
                places.push_back(see("mainMovieClip")->child(copy)->position());
        return places;
    };
    const std::vector<Point> three = outside();
    child.drag(option, Global::at(0.5, 0.8));
    EXPECT_EQ(outside(), three) << "a used-up thing gives nothing";

    const ClipPtr placed = see("mainMovieClip.o1_2_2");
    child.press(placed);
    EXPECT_TRUE(see("mainMovieClip.dustbin")->isShowing());
    child.slideTo(see("mainMovieClip.dustbin")->stageBounds().centre());
    child.lift();
    EXPECT_FALSE(placed->isVisible());
    EXPECT_EQ(mixer().timesPlayed("dustbin"), 1);
    EXPECT_EQ(option->tint().amount, 0);
    // The other two copies are still outside, so the hidden o1_2_2 is the one left to give.
    setDown(child, 1, 2, {0.5, 0.8});
    EXPECT_TRUE(placed->isVisible()) << "the binned one comes out last";
}

TEST_F(BuildingAHouse, TheTickSendsOneVictoryThoughThingsAreSetDownDuringIt)
{
    openFrame(party);
    setDown(child, 2, 1, {0.2, 0.8});
    child.tap(see("mainMovieClip.rightSign"));
    setDown(child, 2, 2, {0.3, 0.8});
    child.tap(see("mainMovieClip.rightSign"));
    child.waitFor(
        "the closing scene", [this] { return storyFrame() == party + 1; }, 15s);
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 1);
    child.waitFor("the last victory clip", hasVictory, 3s);
    child.waitFor(
        "the end", [this] { return endings > 0; }, 15s);
    // One victory comes from the party and one from the closing scene, so the second tap on the
    // tick added none.
    EXPECT_EQ(victories, 2);
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace pipkinvale::stories
