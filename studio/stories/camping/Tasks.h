#pragma once

#include "studio/stories/Cartoon.h"

/// The five mini-games of the camping story.
namespace studio::stories::camping {

Cartoon tentGame();
Cartoon fireGame();
Cartoon roastingGame();
Cartoon supperGame();
Cartoon bedtimeGame();

} // namespace studio::stories::camping
