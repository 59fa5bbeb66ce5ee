#pragma once

#include "studio/stories/Cartoon.h"

/// The five mini-games of the camping story.
namespace studio::stories::camping {

Cartoon tentGame();
Cartoon fireGame();
Cartoon roastingGame();
Cartoon supperGame();
Cartoon bedtimeGame();

/// Adds what they all have: the spoken instruction, and the confetti for the end.
Cartoon asTask(Cartoon game, const std::string& instruction);

} // namespace studio::stories::camping
