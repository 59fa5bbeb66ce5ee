#pragma once

#include "studio/stories/Storybook.h"

namespace studio::stories::birthday {

/// One of the five designs, counted from 0. Centred, and 740 by 700.
Art cardDesign(int which);
/// An empty card of the same size.
Art blankCard();

/// Writes the frame of the game in which the child makes the card.
void writeCardGame(Storybook& book);

} // namespace studio::stories::birthday
