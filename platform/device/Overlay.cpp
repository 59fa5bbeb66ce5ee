/*
 * Supplies the shared parts of views drawn above the app: a screen scale, a top layer bound to a
 * scope, and the look and touch behaviour of buttons. Art is made in design units around an
 * origin, and a parent clip scales it to the screen.
 */
#include "platform/device/Overlay.h"

#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace platform::overlay {

namespace {

constexpr double lipHeight = 12;
constexpr double pressedScale = 0.93;
constexpr double closeButtonRadius = 62;

ClipPtr closeButtonArt()
{
    constexpr double arm = 0.32 * closeButtonRadius;
    Path cross;
    cross.moveTo({-arm, -arm}).lineTo({arm, arm}).moveTo({arm, -arm}).lineTo({-arm, arm});
    const ClipPtr button = Clip::make("close");
    button->add(slab(Rect().grown(closeButtonRadius), closeButtonRadius, white));
    button->add(Shape::make(std::make_shared<ShapeData>(std::vector{
        Figure{Path::circle({}, 0.88 * closeButtonRadius), orange}, Figure{cross, {}, Stroke{white, 15}}})));
    return button;
}

} // namespace

double screenScale()
{
    // Goes by the shorter side, so turning the screen changes nothing: 1080 by 1920 gives 1, and
    // 1440 by 2560 gives about 1.33.
    return std::min(stage().size().width, stage().size().height) / 1080;
}

ClipPtr openLayer(Scope& scope, std::string name)
{
    const ClipPtr layer = Clip::make(std::move(name));
    layer->makeOverlay();
    scope.attach(layer, stage().handle());
    return layer;
}

NodePtr slab(const Rect& box, double radius, Color color)
{
    const Path face = Path::roundedRectangle(box, radius);
    const Path lip = face.transformed(Matrix::translation({0, lipHeight}));
    // The lip comes first so that the face covers all of it but the strip that sticks out below.
    return Shape::make(
        std::make_shared<ShapeData>(std::vector{Figure{lip, color.mixed(ink, 0.25)}, Figure{face, color}}));
}

void makeButton(Scope& scope, const ClipPtr& button, Action tapped)
{
    // Makes hits on the label or the shapes count as hits on the button itself, where the handlers
    // are.
    button->setAnswersForChildren(true);
    // The tweens go to fixed scales, 0.93 and back to 1, so a button must rest at scale 1. Any
    // other size belongs on a parent, as `addCloseButton` does with its corner clip.
    scope.onPress(button, [&scope, button] { scope.tween(button, 80ms).scaleTo(pressedScale); });
    scope.on(button, Touch::Out, [&scope, button] { scope.tween(button, 160ms).scaleTo(1).ease(Ease::BackOut); });
    scope.onTap(button, std::move(tapped));
}

void addCloseButton(Scope& scope, Clip& layer, const Rect& window, Action tapped)
{
    const double inset = 1.4 * closeButtonRadius * screenScale();
    const ClipPtr corner = Clip::make("corner");
    corner->setPosition({window.right() - inset, window.y + inset});
    corner->setScale(screenScale());
    corner->add(closeButtonArt());
    layer.add(corner);
    makeButton(scope, corner->child("close"), std::move(tapped));
}

} // namespace platform::overlay
