#include "GamesAS/feeding/Item.h"

namespace pipkinvale::feeding {
namespace {

Cues retreatCuesOf(const FeedingVariant& variant, std::size_t monster)
{
    if (!variant.retreatCues[monster].empty())
        return variant.retreatCues[monster];
    return {{"Sound", variant.retreatSnd}, {"Sound1", variant.extraSnd[monster]}};
}

} // namespace

void Item::show() const
{
    setting->show();
    food.showInPieces();
}

void Item::putAway() const
{
    setting->hide();
    food.putAway();
    monster.hide();
}

Item findItem(const ClipPtr& content, const FeedingVariant& variant, int number)
{
    const ClipPtr container = variant.containerName.empty() ? content : content->child(variant.containerName);
    const auto index = std::size_t(number - variant.firstItem);
    const std::string sndTitle = variant.arrTitleSnds.empty() ? "" : variant.arrTitleSnds[index];

    if (!variant.activityPieces.empty()) {
        const ClipPtr activity = container->child("activity" + std::to_string(number + 1));
        return {.setting = activity,
                .food = Food::inActivity(*activity, variant.activityPieces[index]),
                .monster = Monster(activity),
                .sndTitle = sndTitle,
                .retreatCues = {{"Sound", variant.retreatSnd}}};
    }
    const int monster = variant.monsterRule(number);
    return {.setting = content->child("table"),
            .food = Food::inContainer(*container, number),
            .monster = Monster(content->child("Monsters.Monster" + std::to_string(monster))),
            .eatingFrame = variant.eatingRule(number),
            .sndTitle = sndTitle,
            .retreatCues = retreatCuesOf(variant, std::size_t(monster))};
}

} // namespace pipkinvale::feeding
