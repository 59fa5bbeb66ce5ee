/*
 * Builds the pop-ups for saving a picture to Photos: the question, the messages for success and
 * failure, and a veil over the screen. Each is a Clip whose fixed artwork is one summed Art, while
 * buttons are added separately under a name. addPhotoParts() puts them into a game, hidden and
 * under fixed names. Code that shows them must use those names, so renaming one here breaks the
 * link.
 */
#include "studio/kit/widgets/Photo.h"

#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/widgets/Widgets.h"

namespace studio::widgets {
namespace {

using namespace palette;

// Shared by the question and the error message. The lower buttons of the question reach y 343,
// just inside the bottom edge at 350.
constexpr Rect popUpBounds{-470, -350, 940, 700};

/// An instant photo of a child's picture, 250 wide.
Art snapshot()
{
    const Rect view{-105, -120, 210, 190};
    const Art drawing = fill(box(view), tint(blue, 0.6)) + fill(ellipse({-20, 100}, 190, 70), green) +
                        picture("rainbow", 150).at(-34, -34) + fill(circle({62, -80}, 24), yellow) +
                        picture("tulip", 76).at(58, 24);
    const Path paper = box({-125, -140, 250, 280}, 14);
    // The hill is wider than the view and the rainbow and sun lie near its edges, so the drawing
    // is clipped to the picture area and the white paper stays as a frame.
    return fill(paper, ink.withAlpha(0.18)).at(4, 8) + fill(paper, white) + drawing.clippedTo(box(view, 8));
}

} // namespace

Clip photoQuestion()
{
    Clip popUp;
    popUp.add(panel(920, 620, blue).at(0, -20) + snapshot().rotated(-8).at(40, -140).scaled(0.92) +
              picture("camera", 190).rotated(8).at(235, -95) + lettering("Save this picture to Photos?", 56).at(0, 80));
    // The figure is a clip of its own, so it can move while the artwork behind it stays still.
    popUp.add(cast::act(cast::Plum, cast::Act::PointRight)).scaled(0.68).at(-245, 5);
    // The answers are told apart by these names, and they sit 150 to either side of the middle.
    popUp.add("no", button(Glyph::Close).height(176)).at(-150, 255);
    popUp.add("yes", button(Glyph::Tick).height(176)).at(150, 255);
    popUp.pinBounds(popUpBounds);
    return popUp;
}

Clip photoBlocker()
{
    Clip blocker;
    blocker.add(veil(wholeScreen));
    return blocker;
}

Clip savedMessage()
{
    Clip message;
    message.add(panel(820, 290, green) + snapshot().rotated(-9).scaled(1.04).at(-240, -4) +
                button(Glyph::Tick).height(110).at(-120, 90) + lettering("Saved", 104).at(140, -52) +
                lettering("to Photos", 62, shade(green, 0.45)).at(140, 52));
    return message;
}

Clip errorMessage(const std::string& closer)
{
    Clip popUp;
    popUp.add(panel(920, 620, orange).at(0, -20) + snapshot().rotated(7).scaled(0.8).at(120, -170) +
              button(Glyph::Lock).height(110).at(225, -95) +
              cast::portrait(cast::Mango, {.mouth = cast::Mouth::Oh, .gaze = {0.8, 0}}).height(250).at(-170, -45) +
              lettering("The picture was not saved", 56).at(0, 20) +
              lettering("Ask a grown-up to check that this app may use", 34, shade(orange, 0.55)).at(0, 88) +
              lettering("Photos, and that there is room for it.", 34, shade(orange, 0.55)).at(0, 132));
    // The caller chooses the name of the button that closes the message, so different users can
    // give it different handling.
    popUp.add(closer, button(Glyph::Tick).height(170)).at(0, 260);
    popUp.pinBounds(popUpBounds);
    return popUp;
}

void addPhotoParts(Clip& game)
{
    // The veil is added first, so it lies beneath the pop-ups and dims only what the game already
    // holds. Anything added to the game later would end up above them.
    game.add("noTapArea", photoBlocker()).hidden();
    game.add("savepop", savedMessage()).hidden();
    game.add("errormsg", errorMessage()).hidden();
    game.add("requestPopUp", photoQuestion()).hidden();
}

} // namespace studio::widgets
