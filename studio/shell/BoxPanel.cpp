// The category list as two rows of tiles.

#include "studio/kit/clip/Screen.h"
#include "studio/shell/Tiles.h"
#include "studio/shell/Valley.h"

namespace studio::shell {
namespace {

constexpr Rect card{-190, -190, 380, 380};
// Leaves 32 between neighbouring cards, which are 380 wide and high.
constexpr double pitch = 412;
constexpr Point firstSpot{260, 370};

Clip strip(const std::vector<Tile>& tiles)
{
    Clip clip(englishFrame);
    Point spot;
    for (int i = 0; const Tile& tile : tiles) {
        // Tiles fill a column of two before the next one starts: tile 5 goes to column 2, row 1,
        // at (1084, 782).
        spot = firstSpot + Point{double(i / 2), double(i % 2)} * pitch;
        Clip button;
        drawTile(button, tile, card);
        clip.add(tile.name, button).at(spot).solid();
        ++i;
    }
    // The last tile is always in the rightmost column, so adding firstSpot.x makes the right
    // margin equal the left one.
    clip.pinBounds({0, 0, spot.x + firstSpot.x, 1080});
    return clip;
}

const Recipe recipe{"box panel", [](Studio& studio) {
                        Clip root;
                        root.add("bg", screenClip(valley::whole(listBeat.frames)));
                        root.add("btns", strip(allTiles(studio))).stopped(englishFrame);
                        studio.clip("MainFla/BoxLayout_SelectionScreen_GP", root);
                    }};

} // namespace
} // namespace studio::shell
