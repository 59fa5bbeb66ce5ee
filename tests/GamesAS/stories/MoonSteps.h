#pragma once

#include "GamesAS/stories/Story.h"
#include "GamesAS/stories/moon/CollectStars.h"
#include "GamesAS/stories/moon/DragDrop_Sets.h"
#include "GamesAS/stories/moon/Dressup.h"
#include "GamesAS/stories/moon/Flag_Decoration.h"
#include "GamesAS/stories/moon/MemoryGame.h"

/// The frames of the moon story's clip that hold its mini-games, each with its step.
namespace pipkinvale::stories::moon {

inline constexpr int counting = 1;
inline constexpr int dressing = 2;
inline constexpr int lights = 3;
inline constexpr int flight = 4;
inline constexpr int flagMaking = 6;
/// The flag planted, as the child made it.
inline constexpr int planted = 7;

inline Story steps()
{
    const auto flag = std::make_shared<Flag>();
    return {.music = "BgMusic4.mp3",
            .frames = {
                {counting, {.step = step<DragDrop_Sets>()}},
                {dressing, {.step = step<Dressup>()}},
                {lights, {.step = step<MemoryGame>()}},
                {flight, {.step = step<CollectStars>()}},
                {flagMaking, {.step = step<Flag_Decoration>(flag), .buttons = StoryFrame::Buttons::PreviousOnly}},
                {planted, {.dress = [flag](Scope&, const Clip& story) { showFlag(*story.child("sc.flag"), *flag); }}}}};
}

} // namespace pipkinvale::stories::moon
