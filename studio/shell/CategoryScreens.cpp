// A screen for each category of the catalogue: a place, a title sign and a card for each button.

#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Categories.h"

namespace studio::shell {
namespace {

using platform::Size;

constexpr double gap = 32;
constexpr double rim = 18;
constexpr double lip = 12;
constexpr int pressFrames = 8;
/// Each picture floats for this long, while those of the other turns rest.
constexpr int floatFrames = 72;
constexpr int floatTurns = 3;
/// All that moves on a category screen keeps this beat, so that every other frame changes nothing.
constexpr Beat beat{.rate = framesPerSecond, .frames = 2};
/// The shell stops the title on this frame.
constexpr int titleFrame = 15;

/// The shell puts the child's own picture into `container`, as wide as this clip.
Clip thumbnailFrame(const Rect& window)
{
    const Path region = box(Rect::around({}, window.width, window.height), 26);
    Clip frame;
    frame.add(touchArea(region));
    frame.add("container", Clip{});
    frame.confineTo(region);
    return frame;
}

Clip contentButton(const Category& category, int index, Size size)
{
    const Rect window{rim - size.width / 2, rim - size.height / 2, size.width - 2 * rim, size.height - 2 * rim - lip};
    const bool isPaper = category.look.showsSavedArtwork;
    const double margin = isPaper ? 24 : window.height * 0.16;
    const Art cover = Cover::of(category.key, category.buttons[std::size_t(index)])
                          .fitted(window.width - margin, window.height - margin)
                          .centred();
    Clip button(pressFrames);
    const auto press = [](Placement& part) { part.move(1, pressFrames, moves::press()); };
    press(button.add(widgets::slab(size.width, size.height, palette::nth(index * 5), 42) +
                     fill(box(window, 26), isPaper ? palette::white : palette::cream)));
    const Move bob = moves::rounded(moves::bobInTurn(isPaper ? 2 : 5, floatTurns, index));
    press(button.add(Clip::looping(cover, floatFrames * floatTurns, bob).onBeat(beat.frames)).at(window.centre()));
    if (isPaper)
        press(button.add("blankMc", thumbnailFrame(window)).at(window.centre()));
    return button;
}

struct Grid {
    int rows;
    Size card;
    /// Neighbours in the catalogue stay together: above each other in a strip, side by side elsewhere.
    bool fillsColumns = false;

    int columnsFor(const Category& category) const { return (int(category.buttons.size()) + rows - 1) / rows; }
    Size sizeFor(const Category& category) const
    {
        return {columnsFor(category) * (card.width + gap) - gap, rows * (card.height + gap) - gap};
    }
};

Clip cards(const Category& category, const Grid& grid, Point topLeft)
{
    const int count = int(category.buttons.size());
    const int columns = grid.columnsFor(category);
    Clip holder;
    for (int i = 0; i < count; ++i) {
        const int row = grid.fillsColumns ? i % grid.rows : i / columns;
        double column = grid.fillsColumns ? i / grid.rows : i % columns;
        if (!grid.fillsColumns)
            column += std::max(0, (row + 1) * columns - count) / 2.0;
        const Point corner{column * (grid.card.width + gap), row * (grid.card.height + gap)};
        holder.add(category.buttons[std::size_t(i)], contentButton(category, i, grid.card))
            .at(topLeft + corner + Point{grid.card.width, grid.card.height} / 2)
            .stopped()
            .solid();
    }
    return holder;
}

/// The shell scales it by its width on some screens and by its height on others, so it keeps the proportions of
/// `shape` however many cards it holds.
Clip centredHolder(const Category& category, const Grid& grid, Size shape)
{
    const Size size = grid.sizeFor(category);
    const double zoom = std::max({1.0, (size.width + gap) / shape.width, (size.height + gap) / shape.height});
    Clip holder = cards(category, grid, {-size.width / 2, -size.height / 2});
    holder.pinBounds(Rect::around({}, shape.width * zoom, shape.height * zoom));
    return holder;
}

/// The shell centres a strip that fits the screen. In a longer one, a card that peeps in shows that there is more.
Clip scrolledHolder(const Category& category)
{
    constexpr double narrowestScreen = 1360;
    const std::size_t count = category.buttons.size();
    const Grid grid = count <= 2 ? Grid{1, {560, 560}} : count == 3 ? Grid{1, {424, 470}} : Grid{2, {372, 320}, true};
    const Size size = grid.sizeFor(category);
    const bool fits = size.width < narrowestScreen;
    const double lead = fits ? 0 : 90;
    // The scroller's viewport is wider than the screen.
    const double tail = fits ? 0 : 190;
    Clip holder = cards(category, grid, {gap + lead, 500 - size.height / 2});
    holder.pinBounds({0, 0, lead + size.width + tail + 2 * gap, 1080});
    return holder;
}

Clip band(const Category& category)
{
    const Grid grid = category.buttons.size() <= 3 ? Grid{1, {540, 560}} : Grid{2, {400, 330}};
    return centredHolder(category, grid, {1760, 724});
}

void addHolders(Clip& root, const Category& category)
{
    switch (category.look.layout) {
    case Layout::Block: {
        // A lone card would sit in the upper of two rows; alone, it is one large card in the middle.
        const Grid grid = category.buttons.size() == 1 ? Grid{1, {560, 560}} : Grid{2, {346, 330}};
        root.add("mc", centredHolder(category, grid, {1530, 724}));
        break;
    }
    case Layout::Band:
        root.add("mc", band(category));
        break;
    case Layout::BandOrStrip:
        root.add("mc", band(category));
        root.add("mc2", scrolledHolder(category));
        break;
    case Layout::Line:
        root.add("mc", centredHolder(category, {1, {360, 420}}, {1960, 452}));
        break;
    case Layout::Strip:
        root.add("mc", scrolledHolder(category));
        break;
    }
}

Clip title(const CategoryLook& look)
{
    constexpr Point centre{0, 82};
    const auto pictureCount = double(look.signPictures.size());
    const double width = look.signPictures.empty() ? 780 : 120 * pictureCount + 80;
    const Art rope = fill(box({-6, 0, 12, 40}), palette::brown);
    Clip sign(titleFrame);
    sign.add(rope.at(-width * 0.35, 0) + rope.at(width * 0.35, 0) +
             widgets::slab(width, 124, look.color, 44).at(centre));

    if (look.signPictures.empty()) {
        Clip board;
        addCaption(board, "txt", Rect::around(centre - Point{0, 6}, width - 70, 112), legibleOn(look.color));
        sign.add("main", board);
        Clip holder;
        holder.add("mc", sign).stopped(titleFrame);
        return holder;
    }
    sign.add(fill(box(Rect::around(centre - Point{0, 5}, width - 24, 94), 34), palette::cream));
    for (int i = 0; const std::string& name : look.signPictures)
        sign.add(picture(name, 78)).at(centre + Point{120 * (i++ - (pictureCount - 1) / 2), -5});
    return sign;
}

/// The shell makes a backdrop as wide as the screen on most screens, and then scales it to the screen's height, keeping
/// that aspect. At this width a 16:9 screen squeezes it by a ninth and a 19.5:9 one widens it by an eighth, which the
/// cast takes in their stride; at this height it reaches past the sides of the lowest screen that stretches it.
constexpr Rect stretchedBounds{-1080, -270, 2160, 540};
constexpr double placeScale = stretchedBounds.height / wholeScreen.height;

Clip background(const Category& category, int index)
{
    const scenery::SunlessSky sunless;
    Clip place = category.look.place(0);
    place.onBeat(beat.frames);
    const double halfWidth = wholeScreen.width / 2 * placeScale, top = stretchedBounds.y;
    Clip clip;
    clip.add(place).at(-halfWidth, top).scaled(placeScale);
    // On each side the place goes on in its mirror image, which meets it without a seam.
    clip.add(place).at(-halfWidth, top).scaled(-placeScale, placeScale);
    clip.add(place).at(3 * halfWidth, top).scaled(-placeScale, placeScale);
    // The two take turns, so that only one of them is painted again while the other stands at ease.
    const auto inTurn = [](cast::Member member, cast::Act act, int turn) {
        return cast::actInTurn(beat, member, act, {.index = turn, .of = 2, .loop = 96});
    };
    clip.add(inTurn(cast::nth(index + 1), cast::Act::Wave, 0))
        .scaled(0.5 * placeScale)
        .at(Point{590, 515} * placeScale);
    clip.add(inTurn(cast::nth(index + 7), cast::Act::Sway, 1))
        .scaled(0.4 * placeScale)
        .at(Point{-600, 510} * placeScale);
    clip.pinBounds(stretchedBounds);
    return clip;
}

const Recipe recipe{"category screens", [](Studio& studio) {
                        for (int index = 0; const Category& category : shownCategories(studio)) {
                            Clip root;
                            root.add("bg", background(category, index++));
                            root.add("title", title(category.look)).deaf();
                            addHolders(root, category);
                            studio.clip("MainFla/SubSelectionScreens/" + category.key, root);
                        }
                    }};

} // namespace
} // namespace studio::shell
