/*
 * Dresses a monster with faces, food, hats and clothes and checks the panel, the feeding, the tick
 * that ends the work and the photo preview. Items are named by category, stack and copy, and drop
 * points are fractions of the body's box. Most tests open body 4, the default that body and onBody
 * share. After the tick the panel goes away and the camera shows, so a photo is taken only after
 * "rightSign". The test of body numbers needs no running app and calls the game's function
 * directly.
 */
#include "GamesAS/decoration/MakeYourGrubblingMonster.h"
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/display/Bitmap.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/players/DecorationPlayer.h"
#include "tests/players/Looks.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

Rect screen()
{
    return {0, 0, stage().size().width, stage().size().height};
}

using decoration::MakeYourGrubblingMonster;

// The values are the digits in the clip names, so the third hat is "shape4_3_1"; the first test of
// the panel also counts through them from Faces to Clothes.
enum { Faces = 1, Spots, Food, Hats, Clothes };

struct Monster : AppFixture {
    void open(int number = 4)
    {
        app.open("MonsterDecoration_games", "MakeYourGrubblingMonster_" + std::to_string(number));
        child.waitUntilStill(child.waitToReach("shape5"));
    }
    static ClipPtr body(int number = 4) { return Child::see("tree" + std::to_string(number)); }
    // Works only while body 4 is on show: for a game opened with another number, body() finds
    // nothing and there is no box to measure.
    static Point onBody(double across, double down)
    {
        const Rect box = body()->stageBounds();
        return {box.x + across * box.width, box.y + down * box.height};
    }
    static ClipPtr inPanel(int category, int stack)
    {
        const std::string stem = "shape" + std::to_string(category) + "_" + std::to_string(stack) + "_";
        for (const ClipPtr& item : seeItemsOf(category))
            if (item->name().starts_with(stem))
                return item;
        return nullptr;
    }
    ClipPtr place(int category, int stack, Point spot)
    {
        // Fetched before the drag and returned, because afterwards the panel may show the stack's
        // next copy under the same stem.
        const ClipPtr item = inPanel(category, stack);
        child.drag(item, spot);
        child.wait(400ms);
        return item;
    }
};

TEST(MonsterBody, ASuffixOutsideTheElevenBodiesNamesTheFirst)
{
    // The whole suffix has to be a number from 1 to 11. "3a" is not read as 3, and an empty or
    // negative one also gives body 1.
    for (const auto& [suffix, body] : std::vector<std::pair<std::string, int>>{
             {"1", 1}, {"11", 11}, {"7", 7}, {"0", 1}, {"12", 1}, {"", 1}, {"3a", 1}, {"-2", 1}})
        EXPECT_EQ(MakeYourGrubblingMonster::bodyNumber(suffix), body) << suffix;
}

TEST_F(Monster, EveryDrawerKeepsWithinThePanelAndARowOfFacesIsAnEyesAndAMouthSideBySide)
{
    open();
    for (int category = Faces; category <= Clothes; ++category) {
        openCategory(child, category);
        const Rect panel = Child::see("shpContainer")->stageBounds();
        const double margin = 0.01 * screen().height;
        const auto items = seeItemsOf(category);
        EXPECT_FALSE(items.empty());
        for (const ClipPtr& item : items) {
            // Measures what is drawn, not the clip's box, so empty space around a picture doesn't
            // count against the margin.
            const Rect box = drawnBounds(item);
            EXPECT_TRUE(box.x >= panel.x + margin && box.right() <= panel.right() - margin &&
                        box.y >= panel.y + margin && box.bottom() <= panel.bottom() - margin)
                << item->name() << " at " << box.x << ", " << box.y << " " << box.width << "x" << box.height << " in "
                << panel.x << ", " << panel.y << " " << panel.width << "x" << panel.height;
        }
    }

    // Just left and right of the middle of the first row, on neither picture, each half takes its own.
    openCategory(child, Faces);
    const Rect panel = Child::see("shpContainer")->stageBounds();
    const double row = inPanel(Faces, 1)->stageBounds().centre().y;
    // Side -1 presses just left of the middle and expects stack 1, side 1 just right of it and
    // stack 2. They are let go at 0.6 and 0.8 of the body's height, apart from each other.
    for (const auto& [side, stack] : {std::pair{-1, 1}, {1, 2}}) {
        const ClipPtr part = inPanel(Faces, stack);
        child.pressAt({panel.centre().x + side * 0.01 * screen().height, row});
        child.slideTo(onBody(0.5, 0.4 + 0.2 * stack));
        child.lift();
        child.wait(400ms);
        // The part taken must be clear of the panel, which shows that the press took this one and
        // not its neighbour.
        EXPECT_FALSE(part->stageBounds().intersects(panel)) << "stack " << stack;
    }
}

TEST_F(Monster, OnlyTheChosenBodyShows)
{
    open(11);
    for (int number = 1; number <= 11; ++number)
        EXPECT_EQ(body(number) != nullptr, number == 11) << number;
}

TEST_F(Monster, AMouthPutOverTwoSnacksEatsBothAndCannotBeTakenWhileItChews)
{
    open();
    openCategory(child, Food);
    // The snacks lie close together, at 0.45 and 0.55 of the width, so that a mouth put midway
    // between them reaches both.
    const ClipPtr apple = place(Food, 1, onBody(0.45, 0.6));
    const ClipPtr banana = place(Food, 2, onBody(0.55, 0.62));
    openCategory(child, Faces);
    const ClipPtr mouth = inPanel(Faces, 2);
    mixer().forgetPlayed();
    child.drag(mouth, (apple->stageBounds().centre() + banana->stageBounds().centre()) / 2);
    // One chewing sound for each snack, and none for sticking: eating takes the place of the usual
    // landing sound.
    EXPECT_EQ(mixer().timesPlayed("Chew3"), 2);
    EXPECT_EQ(mixer().timesPlayed("Sfx stick"), 0);
    EXPECT_GT(mouth->currentFrame(), 1);
    // Noted while the mouth chews. The drag that follows must leave it exactly here, and only
    // after 700 ms is it back at frame 1.
    const Point before = mouth->position();
    child.drag(mouth, onBody(0.5, 0.3));
    EXPECT_EQ(mouth->position(), before);
    child.wait(700ms);
    EXPECT_EQ(mouth->currentFrame(), 1);
    EXPECT_FALSE(apple->stageBounds().intersects(screen()));
    EXPECT_FALSE(banana->stageBounds().intersects(screen()));
}

TEST_F(Monster, TheTickDuringThePanelsSlideLetsNoItemArriveWithoutIt)
{
    open();
    child.tap("shape3");
    // The tick comes with no wait after the category is opened, while the panel is still sliding.
    // The long wait then gives late items every chance to appear.
    child.tap("rightSign");
    child.wait(1500ms);
    EXPECT_TRUE(seeItemsOf(Food).empty());
    for (int stack = 1; stack <= 6; ++stack)
        EXPECT_FALSE(Child::see("shape3_" + std::to_string(stack) + "_1"));
    EXPECT_FALSE(Child::see("objContainer"));
    EXPECT_TRUE(Child::see("savebtn"));
}

TEST_F(Monster, AHatReplacesTheOneInUseAndTheLastButtonTakesItOff)
{
    open();
    const ClipPtr hats = body()->child("lights");
    openCategory(child, Hats);
    // Button 10 means no hat, so it is the one marked before a hat has been chosen.
    EXPECT_TRUE(Child::see("shape4_10_tint"));
    child.tap(child.waitToReach("shape4_3_1"));
    EXPECT_TRUE(hats->isVisible());
    EXPECT_EQ(hats->currentFrame(), 3);
    EXPECT_TRUE(Child::see("shape4_3_tint"));
    mixer().forgetPlayed();
    child.tap(child.waitToReach("shape4_10_1"));
    EXPECT_FALSE(hats->isVisible());
    EXPECT_EQ(mixer().timesPlayed("Sfx pick"), 1);
}

TEST_F(Monster, EachPictureShowsItsPreviewForASecondAndNoSavedMessage)
{
    open();
    openCategory(child, Clothes);
    place(Clothes, 2, onBody(0.5, 0.4));
    child.tap("rightSign");
    child.wait(1s);
    takePhoto(child, "savebtn");
    EXPECT_TRUE(Child::see("PhotoCover"));
    EXPECT_FALSE(Child::see("savepop"));
    // Fitted to 0.7 of the screen's height and centred, as a picture of that very size on whole pixels.
    const std::vector<NodePtr> onTop = stage().children();
    const auto preview = std::ranges::find(onTop, Node::Kind::Bitmap, &Node::kind);
    ASSERT_NE(preview, onTop.end());
    const Rect shown = (*preview)->stageBounds();
    // On a screen 1080 high the preview is 756 high, and its image has the same number of rows, so
    // it is shown without scaling.
    EXPECT_EQ(shown.height, std::round(0.7 * screen().height));
    EXPECT_EQ(shown.height, dynamic_cast<const Bitmap&>(**preview).image().height());
    // Rounding x to a whole pixel can shift the centre by up to half a one: a picture 1345 wide on
    // 1920 would start at 287.5, go to 288 and be centred at 960.5.
    EXPECT_NEAR(shown.centre().x, screen().centre().x, 0.5);
    EXPECT_EQ(shown.x, std::round(shown.x));
    child.wait(1200ms);
    EXPECT_FALSE(Child::see("PhotoCover"));
    EXPECT_EQ(photoLibrary().saved().size(), 1u);
    // With the preview gone, the camera and the monster's platform must be back, or no second
    // photo could be taken.
    EXPECT_TRUE(Child::see("savebtn") && Child::see("platform"));

    // The cover that the first preview took off the stage frames the second one too.
    takePhoto(child, "savebtn");
    EXPECT_TRUE(Child::see("PhotoCover"));
    child.wait(1200ms);
    EXPECT_EQ(photoLibrary().saved().size(), 2u);
}

} // namespace
} // namespace pipkinvale
