/*
 * Defines the house game purely as a set of rules handed to PaletteGame, which supplies the play.
 */
#include "GamesAS/decoration/HouseBuilder.h"

#include "shell/shared/Game.h"

namespace pipkinvale::decoration {
namespace {

PaletteRules houseRules()
{
    using enum ItemKind;
    return {
        .categories = {{Sticker}, {Sticker}, {Sticker, true}, {Tap, true}, {Tap}, {Slot, true}, {Tap, true}},
        .scenes = 3,
        .stickerHeight = [](int group) { return group == 3 ? 0.5 : 0.2; },
        .placeScene =
            [](const ClipPtr& house, double paletteWidth, double panelsWidth) {
                // A screen of 1920 by 1080 is 1.78 and not wide, while 2400 by 1080 is 2.22 and
                // gets the larger, higher house.
                const bool wide = Global::width() / Global::height() > 1.8;
                Utilities::layOut(
                    house, wide ? 0.7 : 0.6,
                    {(Global::width() - (paletteWidth + panelsWidth)) / 2, (wide ? 0.6 : 0.65) * Global::height()});
            },
        .placeCamera =
            [](const ClipPtr& camera) {
                const NodePtr back = mainScript().homeButton();
                // Leaves room for the back button, or starts at the edge if there is none.
                const double left = back ? 1.5 * back->width() : 0.0;
                Utilities::placeOnStage(camera, {left, 1.3 * camera->height()});
            },
    };
}

} // namespace

HouseBuilder::HouseBuilder(Stage& stage) : PaletteGame(stage, houseRules()) {}

} // namespace pipkinvale::decoration
