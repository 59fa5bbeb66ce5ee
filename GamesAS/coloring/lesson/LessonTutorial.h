#pragma once

#include "GamesAS/coloring/lesson/LessonTools.h"

namespace pipkinvale::coloring {

/// Plays the video that shows how to draw, over the tools' cover. When it ends or is skipped, `scope` is closed and
/// `then` runs.
void showTutorial(Scope& scope, LessonTools& tools, const ClipPtr& overlay, Action then);

} // namespace pipkinvale::coloring
