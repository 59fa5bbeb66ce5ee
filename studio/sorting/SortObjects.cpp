// Objects onto the containers that belong to them: by size, or by the colour tag that a container wears. Each
// frame of the level clip is a level.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

/// The objects wait standing on a long shelf across the wall.
constexpr double shelfTop = -130;
constexpr double shelfWidth = 1260;
constexpr double containerRow = 250;
constexpr std::array<Color, 6> colours{red, orange, yellow, green, blue, purple};

/// A round tub seen from the front, its rim at the origin, with room for what it holds to sit in it.
Art tubFront(double width, Color color)
{
    const double height = width * 0.55;
    return fill(blob({{-width / 2, 0}, {width / 2, 0}, {width * 0.4, height}, {-width * 0.4, height}}), color) +
           fill(box(Rect::around({0, 0}, width + 24, 34), 17), shade(color, 0.18)) +
           fill(box(Rect::around({0, height * 0.45}, width * 0.5, 16), 8), tint(color, 0.45));
}

Art tubBack(double width, Color color)
{
    return fill(ellipse({0, 0}, width / 2 + 6, 26), shade(color, 0.35));
}

Clip sizeContainer(const std::string& pictureName, double size, Color color)
{
    const double width = size * 1.2;
    Clip clip(2);
    clip.add(widgets::groundShadow(width)).at(0, width * 0.56);
    clip.add(tubBack(width, color));
    clip.add(picture(pictureName, size).anchored(0.5, 0.8)).onFrame(2);
    clip.add(tubFront(width, color));
    clip.add("hitTarget", touchArea(box(Rect::around({0, 0}, width, width * 0.6)))).deaf();
    return clip.stopAt(1);
}

/// It stands on its feet at its origin, and rocks on them.
Clip sizeObject(const std::string& pictureName, double size, int turn)
{
    Clip clip = Clip::looping(picture(pictureName, size).standing(), 48, moves::wobble(3, 1, turn / 3.0));
    clip.add("hitTarget", touchArea(box(Rect::around({0, -size / 2}, size * 0.8, size * 0.8)))).deaf();
    return clip;
}

struct SizeLevel {
    std::string picture;
    Color tub;
    /// Where the big, the middle and the small one wait in the row of objects.
    std::array<int, 3> order;
};

void addSizeLevel(Clip& level, int frame, const SizeLevel& row)
{
    constexpr std::array<double, 3> sizes{300, 220, 150};
    constexpr std::array<double, 3> across{-460, 0, 430};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = "container" + std::to_string(i + 1);
        level.add(name, sizeContainer(row.picture, sizes[i], row.tub)).at(across[i], containerRow).onFrame(frame);
        level.add(name + "_t", sizeObject(row.picture, sizes[i], int(i)))
            .at(across[std::size_t(row.order[i])], shelfTop)
            .onFrame(frame);
    }
}

Clip colourContainer(const std::function<Art(Color)>& thing)
{
    Clip clip(2);
    std::vector<Piece> tags, held;
    for (Color colour : colours) {
        tags.push_back(widgets::paintBlob(colour).scaled(0.8));
        held.push_back(thing(colour).anchored(0.5, 0.85));
    }
    clip.add(widgets::groundShadow(300)).at(0, 170);
    clip.add(tubBack(280, cream));
    clip.add("rightContainer", Clip::ofFrames(held)).onFrame(2);
    clip.add(tubFront(280, cream));
    clip.add("tag", Clip::ofFrames(tags)).at(0, 80);
    clip.add("hitTarget", touchArea(box(Rect::around({0, 20}, 280, 200)))).deaf();
    return clip.stopAt(1);
}

Clip colourObject(const std::function<Art(Color)>& thing)
{
    std::vector<Piece> looks;
    for (Color colour : colours)
        looks.push_back(thing(colour).standing());
    Clip clip = Clip::ofFrames(looks);
    clip.add("hitTarget", touchArea(box(Rect::around({0, -95}, 180, 180)))).deaf();
    return clip;
}

void addColourLevel(Clip& level, int frame, int count, const std::function<Art(Color)>& thing)
{
    for (int i = 0; i < count; ++i) {
        const double across = (i - (count - 1) / 2.0) * (count > 3 ? 330 : 420);
        const std::string name = "container" + std::to_string(i + 1);
        level.add(name, colourContainer(thing)).at(across, containerRow).onFrame(frame);
        level.add(name + "_t", colourObject(thing)).at(across, shelfTop).onFrame(frame);
    }
}

Art shirt(Color colour)
{
    return recolouredTwin(picture("t-shirt", 190), colour);
}

Art balloon(Color colour)
{
    return widgets::balloon(colour).fitted(190, 190);
}

Art car(Color colour)
{
    return recolouredTwin(picture("automobile", 200), colour);
}

Clip game(bool bySize)
{
    const std::vector<SizeLevel> sizeLevels{
        {"teddy-bear", pink, {1, 2, 0}}, {"dog", teal, {2, 0, 1}}, {"baby-chick", orange, {1, 0, 2}}};
    const int frames = 3;
    Clip level = screenClip(bySize ? scenery::partyRoom(3) : scenery::room(2), frames);
    level.add(scenery::shelf(shelfWidth).at(0, shelfTop));
    for (int frame = 1; frame <= frames; ++frame) {
        if (bySize)
            addSizeLevel(level, frame, sizeLevels[std::size_t(frame - 1)]);
        else
            addColourLevel(level, frame, frame == 2 ? 4 : 3, frame == 1 ? shirt : frame == 2 ? balloon : car);
    }
    level.add("dragHand", widgets::stillHand()).hidden().deaf();
    level.stopAt(1);

    Clip clip;
    clip.add("mainAct", level);
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    const std::string music = std::string(sortingGames) + "Music/";
    nameMusic(clip, std::vector<std::string>{music + "bg 1.mp3", music + "bg 2.mp3"});
    return clip;
}

void cook(Studio& studio)
{
    studio.clip(std::string(sortingGames) + "SWF/SortObjects_Size", game(true));
    studio.clip(std::string(sortingGames) + "SWF/SortObjects_Colors", game(false));
}

const Recipe recipe{"SortObjects", cook};
const Cover bySize{"Sorting_games", "SortObjects_Size", [] {
                       return picture("teddy-bear", 190).at(-70, -10) + picture("teddy-bear", 130).at(60, 20) +
                              picture("teddy-bear", 80).at(140, 45);
                   }};
/// Two tubs, each marked with its colour, and a balloon and a car of those colours on their way in. The tubs are a
/// shade darker than in the game, so that they show on the cream of a card.
Art colourCover()
{
    const Color tub = shade(cream, 0.14);
    const auto tubOf = [tub](Color colour) {
        return widgets::groundShadow(300).at(0, 170) + tubBack(280, tub) + tubFront(280, tub) +
               widgets::paintBlob(colour).scaled(0.8).at(0, 80);
    };
    return tubOf(purple).at(-160, 0) + tubOf(red).at(160, 0) + balloon(purple).scaled(1.3).at(-160, -190) +
           car(red).at(170, -120);
}

const Cover byColour{"Sorting_games", "SortObjects_Colors", colourCover};

} // namespace
} // namespace studio::sorting
