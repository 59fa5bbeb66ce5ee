/*
 * Checks how the truck orders are drawn, then plays the ice-cream story: clouds, serving cones and
 * sundaes, paying the driver and the closing scene. The fixture looks up the frames in the story's
 * table, and openFrame sets the scene that the helpers search. Tests find the wanted piece by its
 * glowing frame, drag it to the ice cream and read the result from the layers. Many of them
 * overlap a refusal, a pulse or a payment with the child's next move, to show that late endings do
 * not disturb the step.
 */
#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/icecream/GiveMoney.h"
#include "GamesAS/stories/icecream/IceCreamTruck.h"
#include "GamesAS/stories/icecream/IceCream_Games.h"
#include "GamesAS/stories/icecream/TruckMenu.h"
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/stories/BareStory.h"
#include "tests/GamesAS/stories/StoryFrames.h"
#include "tests/players/IceCreamPlayer.h"
#include "tests/players/StoryPlayer.h"

namespace pipkinvale::stories {
namespace {

// The frame a piece stands on while it is the one wanted; the helpers compare against it to find
// right and wrong pieces.
constexpr int glowing = 2;

TEST(TruckMenu, ScoopsDifferFromTheOneBelowAndStayWithinTheirFlavours)
{
    // A fixed seed gives the same draws on every run, so a failure can be repeated.
    platform::Random chance(5);
    for (const TruckKind* kind : {&IceCreamTruckNormal, &IceCreamTruckSundae}) {
        std::vector<Course> menu;
        for (const TruckPhase& phase : kind->phases)
            menu.push_back(phase.course);
        bool thirdMatchedFirst = false;
        for (int draw = 0; draw < 300; ++draw) {
            const Order order = drawOrder(menu, chance);
            ASSERT_EQ(order.size(), menu.size());
            for (std::size_t i = 0; i < menu.size(); ++i) {
                EXPECT_GE(order[i], menu[i].lowest);
                EXPECT_LE(order[i], menu[i].highest);
                // Neighbours are compared just when both are scoops; a base or topping may share
                // its number with the scoop next to it.
                if (i > 0 && menu[i].kind == Course::Kind::Scoop && menu[i - 1].kind == Course::Kind::Scoop) {
                    EXPECT_NE(order[i], order[i - 1]) << menu[i].layer;
                }
            }
            // In an order of six, places 1 and 3 hold scoops with one between them. An order such
            // as 2, 1, 3, 1, 2, 1 is allowed, and the sundae menu must produce such a match within
            // its 300 draws.
            thirdMatchedFirst |= order.size() == 6 && order[3] == order[1];
        }
        EXPECT_EQ(thirdMatchedFirst, kind == &IceCreamTruckSundae) << "only the scoop right below is avoided";
    }
    // A menu of just a base and a topping has no scoops, so its count of fillings is zero.
    EXPECT_EQ(
        fillingsOf(std::vector<Course>{{Course::Kind::Base, 1, 4, "bottome"}, {Course::Kind::Topping, 1, 3, "tope"}}),
        0);
}

/// The ice-cream story on a host of its own, as the shell would run it.
struct IceCream : BareStory {
    IceCream()
    {
        scope.onEvent(events::BackFromGames, [this] { ++endings; });
        run("IceCream_Games", &IceCream_Games, "story");
    }

    // The frames of the steps, as the story's table has them.
    const Story table = IceCream_Games();
    const int firstCloud = framesOf<CloudScene>(table).at(0);
    const int coneTruck = framesOf<IceCreamTruck>(table).at(0);
    const int sundaeTruck = framesOf<IceCreamTruck>(table).at(1);
    const int paying = framesOf<GiveMoney>(table).at(0);
    // The key of the table's last entry, so the closing scene is still found if frames are added
    // before it.
    const int closing = table.frames.rbegin()->first;

    // Sets scene for the frame just reached. The helpers below read it, and it is null until this
    // has run, so call it before them.
    void openFrame(int frame)
    {
        skipStoryTo(child, frame);
        scene = Child::see("story")->child("sc");
    }

    // Returns the first glowing piece of the group, or null while none glows; the waits use that
    // null to tell that the step is not ready yet.
    ClipPtr glowingIn(const std::string& group) const
    {
        for (const ClipPtr& piece : scene->child(group)->clips())
            if (piece->currentFrame() == glowing)
                return piece;
        return nullptr;
    }

    // The frame of m2 decides which nested clip holds the layers: on frame 3 the base is
    // m2.sc3.bottome. Look the layer up again after m2 may have moved, as an earlier result can
    // belong to another frame.
    ClipPtr layer(const char* name) const
    {
        const ClipPtr iceCream = scene->child("finalIceCream");
        return iceCream->find("m2.sc" + std::to_string(iceCream->child("m2")->currentFrame()) + "." + name);
    }

    /// The base and the first scoop of the first cone, as they glow.
    void buildBaseAndFirstScoop()
    {
        // The bases start to glow some time after the wish appears; before that there is no piece
        // to drag.
        child.waitFor("the cones to glow", [&] { return glowingIn("groupOfCone") != nullptr; });
        child.drag(glowingIn("groupOfCone"), scene->child("hitty"));
        child.drag(glowingIn("groupOfFirstLayer"), scene->child("hitty1"));
    }

    /// A wrong second scoop, whose refusal the customer holds until told to go on.
    ClipPtr refuseASecondScoopAndHold()
    {
        const ClipPtr wanted = glowingIn("groupOfFirstLayer");
        // Leaves out the wanted scoop and also the flavour already below: with layer one on frame
        // 3, the piece no3 is skipped.
        for (const ClipPtr& piece : scene->child("groupOfFirstLayer")->clips())
            if (piece != wanted && piece->name() != "no" + std::to_string(layer("one")->currentFrame())) {
                child.drag(piece, scene->child("hitty1"));
                break;
            }
        const ClipPtr refusal = Child::see("refuse");
        EXPECT_TRUE(refusal);
        // Stopping the clip keeps the refusal on show until the test plays it. The wait that
        // follows is longer than the second in which pieces do not answer, so the scoops can be
        // dragged again.
        refusal->stop();
        child.wait(1100ms);
        return refusal;
    }

    // The first plate that is not glowing; if none glows, that is simply the first plate.
    ClipPtr wrongPlate() const
    {
        for (const ClipPtr& plate : scene->child("plates")->clips())
            if (plate->currentFrame() != glowing)
                return plate;
        return nullptr;
    }

    // Presses a plate and sees whether the pointing clip leaves frame 1, the sign that it was
    // taken up. This is read before the lift, while the plate would still be held.
    bool platesAnswer()
    {
        const ClipPtr pointing = scene->child("pointing");
        child.press(wrongPlate());
        const bool picked = pointing->currentFrame() != 1;
        child.lift();
        return picked;
    }

    ClipPtr scene;
    int endings = 0;
};

TEST_F(IceCream, TheFirstCloudTakesItsTapOnlyOnceItHasPuffedUp)
{
    EXPECT_TRUE(Child::see("nextBtn"));
    EXPECT_FALSE(Child::see("prevBtn"));
    const ClipPtr scene = Child::see("story")->child("sc");
    // By frame 80 the cloud can be seen but takes no tap; by frame 92 it does.
    child.waitFor("the cloud", [&] { return scene->find("cloudMc") && scene->currentFrame() >= 80; });
    child.tap(scene->child("cloudMc"));
    EXPECT_EQ(storyFrame(), firstCloud);
    child.waitFor("the tap", [&] { return scene->currentFrame() >= 92; });
    child.tap(scene->child("cloudMc"));
    EXPECT_EQ(storyFrame(), firstCloud + 1);
}

TEST_F(IceCream, TheHornSoundsHalfASecondIntoTheSecondFrame)
{
    child.tap("nextBtn");
    child.wait(450ms);
    EXPECT_EQ(mixer().timesPlayed("TruckHorn1"), 0);
    // The two waits add up to 550 ms, so the horn must fall between 450 and 550.
    child.wait(100ms);
    EXPECT_EQ(mixer().timesPlayed("TruckHorn1"), 1);
    EXPECT_EQ(storyFrame(), firstCloud + 1);
}

TEST_F(IceCream, LeavingWithinHalfASecondOfTheSecondFrameSoundsNoHorn)
{
    child.tap("nextBtn");
    EXPECT_EQ(storyFrame(), firstCloud + 1);
    // Clears the host while the horn is still pending; the second that follows covers the moment
    // when it would have sounded.
    host->removeAllStuff();
    child.wait(1s);
    EXPECT_EQ(mixer().timesPlayed("TruckHorn1"), 0);
}

TEST_F(IceCream, TheClosingSceneAsksForTheVictory1400msInAndEndsTheStory)
{
    openFrame(closing);
    child.wait(1300ms);
    EXPECT_FALSE(Child::see("storyVictory"));
    // Together with the wait before it this reaches 1500 ms, so the victory has to appear between
    // 1300 and 1500.
    child.wait(200ms);
    ASSERT_TRUE(Child::see("storyVictory"));
    EXPECT_EQ(Child::see("storyVictory")->sourcePath(), "victoryAnim.clip");
    EXPECT_EQ(mixer().timesPlayed("BalloonBurst2"), 1);
    EXPECT_EQ(mixer().timesPlayed("Cheerkids1"), 1);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 0);
    EXPECT_EQ(mixer().timesPlayed("TruckHorn1"), 2) << "on the way, and at the end";
    child.wait(10s);
    EXPECT_EQ(endings, 1);
}

TEST_F(IceCream, ServingConesToThreeCustomersEndsWithTheShortVictory)
{
    openFrame(coneTruck);
    const ClipPtr customer = scene->child("monsters.no1");
    EXPECT_FALSE(Child::see("prevBtn"));
    child.waitFor("the first wish", [] { return Child::see("thinkingIceCream") != nullptr; });
    EXPECT_FALSE(glowingIn("groupOfCone")) << "a second passes before the bases";
    child.waitFor("the cones to glow", [&] { return glowingIn("groupOfCone") != nullptr; });
    EXPECT_TRUE(Child::see("framee1"));
    EXPECT_TRUE(Child::see("dragInstruction"));

    // Let go far from the ice cream: nothing changes, and the hand shows the way again.
    child.drag(glowingIn("groupOfCone"), Point{960, 60});
    EXPECT_EQ(scene->child("pointing")->currentFrame(), 1);
    // Frame 5 of the base layer stands for no cone; a cone that was accepted or refused shows its
    // own number instead.
    EXPECT_EQ(layer("bottome")->currentFrame(), 5);
    EXPECT_TRUE(Child::see("dragInstruction"));

    serveIceCreams(child, Child::see("story"));
    EXPECT_EQ(storyFrame(), coneTruck);
    child.waitFor("the victory", [] { return Child::see("storyVictory") != nullptr; });
    EXPECT_EQ(Child::see("storyVictory")->sourcePath(), "victory.clip");
    EXPECT_FALSE(Child::see("nextBtn") || Child::see("prevBtn"));
    child.wait(100ms);
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 1);
    EXPECT_EQ(mixer().timesPlayed("EatingSwallowing1"), 3);
    EXPECT_EQ(mixer().timesPlayed("common laugh orange"), 3);
    child.waitFor("the next cloud", [this] { return storyFrame() == coneTruck + 1; });
    EXPECT_FALSE(Child::see("storyVictory"));
    EXPECT_EQ(customer->currentFrame(), 4);
}

TEST_F(IceCream, ServingConesAWrongBaseShowsUntilItShrinksAwayAndTheBasesAnswerASecondLater)
{
    openFrame(coneTruck);
    child.waitFor("the cones to glow", [&] { return glowingIn("groupOfCone") != nullptr; });
    const ClipPtr wanted = glowingIn("groupOfCone");
    // Takes whichever of type1 and type2 is not wanted, so the test holds for either draw.
    const ClipPtr wrong = scene->child(wanted->name() == "type1" ? "groupOfCone.type2" : "groupOfCone.type1");
    child.drag(wrong, scene->child("hitty"));
    EXPECT_EQ(mixer().timesPlayed("Sfx/wrong"), 1);
    EXPECT_TRUE(Child::see("refuse"));
    // Cutting the four letters of "type" leaves the cone's number, which is also its frame: type2
    // shows frame 2.
    EXPECT_EQ(layer("bottome")->currentFrame(), std::stoi(wrong->name().substr(4)));
    child.wait(400ms);
    EXPECT_GT(wanted->scaleX(), 1.2) << "the wanted cone swells";
    // Even the right cone is refused while the wrong one is being shown.
    child.drag(wanted, scene->child("hitty"));
    EXPECT_NE(layer("bottome")->currentFrame(), std::stoi(wanted->name().substr(4))) << "no cone answers yet";
    child.waitFor("the wrong cone to go", [&] { return layer("bottome")->currentFrame() == 5; });
    child.wait(100ms);
    child.drag(wanted, scene->child("hitty"));
    EXPECT_EQ(layer("bottome")->currentFrame(), std::stoi(wanted->name().substr(4)));
    // The wrong cone shrank away on this same layer, so its scale has to be back at 1 for the
    // right one to be seen.
    EXPECT_EQ(layer("bottome")->scaleX(), 1);
}

TEST_F(IceCream, ServingConesAPlateTakenUpWhileARefusalEndsStillAnswersAfterAWrongTopping)
{
    openFrame(coneTruck);
    buildBaseAndFirstScoop();
    const ClipPtr refusal = refuseASecondScoopAndHold();
    child.drag(glowingIn("groupOfFirstLayer"), scene->child("hitty1"));
    ASSERT_TRUE(Child::see("framee3"));

    // The refusal ends while a wrong topping is on its way to the ice cream.
    child.press(wrongPlate());
    refusal->play();
    child.waitFor("the refusal's end", [] { return !Child::see("refuse"); });
    child.slideTo(scene->child("hitty1")->stageBounds().centre());
    child.lift();
    child.waitFor("the refusal of the topping", [] { return Child::see("refuse") != nullptr; });
    // During the refusal of the topping the plates do not answer, even though an earlier refusal
    // has just ended.
    EXPECT_FALSE(platesAnswer());
    child.waitFor("the refusal's end", [] { return !Child::see("refuse"); });
    child.drag(glowingIn("plates"), scene->child("hitty1"));
    EXPECT_TRUE(Child::see("rightSign"));
}

TEST_F(IceCream, ServingConesARefusalThatEndsAfterTheRightToppingLeavesThePlatesAlone)
{
    openFrame(coneTruck);
    buildBaseAndFirstScoop();
    const ClipPtr refusal = refuseASecondScoopAndHold();
    child.drag(glowingIn("groupOfFirstLayer"), scene->child("hitty1"));
    const ClipPtr right = glowingIn("plates");
    child.drag(right, scene->child("hitty1"));
    // The topping must be in place before the refusal ends, or the last check would not test a
    // finished ice cream. The plate's number follows the first five characters of its name.
    ASSERT_EQ(layer("tope")->currentFrame(), std::stoi(right->name().substr(5)));
    refusal->play();
    child.waitFor("the refusal's end", [] { return !Child::see("refuse"); });
    // The ending refusal must not make the plates answer again, since the topping is already
    // chosen.
    EXPECT_FALSE(platesAnswer());
}

TEST_F(IceCream, ServingConesAnIceCreamHandedToACustomerWhoStillRefusesComesBack)
{
    openFrame(coneTruck);
    buildBaseAndFirstScoop();
    const ClipPtr refusal = refuseASecondScoopAndHold();
    child.drag(glowingIn("groupOfFirstLayer"), scene->child("hitty1"));
    child.drag(glowingIn("plates"), scene->child("hitty1"));
    child.wait(1600ms);
    const ClipPtr iceCream = scene->child("finalIceCream");
    const Point home = iceCream->position();
    // The customer is still held in the refusal, so the ice cream goes home and no eating starts;
    // the same ice cream is accepted at the mouth once the refusal has ended.
    child.drag(iceCream, scene->child("monsters"));
    EXPECT_EQ(iceCream->position(), home);
    EXPECT_TRUE(iceCream->isShowing());
    EXPECT_FALSE(Child::see("eatingAnim"));

    refusal->play();
    child.waitFor("the refusal's end", [] { return !Child::see("refuse"); });
    EXPECT_FALSE(Child::see("thinkingBubble")) << "the order is made";
    child.drag(iceCream, Child::see("mouth"));
    EXPECT_TRUE(Child::see("eatingAnim"));
}

TEST_F(IceCream, ServingConesARightToppingRightAfterAShortRefusalStaysOnTheIceCream)
{
    openFrame(coneTruck);
    buildBaseAndFirstScoop();
    child.drag(glowingIn("groupOfFirstLayer"), scene->child("hitty1"));
    const ClipPtr right = glowingIn("plates");
    child.drag(wrongPlate(), scene->child("hitty1"));
    const ClipPtr refusal = Child::see("refuse");
    // Jumps to two frames before the end, so the refusal is over far sooner than usual and the
    // right topping follows at once.
    refusal->gotoAndPlay(refusal->totalFrames() - 2);
    child.waitFor("the refusal's end", [] { return !Child::see("refuse"); });
    child.drag(right, scene->child("hitty1"));
    // Leaves time for anything still running from the wrong topping; it must neither clear nor
    // shrink the right one.
    child.wait(1s);
    EXPECT_EQ(layer("tope")->currentFrame(), std::stoi(right->name().substr(5)));
    EXPECT_EQ(layer("tope")->scaleX(), 1);
}

TEST_F(IceCream, ServingSundaesNextDuringAPulseLeavesNothingBehind)
{
    openFrame(sundaeTruck);
    child.waitFor("the glasses to glow", [&] { return glowingIn("groupOfCone") != nullptr; });
    EXPECT_TRUE(Child::see("prevBtn"));
    child.drag(glowingIn("groupOfCone"), scene->child("hitty"));
    const ClipPtr wanted = glowingIn("groupOfFirstLayer");
    for (const ClipPtr& tub : scene->child("groupOfFirstLayer")->clips())
        if (tub != wanted) {
            child.drag(tub, scene->child("hitty1"));
            break;
        }
    // Next is tapped 300 ms after the wrong scoop, while the wanted tub is still pulsing.
    child.wait(300ms);
    child.tap("nextBtn");
    EXPECT_EQ(storyFrame(), sundaeTruck + 1);
    // The scale is noted after leaving, whatever point the pulse had reached. Two seconds later it
    // must be the same, which shows that the pulse stopped with the step.
    const double scale = wanted->scaleX();
    child.wait(2s);
    EXPECT_EQ(wanted->scaleX(), scale);
    EXPECT_EQ(mixer().timesPlayed("Sfx/wrong"), 1);
}

TEST_F(IceCream, ServingSundaesLeavesEachGlassBehindAndGoesOnWithoutAVictory)
{
    openFrame(sundaeTruck);
    serveIceCreams(child, Child::see("story"));
    EXPECT_TRUE(scene->child("newAddition")->isShowing());
    child.waitFor("the next cloud", [this] { return storyFrame() == sundaeTruck + 1; });
    // Sundaes lead straight to the next cloud, unlike cones, which finish with victory.clip and a
    // chime.
    EXPECT_FALSE(Child::see("storyVictory"));
    EXPECT_EQ(mixer().timesPlayed("SfxWindChime4"), 0);
}

TEST_F(IceCream, PayingTheDriverTakesTwoTapsOnTheWalletAndTheFirstComesOnlyWithTheArrow)
{
    openFrame(paying);
    const ClipPtr wallet = scene->child("vollet");
    child.waitFor("the wallet", [&] { return wallet->isShowing(); });
    // The wallet can be seen before it is ready, and a tap without the arrow pays nothing.
    child.tap(wallet);
    EXPECT_FALSE(scene->child("volletFinal.money1")->isShowing()) << "the money is still coming up";

    child.waitFor("the arrow", [] { return Child::see("tapArrow") != nullptr; });
    child.tap(wallet);
    EXPECT_FALSE(Child::see("tapArrow"));
    // Tapping again during the first payment must not start the second; that has to wait until the
    // arrow is back.
    child.tap(wallet);
    EXPECT_FALSE(scene->child("volletFinal.money2")->isShowing()) << "no tap during a payment";
    child.waitFor("the arrow again", [] { return Child::see("tapArrow") != nullptr; });
    EXPECT_TRUE(scene->child("MoneyBag.mon1")->isShowing());
    EXPECT_FALSE(Child::see("storyVictory"));
    child.tap(wallet);
    child.waitFor("the victory", [] { return Child::see("storyVictory") != nullptr; });
    EXPECT_TRUE(scene->child("MoneyBag.mon2")->isShowing());
    child.waitFor("the closing scene", [this] { return storyFrame() == paying + 1; });
}

TEST_F(IceCream, PayingTheDriverPreviousDuringAPaymentLeavesNoVictoryToCome)
{
    openFrame(paying);
    child.waitFor("the arrow", [] { return Child::see("tapArrow") != nullptr; });
    child.tap(scene->child("vollet"));
    child.tap("prevBtn");
    EXPECT_EQ(storyFrame(), sundaeTruck);
    // Outlasts the payment that was under way, whose end would otherwise bring a victory and move
    // the story on from the sundae truck.
    child.wait(3s);
    EXPECT_FALSE(Child::see("storyVictory"));
    EXPECT_EQ(storyFrame(), sundaeTruck);
}

} // namespace
} // namespace pipkinvale::stories
