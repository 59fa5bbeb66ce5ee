/*
 * Supplies the rules that make the palette game run in a fixed order of steps. The rule functions
 * share one Making object, so a choice made in one steers the others. A tap on a category button
 * is recorded by onChoose, and takesTaps reads that record to decide which buttons answer next.
 * Tapped items and taken copies then show their choice as frames, with the base's number also
 * naming the sauce clip to change.
 */
#include "GamesAS/decoration/PizzaDecoration.h"

#include "GamesAS/kit/Tinting.h"
#include "shell/shared/Game.h"

namespace pipkinvale::decoration {
namespace {

// Category numbers, which are also the button numbers: "o5" comes first in play, then "o4".
enum Button { Base = 5, Sauce = 4 };

/// Where the making has got to, and what was chosen.
struct Making {
    // Both flags are set by the tap on the category's button, not by the choice of an item, so
    // base and sauce may still be 1 when the next step opens.
    bool baseChosen = false;
    bool sauceChosen = false;
    int base = 1;
    int sauce = 1;
    /// Shared by the toppings that come in several looks.
    int look = 1;
};

// Items 3 and 5 of group 3 keep their frame when taken.
bool hasLooks(int group, int item)
{
    return group == 3 && (item == 1 || item == 2 || item == 4 || item == 6);
}

ClipPtr hit(const ClipPtr& background)
{
    return background->parent()->child("mainObj")->child("hit");
}

PaletteRules pizzaRules()
{
    using enum ItemKind;
    // Held by shared pointer because the functions that capture it are copied and outlive this
    // call; a captured value would give each its own state.
    const auto making = std::make_shared<Making>();
    return {
        .categories = {{Sticker}, {Sticker}, {Sticker}, {Tap}, {Tap}},
        .scenes = 3,
        .stickerHeight = [](int group) { return group == 3 ? 0.0 : 0.09; },
        .placeScene =
            [](const ClipPtr& pizza, double paletteWidth, double panelsWidth) {
                // Frame 1 of both clips matches the starting base and sauce in Making.
                pizza->gotoAndStop(1);
                pizza->child("shape_1")->gotoAndStop(1);
                // A 2000 by 1000 screen gives 2.0 and counts as wide; 1920 by 1080 gives about
                // 1.78 and does not.
                const bool wide = Global::width() / Global::height() > 1.8;
                Utilities::layOut(
                    pizza, wide ? 0.7 : 0.6,
                    {(Global::width() - (paletteWidth + panelsWidth)) / 2, (wide ? 0.5 : 0.55) * Global::height()});
            },
        .placeCamera = [](const ClipPtr& camera) { Utilities::layOut(camera, 0.1, Global::at(0.02, 0.98)); },
        .cameraDelay = 0ms,
        .banner = PhotoOptions::Banner::HiddenUntilSaved,
        .asksForBanner = true,
        .paletteHeight = 1.01,
        .panelsHeight = 0.9,
        .stickerGroups = 3,
        .itemsInGroup = 6,
        .stays = [](const Node& copy, int, const ClipPtr& background) { return copy.hitTestObject(*hit(background)); },
        .staysMoved = [](const Node& copy, int,
                         const ClipPtr& background) { return copy.hitTestObject(*hit(background)); },
        .onOpen =
            [](int category, const ClipPtr& background) {
                // The sauces shown are those of the base chosen.
                if (category == Sauce)
                    background->parent()
                        ->child("shpContainer")
                        ->child("o4")
                        ->gotoAndStop(background->parent()->child("mainObj")->currentFrame());
            },
        .column = "",
        // First the base, then the sauce, then the toppings, with no way back.
        .takesTaps =
            [making](int button, int) {
                // The buttons that answer go from 5 alone, to 4 alone, to 1, 2 and 3.
                if (!making->baseChosen)
                    return button == Base;
                if (!making->sauceChosen)
                    return button == Sauce;
                return button != Base && button != Sauce;
            },
        .onChoose =
            [making](int category, const ClipPtr& palette) {
                if (category == Base)
                    making->baseChosen = true;
                else if (category == Sauce)
                    making->sauceChosen = true;
                if (category == Base || category == Sauce)
                    setMarked(*palette->child("o" + std::to_string(category)), true);
            },
        .onTapItem =
            [making](int category, int item, const ClipPtr& pizza) {
                if (category == Base) {
                    making->base = item;
                    pizza->gotoAndStop(item);
                    // Each base has its own sauce clip, so a new base must be given the sauce
                    // already chosen.
                    if (const ClipPtr sauce = pizza->find("shape_" + std::to_string(item)))
                        sauce->gotoAndStop(making->sauce);
                } else if (const ClipPtr sauce = pizza->find("shape_" + std::to_string(making->base))) {
                    making->sauce = item;
                    sauce->gotoAndStop(item);
                }
            },
        .panelsStop = 1,
        .itemScale = 0.8,
        .firstHintButton = "o5",
        .dragHintItem = "_1",
        .tapHints = false,
        .copiesOfItem = 8,
        .stickerGrip = {90, 90},
        .shortPress = 0ms,
        .fallDepth = 1.5,
        .onTake =
            [making](const ClipPtr& copy, int group, int item) {
                if (!hasLooks(group, item))
                    return;
                // The step comes before the frame is set, so with three frames the first copies
                // show 2, 3, 1. The count is shared, so a topping with fewer frames may wrap
                // early.
                if (++making->look > copy->totalFrames())
                    making->look = 1;
                copy->gotoAndStop(making->look);
            },
    };
}

} // namespace

PizzaDecoration::PizzaDecoration(Stage& stage) : PaletteGame(stage, pizzaRules()) {}

} // namespace pipkinvale::decoration
