/*
 * Checks the rules of the tracing games without app or stage: how far a stroke follows the finger,
 * how much of it is revealed, how characters and backgrounds are varied, and which sound a label
 * names. Each test feeds plain values to one rule. Chance comes from generators with fixed seeds,
 * so the expected picks are the same in every run.
 */
#include "GamesAS/tracing/StrokeProgress.h"
#include "GamesAS/tracing/TracingVariant.h"

#include <gmock/gmock.h>

#include <set>

namespace pipkinvale::tracing {
namespace {

using ::testing::ElementsAre;

/// Three pieces, from x = 0 to x = 300.
StrokeProgress straightStroke()
{
    // Six points give three pieces because the first and the last only shape the curve at its
    // ends.
    return StrokeProgress({{-100, 0}, {0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}});
}

TEST(StrokeProgress, CatchesUpWithAFastFingerOnePieceATickAndStopsAtTheEnd)
{
    StrokeProgress progress = straightStroke();
    // However far ahead the finger is, one call completes at most the current piece, and stops one
    // hundredth short of its end: 99, 199, 299. The fourth call finds no further piece and stays,
    // which is why the fraction remains below 1.
    for (const double reached : {99, 199, 299, 299}) {
        progress.follow({1000, 20});
        EXPECT_NEAR(progress.position().x, reached, 1e-6);
        EXPECT_EQ(progress.isOnLastPiece(), reached > 200);
    }
    EXPECT_LT(progress.fraction(), 1);
}

TEST(StrokeProgress, NeverGoesBackAndGivesATieToTheLaterPiece)
{
    StrokeProgress progress = straightStroke();
    progress.follow({160, 0});
    // The first call gets no further than 99, so a second is needed to reach 160 on the next
    // piece. The finger's return to 110 then changes nothing.
    progress.follow({160, 0});
    progress.follow({110, 0});
    EXPECT_NEAR(progress.position().x, 160, 1e-6);
    // x = 100 is the join, equally near to the first and second pieces. It counts as the second,
    // where the progress is, so it is not behind; 97 is nearest to the first piece and is.
    EXPECT_FALSE(progress.isBehind({100, 30}));
    EXPECT_TRUE(progress.isBehind({97, 30}));
}

TEST(StrokeProgress, RevealsUpToTheFrameThatItsSummedStepsReach)
{
    // Steps of 0.01 added one to another reach a hair above 0.2 and 0.3 after 20 and 30 steps, but a hair below 0.1
    // after 10; a frame boundary that the exact hundredths would meet lies on one side or the other.
    const auto revealedAfter = [](std::vector<Point> points, std::initializer_list<double> fingers, int frames) {
        StrokeProgress progress(std::move(points));
        for (const double x : fingers)
            progress.follow({x, 0});
        return progress.revealedFrame(frames);
    };
    const std::vector<Point> onePiece{{-100, 0}, {0, 0}, {100, 0}, {200, 0}};
    const std::vector<Point> threePieces{{-100, 0}, {0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
    // A tenth of 10 frames, summed to a hair under 1, gives frame 1; the fifth below, summed to a
    // hair over 2, already gives frame 3.
    EXPECT_EQ(revealedAfter(onePiece, {10}, 10), 1);
    EXPECT_EQ(revealedAfter(onePiece, {20}, 10), 3);
    EXPECT_EQ(revealedAfter(onePiece, {50}, 24), 13);
    EXPECT_EQ(revealedAfter(threePieces, {30}, 20), 3);
    // The first call ends the first piece and the second goes 5 hundredths into the next: 1.05 of
    // 3 pieces is 0.35, which is frame 7 of 20.
    EXPECT_EQ(revealedAfter(threePieces, {105, 105}, 20), 7);
    EXPECT_EQ(revealedAfter(threePieces, {400, 400, 400}, 20), 20);
    // Without any touch nothing is revealed.
    EXPECT_EQ(revealedAfter(threePieces, {}, 20), 0);
}

TEST(Variety, InterleavedCharactersTakeTurnsAndKeepTheirOwnRows)
{
    // Puts the rows in an order of their own, duplicates included, so that two tables compare
    // equal when they hold the same rows however they were dealt.
    const auto sorted = [](const PairTable& table) {
        std::multiset<std::tuple<int, int, std::vector<int>>> rows;
        for (const Pair& row : table)
            rows.emplace(row.character, row.fill, row.NegateBG);
        return rows;
    };
    platform::Random chance(3);
    const PairTable dealt = ShuffleArray_withNegateBG2(standardPairs(), chance);
    EXPECT_EQ(sorted(dealt), sorted(standardPairs()));
    // The remainder pairs the last row with the first, so characters also differ where the table
    // starts over.
    for (std::size_t i = 0; i < dealt.size(); ++i)
        EXPECT_NE(dealt[i].character, dealt[(i + 1) % dealt.size()].character);
}

TEST(Variety, ABackgroundIsNeitherForbiddenNorTheLastOneElseItIsTheFirst)
{
    platform::Random chance(1);
    BackgroundChoice choice(2);
    std::vector<int> picks;
    for (const std::vector<int>& forbidden : {std::vector{2, 4}, {2, 4}, {2, 4}, {4}, {4}})
        picks.push_back(choice.pick(4, forbidden, chance));
    // The third pick is 1 again although 3 was open to it: the fallback to the first background
    // may repeat the last one.
    EXPECT_THAT(picks, ElementsAre(3, 1, 1, 2, 3));
}

TEST(SuccessLabel, NamesASoundInsideTheContentOrNone)
{
    using enum SuccessLabels;
    // With threeParts the first part gives way to CommonSounds, the next two are kept and the rest
    // is dropped; fewer than three parts name no sound. A label with a step up or a leading slash
    // yields an empty name under the rules tried here.
    const std::tuple<const char*, SuccessLabels, const char*> cases[]{
        {"A/B/C.mp3", wholePath, "A/B/C.mp3"},
        {"A/B/C.mp3", threeParts, "CommonSounds/B/C.mp3"},
        {"A/B/C.mp3/D", threeParts, "CommonSounds/B/C.mp3"},
        {"A/B.mp3", threeParts, ""},
        {"../C.mp3", wholePath, ""},
        {"/tmp/C.mp3", wholePath, ""},
        {"A/../C.mp3", threeParts, ""},
    };
    for (const auto& [label, rule, sound] : cases)
        EXPECT_EQ(soundOfLabel(label, rule), sound) << label;
}

} // namespace
} // namespace pipkinvale::tracing
