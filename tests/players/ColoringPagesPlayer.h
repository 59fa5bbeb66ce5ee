#pragma once

#include "tests/support/Child.h"

namespace pipkinvale {

/// Takes the first few colours in turn.
void tapColor(Child& child, std::size_t turn);
/// A place on a page that shows white and answers a touch: somewhere to colour.
struct BlankArea {
    NodePtr shape;
    Point spot;
};

/// The coloring page that shows: the clip that shows most white areas to colour.
ClipPtr seeColoringPage();
/// The white areas of a page that a finger can scribble on, from back to front, each with a spot where it shows.
std::vector<BlankArea> blankAreasOn(const ClipPtr& page);
/// How many lines lie on the surfaces inside the clip.
std::size_t linesOn(const ClipPtr& clip);
/// Presses on the surface, and scribbles to and fro over as much of it as is asked for.
void scribbleOn(Child& child, const ClipPtr& surface, double reach = 60);
/// The same, from a point of the screen.
void scribbleAt(Child& child, Point start, double reach = 60);
/// Taps the camera, and says yes to whatever is asked.
void takePhoto(Child& child, const std::string& camera);
/// The same, and returns when "savepop" says that it was saved.
void savePhoto(Child& child, const std::string& camera);

} // namespace pipkinvale
