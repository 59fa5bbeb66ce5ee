/*
 * Builds the moon story as a table that gives frames their steps, buttons and dressing. One
 * CloudScene maker serves all the cloud frames, and DragDrop_Sets comes twice, at 4 and 20. The
 * shared Flag carries the child's design between frames: the step at 24 writes it and the dressing
 * at 25 shows it.
 */
#include "GamesAS/stories/moon/Lunaroam_Game.h"

#include "GamesAS/stories/CloudScene.h"
#include "GamesAS/stories/moon/CollectStars.h"
#include "GamesAS/stories/moon/DragDrop_Sets.h"
#include "GamesAS/stories/moon/Dressup.h"
#include "GamesAS/stories/moon/Flag_Decoration.h"
#include "GamesAS/stories/moon/MemoryGame.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr double crewHeight = 0.24;
constexpr double crewGap = 0.03;

/// The flag fills the middle of the screen, so the crew wait at its foot, below its cloth and clear of the tick.
void standCrewByTheFlag(Scope&, const Clip& story)
{
    const ClipPtr crew = story.child("crew");
    Utilities::scalingHeight(crew, crewHeight);
    // The cloth and the tick are measured where they stand, so the flag game has to have laid them
    // out already.
    const Rect cloth = story.child("flag.obj1")->stageBounds();
    const Rect tick = story.child("rightSign")->stageBounds();
    crew->setPosition({cloth.centre().x, 0.97 * Global::height()});
    // Their waving arms need a little room.
    const double clearOfTheTick = tick.right() + crewGap * Global::height() - crew->stageBounds().x;
    // With a height of 1000, a tick that ends at 180 and a crew that starts at 150, the value is
    // 180 + 30 - 150 = 60, so the crew move 60 to the right. At zero or less they stay under the
    // middle of the cloth.
    if (clearOfTheTick > 0)
        crew->setX(crew->x() + clearOfTheTick);
}

} // namespace

Story Lunaroam_Game()
{
    using enum StoryFrame::Buttons;
    const StepMaker cloud = step<CloudScene>(PlayCloudSceneMoon);
    // The step and the dressing below each hold a pointer to this one flag, which keeps it alive
    // after the function returns.
    const auto flag = std::make_shared<Flag>();
    return {.finalDelay = 500ms,
            .frames = {
                {2, {.step = cloud, .buttons = NextOnly}},
                {4, {.step = step<DragDrop_Sets>(), .buttons = NextOnly, .nextAt = 0.875, .banner = true}},
                {6, {.step = cloud, .banner = true}},
                {8, {.step = step<Dressup>()}},
                {10, {.step = cloud}},
                {12, {.step = step<MemoryGame>(), .banner = true}},
                {14, {.step = cloud}},
                {16, {.step = step<CollectStars>(), .dress = fitScene, .banner = true}},
                {18, {.step = cloud}},
                {20, {.step = step<DragDrop_Sets>()}},
                {22, {.step = cloud}},
                {24,
                 {.step = step<Flag_Decoration>(flag),
                  .buttons = PreviousOnly,
                  .dress = standCrewByTheFlag,
                  .banner = true}},
                {25, {.dress = [flag](Scope&, const Clip& story) { showFlag(*story.child("sc.flag"), *flag); }}},
            }};
}

} // namespace pipkinvale::stories
