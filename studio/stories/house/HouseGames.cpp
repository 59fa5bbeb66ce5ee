// The games about the house itself: choosing its parts, colouring it, and setting things around it.

#include "studio/kit/Kit.h"
#include "studio/stories/birthday/Furniture.h"
#include "studio/stories/house/Games.h"
#include "studio/stories/house/Site.h"

namespace studio::stories::house {
namespace {

using namespace palette;
using birthday::categoryButton;
using birthday::sidePanel;
using birthday::tickButton;
using birthday::tile;

constexpr double panelWidth = 190;
constexpr double rowSpacing = 172;
/// The tick's bottom edge, near the screen's.
constexpr double tickY = 520;

// Row 0 is the middle of the column and rows may be fractions, because an even number of tiles is
// centred on half rows: two tiles take rows -0.5 and 0.5, at y -86 and 86.
Point slot(double row)
{
    return {-panelWidth / 2 + 3, row * rowSpacing};
}

/// The camera is put away in these games, but the art has one, as every decoration game's has.
Clip camera()
{
    return birthday::pushButton(widgets::button(widgets::Glyph::Camera).height(128));
}

/// The columns of categories and of their options, each against the right edge.
struct Columns {
    // The category buttons are named "o1", "o2" and so on, and the tiles in `options` add their
    // own number, as in "o1_2".
    Clip panel;
    Clip options;
};

// Needs a row of choices for each icon, in the same order, since choices[category] is read without
// a check.
Columns columns(const std::vector<Art>& icons, const std::vector<std::vector<Art>>& choices, Color colour)
{
    Columns made;
    made.panel.add(sidePanel(panelWidth, 1066, colour));
    made.options.add(sidePanel(panelWidth, 920, tint(colour, 0.6)));
    // Centres the buttons about row 0: three icons give a middle of 1, so they take rows -1, 0 and
    // 1, at y -172, 0 and 172.
    const double middle = (double(icons.size()) - 1) / 2;
    for (std::size_t category = 0; category < icons.size(); ++category) {
        const std::string name = "o" + std::to_string(category + 1);
        made.panel.add(name, categoryButton(icons[category], purple)).at(slot(double(category) - middle));
        const auto& options = choices[category];
        // Five options give 2 here, so the tiles run from y -344 to 344 within the panel's 920.
        // Every category starts from the same centred column, so the tiles of different categories
        // lie over each other, and just one category's are meant to be seen at a time.
        const double first = (double(options.size()) - 1) / 2;
        for (std::size_t option = 0; option < options.size(); ++option)
            made.options.add(name + "_" + std::to_string(option + 1), tile(options[option], colour))
                .at(slot(double(option) - first));
    }
    return made;
}

// Choosing the roof, the door and the windows

std::vector<Art> looksOf(Art (*draw)(int), double width, double height)
{
    // Looks count from 1 but the vector from 0, so look 1 is at index 0 and gets the tile ending
    // in "_1".
    std::vector<Art> all;
    for (int look = 1; look <= looks; ++look)
        all.push_back(draw(look).fitted(width, height).centred());
    return all;
}

Cartoon partsGame()
{
    // The order of roof, door and windows sets the numbers in the names: a tile "o2_3" is a door,
    // and belongs to the "o2target" of the house below. Change the order here and there together.
    const std::vector<std::vector<Art>> choices{looksOf(roofLook, 130, 110), looksOf(doorLook, 80, 120),
                                                looksOf(windowsLook, 130, 90)};
    // The buttons show the first roof, the second door and the third windows, so there must be at
    // least three looks.
    Columns made = columns({choices[0][0], choices[1][1], choices[2][2]}, choices, orange);

    Cartoon game(frontGarden());
    game.play(worker(builder, {-610, ground}, 0.7).does(mirrored(wondering()), 60).does(Act::PointRight, 40));
    game.add("mainTarget", houseClip({.roof = "o1target", .door = "o2target", .windows = "o3target", .wall = ""}))
        .at(-100, 400);
    // The options are added before the categories, so they lie behind them, and stay hidden until
    // a category is chosen.
    game.add("subPanel", made.options).hidden();
    game.add("panel", made.panel).at(950, 0);
    game.add("rightSign", tickButton()).at(0, tickY);
    game.add("savebtn", camera()).at(-680, -440).hidden();
    game.add("tapHand", widgets::tappingHand()).hidden();
    return game.hear(1, voice("Choose a roof, a door and windows!"));
}

// Colouring

Clip stars()
{
    // Its first frame is one small twinkle, which the game sizes; the burst that follows is twenty times as large.
    constexpr int frames = 30;
    Clip clip(frames);
    clip.add(widgets::sparkle()).onFrame(1);
    // The burst lasts 28 frames and fills frames 2 to 29 exactly. Frame 30 is left empty, so the
    // clip ends with nothing on show.
    clip.add(widgets::starBurst(600, frames - 2)).during(2, frames - 1);
    clip.add(widgets::sparkles(520)).during(2, frames - 1);
    return clip;
}

Clip brushAndPot()
{
    Clip clip;
    clip.add(widgets::groundShadow(170).at(40, 214)).deaf();
    clip.add(widgets::paintPot(pink).at(40, 140)).deaf();
    clip.add(widgets::paintbrush(pink).rotated(-60).at(-30, 80)).deaf();
    return clip;
}

void writeColouringGame(Storybook& book)
{
    Cartoon garden(frontGarden(1));
    // Beside the house, within a 4:3 screen.
    garden.play(Role(painter, {580, ground}, {.hat = cast::cap(pink)}, 0.74)
                    .does(mirrored(cast::actingOf(Act::Wave)), 40)
                    .does(Act::Idle));
    garden.hear(1, voice("Rub the house to color it!"));
    book.game("overallView", garden);
    // All three houses have their origin in the middle, so the same position lays the coloured
    // ones exactly over the plain one.
    book.with("normalHouse", houseClip({.wall = ""}, false, Origin::Middle));
    book.with("coloringHouse", houseClip({}, true, Origin::Middle));
    book.with("coloringHouse2", houseClip({}, true, Origin::Middle));
    book.with("smallStars", stars());
    book.with("brush", brushAndPot(), {130, 600});
    book.with("draggingHand", widgets::draggingHand({-140, 0}, {140, 60}));
}

// Setting things around the house

std::vector<Art> pictures(std::initializer_list<const char*> names, double size)
{
    std::vector<Art> all;
    for (const char* name : names)
        all.push_back(picture(name, size));
    return all;
}

// icons[i] is the button for the row things[i]. The columns are counted by the icons and the
// copies in the garden by the things, so both need the same length and order.
struct Garden {
    std::vector<Art> icons;
    std::vector<std::vector<Art>> things;
};

Garden frontGardenThings()
{
    // The sizes are those of the things set down in the garden. The tiles in the panel are fitted
    // to 120 by 120 whatever is given here.
    return {{picture("tulip"), picture("dog"), picture("potted-plant")},
            {pictures({"tulip", "sunflower", "rose", "hibiscus", "blossom"}, 150),
             pictures({"cat", "dog", "rabbit", "duck", "hedgehog"}, 190),
             pictures({"potted-plant", "closed-mailbox-with-raised-flag", "bucket", "seedling", "rock"}, 180)}};
}

Garden backGardenThings()
{
    return {{picture("balloon"), picture("butterfly"), picture("mushroom")},
            {pictures({"balloon", "kite", "teddy-bear", "soccer-ball", "wrapped-gift"}, 170),
             pictures({"butterfly", "bird", "snail", "frog", "lady-beetle"}, 150),
             pictures({"mushroom", "herb", "cactus", "bouquet", "cherry-blossom"}, 160)}};
}

Clip thing(const Art& art)
{
    // The shadow follows the width of the art, so a thing 150 wide gets a shadow 120 wide. Shadow
    // and art are centred together, which puts the clip's origin in the middle of the pair and not
    // at its foot.
    const Art standing = art.standing();
    return Clip::holding((widgets::groundShadow(standing.bounds().width * 0.8) + standing).centred());
}

Clip dustbin()
{
    // Its origin is its bottom-left corner. The lid opens up to frame 14, waits, and shuts after it.
    constexpr int frames = 24;
    const Color bin = Color::rgb(0x4FAF6E);
    // The lid is a clip of its own with its origin in the middle of its lower edge, so it can move
    // and tilt while the bin stands still. At (120, -222) it covers x 20 to 220, a little more
    // than the bin's mouth from 30 to 210.
    Clip lid;
    lid.add(fill(box({-100, -24, 200, 24}, 12), shade(bin, 0.15)) + fill(box({-24, -44, 48, 24}, 10), shade(bin, 0.3)));
    Clip clip(frames);
    clip.add(widgets::groundShadow(220).at(120, -8));
    clip.add(fill(svg("M30 -220 H210 L190 -10 Q188 0 178 0 H62 Q52 0 50 -10z"), bin) +
             fill(box({60, -190, 14, 160}, 7), tint(bin, 0.3)) + fill(box({112, -190, 14, 160}, 7), tint(bin, 0.3)) +
             fill(box({164, -190, 14, 160}, 7), tint(bin, 0.3)));
    // The keys are offsets from this place, so an empty key means shut. At frame 14 the lid is at
    // (50, -302), and frame 15 repeats that key so that the shutting starts from the open
    // position.
    clip.add(lid)
        .at(120, -222)
        .key(1, {.y = 0})
        .key(14, {.x = -70, .y = -80, .rotation = -50}, Ease::BackOut)
        .key(15, {.x = -70, .y = -80, .rotation = -50})
        .key(frames, {}, Ease::BounceOut);
    return clip;
}

Cartoon gardenGame(int copies, bool behindTheHouse)
{
    const Garden garden = behindTheHouse ? backGardenThings() : frontGardenThings();
    std::vector<std::vector<Art>> options;
    // These smaller copies are for the tiles alone; `garden.things` keeps its full size for what
    // is set down.
    for (const auto& row : garden.things) {
        options.emplace_back();
        for (const Art& art : row)
            options.back().push_back(art.fitted(120, 120).centred());
    }
    Columns made = columns(garden.icons, options, behindTheHouse ? teal : green);

    Cartoon game(behindTheHouse ? backGarden() : frontGarden());
    if (behindTheHouse) {
        game.play(Role(gardener, {-590, ground}, {.hat = cast::strawHat()}, 0.72).does(Act::Sway));
        game.play(Role(painter, {-330, ground + 30}, {.hat = cast::partyHat()}, 0.68).does(Act::Cheer));
    } else {
        game.add("House", houseClip()).at(-110, 400).scaled(0.95);
        game.play(Role(gardener, {-600, ground}, {.hat = cast::strawHat()}, 0.7).does(Act::Wave, 40).does(Act::Idle));
    }
    game.add("subPanel", made.options).hidden();
    game.add("panel", made.panel).at(950, 0);
    game.add("rightSign", tickButton()).at(0, tickY);
    game.add("savebtn", camera()).at(-680, -440).hidden();
    // Everything that can be set down is made beforehand and hidden. The names add a copy number
    // to the tile's name, so the tile "o1_2" has "o1_2_1", "o1_2_2" and so on. Three rows of five
    // things make 45 clips with 3 copies, and 90 with 6.
    for (std::size_t category = 0; category < garden.things.size(); ++category)
        for (std::size_t option = 0; option < garden.things[category].size(); ++option) {
            const Clip copy = thing(garden.things[category][option]);
            for (int k = 1; k <= copies; ++k)
                game.add("o" + std::to_string(category + 1) + "_" + std::to_string(option + 1) + "_" +
                             std::to_string(k),
                         copy)
                    .hidden();
        }
    // Added after the things, so it lies in front of them.
    game.add("dustbin", dustbin()).hidden();
    game.add("tapHand", widgets::stillHand()).hidden();
    return game.hear(1, voice(behindTheHouse ? "Let's get ready for a party!" : "Make the garden pretty!"));
}

} // namespace

void writeHouseParts(Storybook& book)
{
    book.game("mainMovieClip", partsGame());
}

void writeColouring(Storybook& book)
{
    writeColouringGame(book);
}

void writeGarden(Storybook& book, int copies, bool behindTheHouse)
{
    book.game("mainMovieClip", gardenGame(copies, behindTheHouse));
}

} // namespace studio::stories::house
