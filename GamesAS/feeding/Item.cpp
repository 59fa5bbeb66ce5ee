/*
 * Turns the clips of a content movie into rounds to play. itemNumbers tells which numbers the art
 * holds, and findItem gathers the clips, the frame and the sounds of one of them. Both branch on
 * inActivities: either an item has an activity clip of its own, or the items share one table and a
 * set of monsters.
 */
#include "GamesAS/feeding/Item.h"

#include "platform/data/Strings.h"

#include <algorithm>

namespace pipkinvale::feeding {
namespace {

std::string monsterPath(int monster)
{
    return "Monsters.Monster" + std::to_string(monster);
}

// A variant's own cues for a monster replace the default pair as a whole. Otherwise the shared
// retreat sound is joined by the extra sound at the monster's index.
Cues retreatCuesOf(const FeedingVariant& variant, std::size_t monster)
{
    if (!variant.retreatCues[monster].empty())
        return variant.retreatCues[monster];
    return {{"Sound", variant.retreatSnd}, {"Sound1", variant.extraSnd[monster]}};
}

ClipPtr containerOf(const ClipPtr& content, const FeedingVariant& variant)
{
    return variant.containerName.empty() ? content : content->child(variant.containerName);
}

struct Helping {
    int monster;
    /// Of the monster's mouthfuls, from 1.
    int eatingFrame;
};

/// The monster whose mouthfuls have a frame labelled with the item's number eats it.
Helping helpingOf(const ClipPtr& content, int number)
{
    const std::string label = std::to_string(number);
    // The first monster that matches wins. The whole label has to match, so a label 12 does not
    // claim item 1.
    for (int monster = 0; monster < monsterCount; ++monster) {
        const auto& labels = content->child(monsterPath(monster) + ".eatingAnimation.eatingfruit")->labels();
        if (const auto found = std::ranges::find(labels, label, &Label::text); found != labels.end())
            return {monster, found->frame};
    }
    throw MissingPart("no monster eats item " + label);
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

std::vector<int> itemNumbers(const ClipPtr& content, const FeedingVariant& variant)
{
    const ClipPtr container = containerOf(content, variant);
    std::vector<int> numbers;
    if (variant.inActivities) {
        // An activity counts from 1, and its item from 0.
        for (int number = 0; container->find("activity" + std::to_string(number + 1)); ++number)
            numbers.push_back(number);
        // The first gap ends the count: with activity1, activity2 and activity4 the numbers are 0
        // and 1.
        return numbers;
    }
    const std::string prefix = "real";
    // The name must start with the prefix and the rest must read as a number, so real7 gives 7.
    for (const ClipPtr& whole : container->clips(prefix))
        if (const std::string_view name = whole->name(); name.starts_with(prefix))
            if (const auto number = toInt(name.substr(prefix.size())))
                numbers.push_back(*number);
    std::ranges::sort(numbers);
    return numbers;
}

Item findItem(const ClipPtr& content, const FeedingVariant& variant, int number, std::size_t index)
{
    const ClipPtr container = containerOf(content, variant);
    // A variant without title voices leaves the title empty. One whose list is too short for the
    // index throws here.
    const std::string sndTitle = variant.arrTitleSnds.empty() ? "" : variant.arrTitleSnds.at(index);

    if (variant.inActivities) {
        const ClipPtr activity = container->child("activity" + std::to_string(number + 1));
        // The activity clip is both the setting and the monster. As eatingFrame stays empty,
        // Monster::eat plays its animation without choosing a food or a juice.
        return {.setting = activity,
                .food = Food::inActivity(*activity),
                .monster = Monster(activity),
                .sndTitle = sndTitle,
                .retreatCues = {{"Sound", variant.retreatSnd}}};
    }
    const Helping helping = helpingOf(content, number);
    return {.setting = content->child("table"),
            .food = Food::inContainer(*container, number),
            .monster = Monster(content->child(monsterPath(helping.monster))),
            .eatingFrame = helping.eatingFrame,
            .sndTitle = sndTitle,
            .retreatCues = retreatCuesOf(variant, std::size_t(helping.monster))};
}

} // namespace pipkinvale::feeding
