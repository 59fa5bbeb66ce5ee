/*
 * Shows the recorded choices by turning them into frames of the story's art, with the cake's
 * sticker hidden while it has no position.
 */
#include "GamesAS/stories/birthday/Choices.h"

namespace pipkinvale::stories {
namespace {

constexpr int Cake::*layers[] = {&Cake::dish, &Cake::topping1, &Cake::topping2, &Cake::topping3, &Cake::candle};

} // namespace

void Gift::showOn(const Clip& overallView) const
{
    overallView.child("wrapedboxes")->gotoAndStop(giftWrapper);
    overallView.child("ribbons")->gotoAndStop(giftRibbon);
}

void Cake::choose(int category, int frame)
{
    // The category must be 1 to 5; 3, for instance, selects layers[2], which is topping2.
    this->*layers[category - 1] = frame;
}

void Cake::showOn(const Clip& mainTarget) const
{
    for (int category = 1; const auto layer : layers)
        mainTarget.child("o" + std::to_string(category++) + "target")->gotoAndStop(this->*layer);
    const ClipPtr onCake = mainTarget.child("o6target");
    onCake->setVisible(sticker.has_value());
    if (sticker)
        onCake->setPosition(*sticker);
}

} // namespace pipkinvale::stories
