/*
 * A memory game is played through the app by reading the frames of its cards: frame 1 is the back,
 * and a later one the face. Accepted taps are counted by their click sound, so a refused tap shows
 * as an unchanged count.
 */
#include "platform/audio/Mixer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

constexpr int faceUp = 30;

struct MemoryFlip : AppFixture {
    MemoryFlip() { app.open("Memory_games", "MemoryGames_Food"); }

    static ClipPtr card(int number) { return Child::see("card" + std::to_string(number)); }
    static int taps() { return mixer().timesPlayed("tonugueclickup"); }
};

TEST_F(MemoryFlip, NoCardTakesATapUntilThePreviewHasTurnedThemAllBack)
{
    // The card may not be on the stage yet, hence the check before its frame is read.
    child.waitFor("the preview", [] { return card(1) && card(1)->currentFrame() == faceUp; });
    child.tap(card(2));
    EXPECT_EQ(taps(), 0);
    child.waitFor("the cards to turn back", [] { return card(6)->currentFrame() == 1; });
    child.wait(200ms);

    child.tap(card(2));
    EXPECT_EQ(taps(), 1);
    child.tap(card(3));
    EXPECT_EQ(taps(), 1) << "The first card is still turning.";
    child.waitFor("the card's face", [] { return card(2)->currentFrame() == faceUp; });
    child.tap(card(2));
    EXPECT_EQ(taps(), 1) << "The open card takes no second tap.";
}

TEST_F(MemoryFlip, TheStarsPlayAtThirtyFramesASecondAndTheNextGameAtSixty)
{
    child.waitFor("the preview", [] { return card(1) && card(1)->currentFrame() == faceUp; });
    // The pictures can be learnt while the preview shows them: cards whose "actualobject" stands
    // on the same frame make a pair.
    std::map<int, std::vector<int>> pairs;
    for (int number = 1; number <= 6; ++number)
        pairs[card(number)->child("actualobject")->currentFrame()].push_back(number);
    child.waitFor("the cards to turn back", [] { return card(6)->currentFrame() == 1; });
    child.wait(200ms);
    for (const auto& [picture, numbers] : pairs) {
        // A tap may come while cards are still turning and be refused, so it is repeated until the
        // card leaves frame 1, five times at most.
        for (int number : numbers)
            for (int tries = 0; tries < 5 && card(number)->currentFrame() == 1; ++tries) {
                child.tap(card(number));
                child.waitUpTo(300ms, [&] { return card(number)->currentFrame() > 1; });
            }
        // The next pair waits until this one has left the stage.
        child.waitFor("the pair to vanish", [&] { return !card(numbers[1]); });
    }
    child.waitFor("the stars", [] { return Child::see("starAnim") != nullptr; });
    EXPECT_EQ(stage().frameRate(), 30);
    child.waitFor("the next game", [] { return !Child::see("starAnim"); });
    EXPECT_EQ(stage().frameRate(), 60);
}

} // namespace
} // namespace pipkinvale
