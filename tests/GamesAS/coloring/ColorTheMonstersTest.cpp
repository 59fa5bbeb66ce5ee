#include "GamesAS/kit/PageStore.h"
#include "platform/audio/Mixer.h"
#include "platform/device/PhotoLibrary.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/AppFixture.h"

namespace pipkinvale {
namespace {

struct MonsterColoring : AppFixture {
    void open(int number = 3) { app.open("ColoringMonster_games", "idle_" + std::to_string(number)); }
    void reopen()
    {
        app.restart();
        open();
    }
    void paint(const char* button)
    {
        child.tap(button);
        scribbleOn(child, body());
    }
    static ClipPtr body() { return Child::see("body"); }
    static ClipPtr dancingBody() { return body()->parent()->parent()->child("dance3.body"); }
    static std::optional<std::string> thumbnail() { return files().read({Root::Storage, "ColoringMonster/3.jpg"}); }
};

TEST_F(MonsterColoring, WhatWasDrawnSinceTheLastClearingComesBackOnBothBodiesAfterARestart)
{
    open();
    paint("btn2");
    child.tap("clrBtn");
    paint("btn3");
    child.tap(body());
    const StrokeLayer::Line drawn = strokesOn(body())->lines().at(0);
    reopen();

    EXPECT_EQ(PageStore("ColoringMonster").records<BodyStroke>(3).size(), 4u);
    for (const ClipPtr& surface : {body(), dancingBody()}) {
        ASSERT_EQ(linesOn(surface), 1u);
        const StrokeLayer::Line& line = strokesOn(surface)->lines().front();
        EXPECT_EQ(line.color, Color::rgb(0x00CC00));
        ASSERT_EQ(line.points.size(), drawn.points.size());
        EXPECT_LT(distance(line.points.back(), drawn.points.back()), 0.01);
        EXPECT_NEAR(surface->stageBounds().height, body()->stageBounds().height, 1);
    }
}

TEST_F(MonsterColoring, OnlyAColouredMonsterGetsAThumbnailEvenWhenItIsLeftDancing)
{
    open();
    child.tap("clrBtn");
    app.leave();
    EXPECT_FALSE(thumbnail());

    open();
    paint("btn6");
    child.tap("playBtn");
    child.wait(1s);
    app.leave();
    EXPECT_TRUE(thumbnail());
}

TEST_F(MonsterColoring, AFullDiskLosesNothingStoredAndReportsNoSuccess)
{
    open();
    paint("btn2");
    takePhoto(child, "savebtn");
    app.leave();
    const auto before = thumbnail();

    open();
    files().setWritesFail(true);
    child.tap("clrBtn");
    paint("btn4");
    paint("btn5");
    takePhoto(child, "savebtn");
    EXPECT_FALSE(child.waitUpTo(3s, [] { return Child::see("savepop") != nullptr; }));
    EXPECT_EQ(photoLibrary().saved().size(), 1u);
    app.leave();
    open();
    EXPECT_EQ(linesOn(body()), 2u) << "the work stays in memory";

    reopen();
    EXPECT_EQ(thumbnail(), before);
    ASSERT_EQ(linesOn(body()), 1u);
    EXPECT_EQ(strokesOn(body())->lines().front().color, Color::rgb(0xFF00B6));
}

TEST_F(MonsterColoring, EveryMonsterHasThreeVoicesAndNeverRepeatsOne)
{
    for (int number = 1; number <= 11; ++number) {
        open(number);
        mixer().forgetPlayed();
        const auto voices = [] {
            std::vector<std::string> paths;
            for (const Mixer::Played& played : mixer().played())
                if (played.path.find("Music/Monster") != std::string::npos)
                    paths.push_back(played.path);
            return paths;
        };
        child.waitFor(
            "three voices", [&] { return voices().size() >= 3 && voices().back() != voices().end()[-3]; }, 180s);
        const auto heard = voices();
        EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    }
}

TEST_F(MonsterColoring, TheDanceCutsATurnShortAndEndsInARest)
{
    open();
    child.waitFor(
        "a voice", [] { return mixer().isPlaying("Monster4/"); }, 6s);
    child.tap("playBtn");
    child.wait(100ms);
    EXPECT_THAT(mixer().playing(), ::testing::UnorderedElementsAre(::testing::HasSubstr("ColorTheMonstersBG"),
                                                                   ::testing::HasSubstr("Playanimation")));
    EXPECT_FALSE(Child::see("playBtn"));
    child.waitToReach("playBtn", 9s);
    EXPECT_EQ(mixer().timesPlayed("Monster4/"), 2);
    EXPECT_EQ(Child::see("idle3")->currentFrame(), 1);
}

} // namespace
} // namespace pipkinvale
