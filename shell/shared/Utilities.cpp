/*
 * Sizes nodes by fractions of the screen, draws random numbers between fractional ends, and builds
 * scroll areas whose parts belong to the caller's scope.
 */
#include "shell/shared/Utilities.h"

#include <cmath>

namespace pipkinvale {

void Utilities::layOut(const NodePtr& node, double heightFraction, Point position)
{
    scalingHeight(node, heightFraction);
    node->setPosition(position);
}

void Utilities::fillScreen(const NodePtr& node, double heightFraction)
{
    layOut(node, heightFraction, Global::stageCenter());
}

// From 0.5 to 2.5 the factor is 3, so the floor gives 0, 1 or 2 and the result is 0.5, 1.5 or 2.5.
double Utilities::randomRange(double min, double max)
{
    return min + std::floor(dice().unit() * (max - min + 1));
}

NodePtr Utilities::touchCatcher(const Rect& box)
{
    return Shape::filled(Path::rectangle(box), Color{}.withAlpha(0));
}

std::shared_ptr<Scroller> Utilities::addScroll(Scope& owner, const ScrollSetup& setup)
{
    // Inside the area coordinates start at 0, so the corner of setup.area goes to the clip and
    // only its size to this box.
    const Rect whole{0, 0, setup.area.width, setup.area.height};
    const auto area = Clip::make();
    area->setPosition(setup.area.topLeft());
    // Added first, so that it lies beneath the content and does not cover what can be tapped
    // there.
    area->add(touchCatcher(whole));
    owner.attach(area, setup.container);
    owner.attach(setup.content, area);

    auto scroller = std::make_shared<Scroller>(owner, Scroller::Setup{.content = setup.content,
                                                                      .touchArea = area,
                                                                      .viewport = setup.viewport.value_or(whole),
                                                                      .axis = setup.axis,
                                                                      .extent = setup.extent});
    scroller->jumpTo(setup.start);
    // The scroller lives as long as the area, whether or not the caller keeps it.
    owner.onClose([scroller] {});
    return scroller;
}

} // namespace pipkinvale
