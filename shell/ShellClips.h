#pragma once

#include "shell/shared/Prelude.h"

// What all of the shell's screens and popups do with their clips.

namespace pipkinvale {

/// Reads one of the shell's own clip files, named without its extension, and unloads it when the scope closes.
/// It is there on return, so one screen replaces another with no blank frame and no moment for a second tap.
/// A file that is missing or damaged is logged, and yields null.
ClipPtr openShellClip(Scope& owner, const std::string& name);

/// The same for a clip that the app cannot do without: throws a std::runtime_error that names the file and its fault.
ClipPtr requireShellClip(Scope& owner, const std::string& name);

/// Opens a clip as a menu screen: on the stage under that instance name, behind every popup and transition.
ClipPtr openScreen(Scope& owner, const std::string& name, const std::string& instanceName);
/// The same for a screen that the app cannot do without, which throws as requireShellClip does.
ClipPtr requireScreen(Scope& owner, const std::string& name, const std::string& instanceName);

/// A layer on top of the stage, whose full-screen cover takes the taps that are meant for what lies below.
ClipPtr AddNewCover(Scope& owner, const std::string& instanceName);

/// Adds an unseen shape that catches every touch on the screen, behind what the layer holds.
void addShield(const ClipPtr& layer);

/// Centres a backdrop at that fraction of the screen's height, and stretches one that would leave the sides bare.
void coverScreen(const NodePtr& backdrop, double heightFraction);

/// What a full-screen picture is stretched to, before it is scaled to the screen's height with its aspect kept.
enum class Stretch {
    /// As wide as the screen, as high as it was: category screens.
    ToWidth,
    /// As wide and as high as the screen: transitions.
    ToScreen,
};

/// The screens on which full-screen pictures are stretched: from 1218 x 563 to 2436 x 1125, both ends included.
/// Elsewhere they keep their aspect.
bool stretchesPictures(Size screen);

/// The size that a picture of `size` takes on `screen`, at `heightFraction` of its height.
Size stretchedSize(Size size, Size screen, Stretch stretch, double heightFraction);

/// Sizes a full-screen picture by `stretchedSize` and centres it on the screen.
void stretchOverScreen(const NodePtr& picture, Stretch stretch, double heightFraction);

/// A library button that hangs from a point of the top edge, at the size of all such buttons.
ClipPtr cornerButton(const std::string& symbol, const std::string& instanceName, double x);

} // namespace pipkinvale
