#pragma once

#include "studio/kit/clip/Clip.h"

/// What the photo flow shows, in every game that has a camera. All are centred on the origin.
namespace studio::widgets {

/// With "yes" and "no".
Clip photoQuestion();
/// Dims the screen and takes its touches.
Clip photoBlocker();
Clip savedMessage();
/// `closer` names the button that closes it.
Clip errorMessage(const std::string& closer = "okbtn");

/// Adds "noTapArea", "savepop", "errormsg" and "requestPopUp", hidden.
void addPhotoParts(Clip& game);

} // namespace studio::widgets
