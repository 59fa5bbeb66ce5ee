/*
 * Puts confetti that ignores touches over a game and has its instruction spoken on frame 6.
 */
#include "studio/stories/camping/Tasks.h"

#include "studio/stories/Storybook.h"

namespace studio::stories::camping {

Cartoon asTask(Cartoon game, const std::string& instruction)
{
    game.add("Confity", confetti()).deaf();
    return game.hear(6, voice(instruction));
}

} // namespace studio::stories::camping
