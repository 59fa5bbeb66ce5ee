/*
 * The game's own clip file is decoded, put on the stage and handed to the game directly, without
 * the list of games. Each puzzle is a frame of that content, and the frame's number picks the
 * pictures that belong to it. Tests tap differences and read stars, hint and curtain from the
 * clips. The game is told to remove its things before the content's visit ends.
 */
#include "GamesAS/matching/SpotTheDifferenceGrubblingMonsters.h"
#include "platform/display/ClipFile.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct SpotTheDifference : AppFixture {
    SpotTheDifference() { app.goToList(); }

    // The content is attached through the visit, so the scope passed in must last as long as the
    // content is in use.
    static ClipPtr contentOnStage(Scope& visit)
    {
        const std::string path = "SWFandMusic/Games100_NX_Purchase/SWF/SpotTheDifferenceGrubblingMonsters.clip";
        const ClipPtr content = ClipFile::decode(files().read(path).value(), path)->root();
        visit.attach(content, stage().handle());
        return content;
    }

    /// Started by hand, so that any text can stand for the button's number.
    ClipPtr start(const std::string& suffix)
    {
        const ClipPtr content = contentOnStage(visit);
        game.setHome(content, suffix);
        return content;
    }

    // The picture to search depends on the frame: on puzzle 20 it is "_mc.diff20". Ask again after
    // the puzzle changes.
    static ClipPtr changed(const ClipPtr& content)
    {
        return content->child("_mc.diff" + std::to_string(content->currentFrame()));
    }

    static int earnedStars(const ClipPtr& content)
    {
        int earned = 0;
        // A star on its first frame is an earned one.
        for (const ClipPtr& star : content->child("starpannel.starpannel")->clips("star_"))
            earned += star->currentFrame() == 1;
        return earned;
    }

    // Declared before the game, the visit is destroyed after it.
    Scope visit;
    matching::SpotTheDifferenceGrubblingMonsters game{stage()};
};

TEST_F(SpotTheDifference, ANumberOutsideTheTwentyStartsAtTheFirstPuzzle)
{
    // Just below and just above the range, negative, not a number, and nothing at all.
    for (const char* suffix : {"0", "21", "-3", "x", ""}) {
        Scope visit;
        matching::SpotTheDifferenceGrubblingMonsters game(stage());
        const ClipPtr content = contentOnStage(visit);
        game.setHome(content, suffix);
        EXPECT_EQ(content->currentFrame(), 1) << suffix;
        game.removeAllStuff();
    }
}

TEST_F(SpotTheDifference, AFindCountsOnceInEitherPictureAndTheTwentiethPuzzleLeadsToTheFirst)
{
    const ClipPtr content = start("20");
    ASSERT_EQ(content->currentFrame(), 20);
    const ClipPtr reference = content->child("_mc.og20");

    // The first find is made in the reference picture, yet the mark in the changed picture must
    // answer too.
    child.tap(reference->child("diff2"));
    EXPECT_EQ(earnedStars(content), 1);
    EXPECT_EQ(changed(content)->child("diff2")->currentFrame(), 1);
    EXPECT_TRUE(content->child("_mc._main.diff2")->isVisible());
    // Tapping the same difference again, in either picture, must earn no second star.
    child.tap(changed(content)->child("diff2"));
    child.tap(reference->child("diff2"));
    EXPECT_EQ(earnedStars(content), 1);

    // Number 2 is found already, so these four complete the five.
    for (int number : {1, 3, 4, 5})
        child.tap(changed(content)->child("diff" + std::to_string(number)));
    EXPECT_EQ(earnedStars(content), 5);
    child.waitFor("the curtain", [] { return Child::see("midAnim") != nullptr; });
    // The frame may change behind the closed curtain, so both conditions are awaited before the
    // stars are read.
    child.waitFor("the next puzzle", [&] { return content->currentFrame() == 1 && !Child::see("midAnim"); });
    EXPECT_EQ(earnedStars(content), 0);
    EXPECT_TRUE(content->child("hintButton")->isVisible());
    game.removeAllStuff();
}

TEST_F(SpotTheDifference, TheCurtainShutsWithItsHalvesOnWholePixelsAndOpensAgain)
{
    const ClipPtr curtain = contentOnStage(visit)->child("midAnim");
    const auto halves = [&] {
        std::vector<double> offsets;
        // The halves are recognised by being shapes about 1300 wide.
        for (const NodePtr& part : curtain->children())
            if (part->kind() == Node::Kind::Shape && std::abs(part->width() - 1300) < 1)
                offsets.push_back(part->x());
        return offsets;
    };
    for (int frame = 1; frame <= curtain->totalFrames(); ++frame) {
        curtain->gotoAndStop(frame);
        const std::vector<double> offsets = halves();
        ASSERT_EQ(offsets.size(), 2u);
        for (const double x : offsets)
            ASSERT_EQ(x, std::round(x)) << frame;
        // The curtain is shut at the middle frame, with both halves at 0, and open on the first
        // and last, with a half 1300 aside. Other frames are held to whole pixels alone.
        const bool isShut = frame == curtain->totalFrames() / 2, isOpen = frame == 1 || frame == curtain->totalFrames();
        if (isShut || isOpen) {
            EXPECT_EQ(std::abs(offsets[0]), isShut ? 0 : 1300) << frame;
        }
    }
}

TEST_F(SpotTheDifference, TheHintPointsAtTheFirstDifferenceNotYetFound)
{
    const ClipPtr content = start("3");
    child.tap(changed(content)->child("diff1"));
    child.tap("hintButton");
    const ClipPtr hint = content->child("hint");
    EXPECT_TRUE(hint->isVisible());
    // The origins of both clips are compared on the stage, since the two have different parents.
    EXPECT_LT(distance(hint->toStage({}), changed(content)->child("diff2")->toStage({})), 1);
    game.removeAllStuff();
}

} // namespace
} // namespace pipkinvale
