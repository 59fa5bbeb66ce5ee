/*
 * Plays the whole moon story by touch and checks that the flag in its victory scene shows the
 * child's choices and that the story ends once.
 */
#include "tests/GamesAS/stories/MoonSteps.h"
#include "tests/players/MoonPlayer.h"

namespace pipkinvale::stories {
namespace {

struct MoonJourney : moon::MoonStory {};

TEST_F(MoonJourney, PlaysByTouchFromTheFirstSceneToTheVictoryWithTheChildsFlag)
{
    int endings = 0;
    scope.onEvent(events::BackFromGames, [&] { ++endings; });
    run("Lunaroam_Game", &Lunaroam_Game, "story");
    std::array<int, 4> planted{};
    child.onAdmire = [&](const std::string& moment) {
        if (moment == "victory") {
            const ClipPtr flag = Child::see("sc")->child("flag");
            // The frames are copied inside the callback, while the victory scene is on show,
            // because its clips need not be there once playMoonStory has returned.
            planted = {flag->child("obj1")->currentFrame(), flag->child("obj2")->currentFrame(),
                       flag->child("obj3")->currentFrame(), flag->child("obj2.o2")->currentFrame()};
        }
    };
    playMoonStory(child);
    EXPECT_EQ(planted, (std::array{3, 4, 5, 2}));
    EXPECT_EQ(endings, 1);
}

} // namespace
} // namespace pipkinvale::stories
