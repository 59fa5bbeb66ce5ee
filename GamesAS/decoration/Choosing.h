#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale::decoration {

// What the games that let the child choose the thing to dress, and go back to choose again, show around it.

/// The row of things to choose, "treecontainer", as high as that fraction of the screen, scrolling sideways over
/// "bgsel", with the swipe hint "dragHand" until the row is first pressed. Each of the row's children named with
/// "tree" is a button, and a tap on it calls `onChosen` with its name. What it arms lasts while `screen` is open.
void showChoiceRow(Scope& screen, const ClipPtr& clip, double rowHeight,
                   std::function<void(const std::string& name)> onChosen);

/// Shows the screen on which the thing is dressed, frame `frame` of `clip`, over "bg" in one of its two looks, with
/// only the thing of that name among those named with "tree", and returns it.
ClipPtr showDressing(const ClipPtr& clip, int frame, const std::string& name);

/// The game's own back button, a new `symbol` of the library at the top-left corner of the stage under the name
/// `name`, in place of the shell's, which shows again when `screen` closes.
ClipPtr bringOwnBackButton(Scope& screen, const std::string& symbol, const std::string& name, Action onTap);

} // namespace pipkinvale::decoration
