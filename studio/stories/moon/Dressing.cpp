#include "studio/kit/Kit.h"
#include "studio/stories/moon/Chapters.h"
#include "studio/stories/moon/Space.h"

namespace studio::stories::moon {
namespace {

using namespace palette;

constexpr double monsterScale = 0.95;

/// Both pieces of a kind look alike, as either fits either monster.
Color colorOf(const std::string& kind)
{
    return kind == "cap" ? teal : kind == "jacket" ? white : kind == "shoes" ? purple : orange;
}

Art cap(Color color)
{
    return cast::woollyHat(color);
}

/// A padded space jacket over the belly: a collar, a zip down the middle, a star badge and a darker hem.
Art jacket(const cast::Anatomy& body, Color color)
{
    const double width = 0.88 * body.body.width, height = 0.4 * body.body.height;
    const Rect shape{-width / 2, -height / 2, width, height};
    const Path coat = box(shape, 60);
    const Art collar =
        fill(polygon({{-70, -height / 2 - 6}, {0, -height / 2 + 44}, {-8, -height / 2 - 6}}, 8), tint(blue, 0.6)) +
        fill(polygon({{70, -height / 2 - 6}, {0, -height / 2 + 44}, {8, -height / 2 - 6}}, 8), tint(blue, 0.6));
    return fill(coat, color) + fill(intersect(coat, box({shape.x, height / 2 - 26, width, 26})), shade(color, 0.12)) +
           fill(box({-7, -height / 2 + 30, 14, height - 56}, 7), shade(color, 0.18)) + collar +
           fill(ellipse({-width / 4, -height / 6}, 26, 10), shade(color, 0.08)) +
           widgets::goldStar(64).at(width / 4, -height / 8);
}

Art shoes(const cast::Anatomy& body, Color color)
{
    const double apart = 0.28 * body.body.width;
    const Art boot = fill(box({-55, -40, 110, 70}, 30), color) + fill(box({-60, 18, 120, 18}, 9), shade(color, 0.3));
    return boot.at(-apart, 0) + boot.at(apart, 0);
}

Art glove(Color color)
{
    return fill(circle({}, 34), color) + fill(circle({22, -24}, 14), color) + stroke(circle({}, 34), shade(color), 6);
}

Art gloves(const cast::Anatomy& body, Color color)
{
    const Point between = (body.rightHand - body.leftHand) / 2;
    return glove(color).at(-between.x, -between.y) + glove(color).flipped().at(between);
}

/// Where each worn piece sits on the monster.
Point placeOf(const cast::Anatomy& body, const std::string& kind)
{
    if (kind == "cap")
        return body.headTop + Point{0, 10};
    if (kind == "jacket")
        return body.belly + Point{0, 0.05 * body.body.height};
    if (kind == "shoes")
        return {body.body.centre().x, body.body.y + body.body.height};
    return (body.leftHand + body.rightHand) / 2;
}

Art piece(const cast::Anatomy& body, const std::string& kind, Color color)
{
    if (kind == "cap")
        return cap(color);
    if (kind == "jacket")
        return jacket(body, color);
    if (kind == "shoes")
        return shoes(body, color);
    return gloves(body, color);
}

constexpr const char* kinds[] = {"jacket", "shoes", "gloves", "cap"};

Clip monster(cast::Member member)
{
    const cast::Anatomy body = cast::anatomy(member);
    Clip clip;
    clip.add(cast::portrait(member, {.mouth = cast::Mouth::Grin}));
    for (const char* kind : kinds)
        clip.add(kind, piece(body, kind, colorOf(kind))).at(placeOf(body, kind));
    return clip;
}

/// With a gap between one shelf and the next in a column.
constexpr double shelfRadius = 90;
/// The two columns of shelves stand within a 4:3 screen, and clear of the buttons in its corners.
constexpr double shelvesAt = 560;
constexpr double shelfGap = 207;

/// About its middle.
Art centredPiece(const std::string& kind)
{
    const Art look = piece(cast::anatomy(plum), kind, colorOf(kind));
    const Rect box = look.bounds();
    return look.at(-box.centre().x, -box.centre().y);
}

/// The piece on its round shelf, within the shelf. A pair of gloves lies side by side there.
Art onShelf(const std::string& kind)
{
    const Art look = kind == "gloves" ? glove(colorOf(kind)).at(-45, 0) + glove(colorOf(kind)).flipped().at(45, 0)
                                      : centredPiece(kind);
    const Rect box = look.bounds();
    const double fit = std::min(0.8, 1.7 * shelfRadius / std::max(box.width, box.height));
    // A round shelf like a button: a white rim, and a darker lip below.
    const Art shelf = fill(circle({0, 10}, shelfRadius), tint(blue, 0.45)) + fill(circle({}, shelfRadius), white) +
                      fill(circle({}, shelfRadius - 9), tint(blue, 0.75));
    return shelf + look.scaled(fit);
}

/// Frame 1 on its shelf, frame 2 held up.
Clip toCarry(const std::string& kind)
{
    Clip clip(2);
    clip.add(onShelf(kind)).onFrame(1);
    clip.add(centredPiece(kind)).onFrame(2);
    clip.add(touchArea(circle({}, shelfRadius + 5)));
    return clip.stopAt(1);
}

Cartoon dressingGame()
{
    Cartoon play(scenery::space(2));
    play.add("monster1", monster(plum)).at(-220, 300).scaled(monsterScale);
    play.add("monster2", monster(mango)).at(240, 300).scaled(monsterScale);
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 4; ++row) {
            const int index = column * 4 + row;
            const std::string kind = kinds[(index / 2 + 3) % 4];
            const int number = index % 2 + 1;
            play.add("drag_" + kind + std::to_string(number), toCarry(kind))
                .at(column == 0 ? -shelvesAt : shelvesAt, -310 + shelfGap * row);
        }
    play.add("dragHand", widgets::stillHand());
    play.hear(6, voice("Dress them for space!"));
    return play;
}

} // namespace

Art spaceClothes()
{
    return onShelf("cap").scaled(1.1).at(-115, 0) + onShelf("jacket").scaled(1.1).at(115, 0);
}

void writeDressing(Storybook& book)
{
    book.game("dressup", dressingGame()).with("confity", confetti());
}

} // namespace studio::stories::moon
