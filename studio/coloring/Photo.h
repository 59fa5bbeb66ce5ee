#pragma once

#include "studio/kit/clip/Clip.h"

/// What the photo flow shows, in every game that has a camera. All are centred on the origin.
namespace studio::coloring {

/// With "yes" and "no".
Clip photoQuestion();
/// Dims the screen and takes its touches.
Clip photoBlocker();
Clip savedMessage();
/// `button` names what closes it.
Clip errorMessage(const std::string& button = "okbtn");
/// The app's name, for the corner of a photo.
Art watermark();

/// Adds "noTapArea", "savepop", "errormsg" and "requestPopUp", hidden.
void addPhotoParts(Clip& game);

} // namespace studio::coloring
