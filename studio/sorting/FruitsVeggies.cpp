// Fruits into the fruit basket, vegetables into the vegetable crate.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr double objectSize = 170;
constexpr double slotSize = 150;
constexpr int slotsPerBasket = 5;
constexpr int objectsInTray = 9;

std::vector<Piece> picturesOf(const std::vector<Thing>& things, double size)
{
    std::vector<Piece> pictures;
    for (const Thing& thing : things)
        pictures.push_back(picture(thing.picture, size));
    return pictures;
}

/// One frame for each thing of the kind, labelled with its name.
Clip variants(const std::vector<Thing>& things, double size)
{
    Clip clip = Clip::ofFrames(picturesOf(things, size));
    for (std::size_t i = 0; i < things.size(); ++i)
        clip.label(int(i) + 1, things[i].label);
    return clip;
}

Art wickerBasket()
{
    return picture("basket", 420).standing();
}

Art vegetableCrate()
{
    constexpr double width = 400, height = 250;
    Art crate = fill(box({-width / 2, -height, width, height}, 26), shade(wood, 0.12));
    for (int slat = 0; slat < 3; ++slat) {
        const double top = -height + 18 + slat * 78;
        crate += fill(box({-width / 2 + 14, top, width - 28, 62}, 14), wood);
        crate += fill(box({-width / 2 + 14, top + 50, width - 28, 12}, 6), shade(wood, 0.25));
    }
    return crate;
}

/// A round label on the front of a basket, with two of the things that belong in it.
Art badge(const std::vector<Thing>& things, Color rim)
{
    return fill(circle({}, 82), rim) + fill(circle({}, 70), cream) + picture(things[0].picture, 86).at(-26, 4) +
           picture(things[1].picture, 86).at(28, 8);
}

Clip basket()
{
    struct Kind {
        std::vector<Thing> things;
        Art body;
        Color rim;
        double rimY;
    };
    const std::vector<Kind> kinds{{fruits(), wickerBasket(), red, -wickerBasket().bounds().height * 0.62},
                                  {vegetables(), vegetableCrate(), green, -vegetableCrate().bounds().height}};
    Clip clip(int(kinds.size()));
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int frame = int(k) + 1;
        const Kind& kind = kinds[k];
        clip.add(widgets::groundShadow(kind.body.bounds().width * 0.9)).onFrame(frame);
        for (int slot = 1; slot <= slotsPerBasket; ++slot) {
            const double across = (slot - 3) * 62.0;
            const double up = (slot % 2 ? 36 : 64);
            clip.add("correct" + std::to_string(slot), variants(kind.things, slotSize))
                .at(across, kind.rimY - up + 60)
                .onFrame(frame)
                .hidden();
        }
        clip.add(kind.body).onFrame(frame);
        clip.add(badge(kind.things, kind.rim)).at(0, kind.rimY * 0.45).onFrame(frame);
    }
    return clip;
}

Clip object()
{
    Clip clip(2);
    int frame = 1;
    for (const std::vector<Thing>& things : {fruits(), vegetables()}) {
        clip.add(widgets::groundShadow(objectSize * 0.7)).at(0, objectSize * 0.47).onFrame(frame);
        clip.add("ob", variants(things, objectSize)).onFrame(frame);
        ++frame;
    }
    return clip;
}

Art shelf(double width)
{
    return fill(box({-width / 2, 0, width, 30}, 12), wood) +
           fill(box({-width / 2, 22, width, 10}, 5), shade(wood, 0.3));
}

Art rope(Point from, Point to)
{
    return stroke(polyline({from, to}), shade(wood, 0.45), 8) + fill(circle(to, 9), shade(wood, 0.45));
}

/// The bough of a tree that leans in over the top edge, leafy, and too long to end on any screen.
Art bough()
{
    Art art = fill(box({-1900, 24, 3800, 44}, 22), shade(wood, 0.4));
    for (int i = -8; i <= 8; ++i) {
        const double x = i * 230.0, lift = (i % 2 ? 16 : 0);
        art += fill(circle({x - 60, 26 - lift}, 58), green) + fill(circle({x + 50, 18 + lift}, 66), green) +
               fill(circle({x + 10, 62}, 34), shade(green, 0.12)) +
               fill(circle({x - 80, 8 - lift}, 14), tint(green, 0.3));
    }
    return art;
}

/// Two shelves, of five and of four: the upper hangs on ropes from a bough over the top edge, and the lower from
/// the upper. The shelves are one more child of the tray, which makes the ten from which a round takes some.
Clip tray()
{
    constexpr double top = 100, upper = top + 198, lower = top + 408;
    Clip clip;
    clip.add(bough() + rope({-640, 60}, {-640, upper}) + rope({640, 60}, {640, upper}) +
             rope({-520, upper + 30}, {-520, lower}) + rope({520, upper + 30}, {520, lower}) +
             shelf(1320).at(0, upper) + shelf(1080).at(0, lower));
    for (int i = 0; i < objectsInTray; ++i) {
        const int row = i < 5 ? 0 : 1, column = row ? i - 5 : i;
        const double across = row ? (column - 1.5) * 250 : (column - 2) * 250.0;
        clip.add("o" + std::to_string(i + 1), object()).at(across, top + 105 + row * 210.0);
    }
    return clip;
}

Clip backgrounds()
{
    Clip clip(3);
    clip.add(aboutMiddle(scenery::orchard(1))).onFrame(1);
    clip.add(aboutMiddle(scenery::farm(0))).onFrame(2);
    clip.add(aboutMiddle(scenery::garden(2))).onFrame(3);
    return clip.stopAt(1);
}

Clip game()
{
    Clip clip;
    clip.add("bg", backgrounds());
    clip.add("basket1", basket()).stopped();
    clip.add("basket2", basket()).stopped();
    clip.add("mc", tray());
    addRoundPieces(clip);
    return clip;
}

void cook(Studio& studio)
{
    Clip clip = game();
    addMusic(studio, clip, std::string(sortByCategory) + "Music/bg1.mp3",
             music::backing(Tune::Orchard, Instrument::Xylophone, 2));
    studio.clip(std::string(sortByCategory) + "SWF/SortByCategory_FruitsVeggies", clip);
}

const Recipe recipe{"SortByCategory_FruitsVeggies", cook};
const Cover cover{"SortbyCategory_games", "SortByCategory_FruitsVeggies", [] {
                      return wickerBasket().height(200).at(-70, 90) + vegetableCrate().height(140).at(90, 90) +
                             picture("red-apple", 90).at(-80, -60) + picture("carrot", 100).at(90, -70);
                  }};

} // namespace
} // namespace studio::sorting
