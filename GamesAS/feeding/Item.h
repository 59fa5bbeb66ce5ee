#pragma once

#include "GamesAS/feeding/FeedingVariant.h"
#include "GamesAS/feeding/Food.h"
#include "GamesAS/feeding/Monster.h"

namespace pipkinvale::feeding {

/// One round of a feeding game: a food and the monster that eats it.
struct Item {
    /// The table, or the item's own activity clip.
    ClipPtr setting;
    Food food;
    Monster monster;
    /// None: the monster eats nothing else, so there is no frame to choose.
    std::optional<int> eatingFrame;
    /// The voice that names the food.
    std::string sndTitle;
    Cues retreatCues;

    void show() const;
    void putAway() const;
};

/// The numbers of the items that the content clip holds, rising.
std::vector<int> itemNumbers(const ClipPtr& content, const FeedingVariant& variant);
/// Finds the clips of an item in the content clip. The index is its place among the numbers, which chooses its voice.
Item findItem(const ClipPtr& content, const FeedingVariant& variant, int number, std::size_t index);

} // namespace pipkinvale::feeding
