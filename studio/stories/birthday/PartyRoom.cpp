/*
 * Furnishes Rosie's room, both for the story and for the game in which it is decorated. propOf()
 * is the one source of each decoration's drawing, place and idle movement. partyRoom() sets the
 * props out directly, while decoratingGame() turns them into targets, board icons and drag copies.
 * Since both use the same places, a decoration ends up in the game where the story shows it.
 */
#include "studio/stories/birthday/PartyRoom.h"

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Patterns.h"
#include "studio/stories/birthday/Furniture.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;
using enum Decoration;

// Follows the enum's order, and is also the order in which partyRoom() adds the props. The game
// takes its names and slots from the enum's values, so a new decoration must be added to both, and
// to propOf().
constexpr Decoration decorations[] = {Balloons, Banner, Pinata, Table, Parcels};
constexpr Color wall = tint(yellow, 0.72);

Clip walls()
{
    const Art portrait = cast::portrait(cast::Rosie, {.mouth = cast::Mouth::Grin});
    const Art furniture = scenery::curtainedWindow(tint(purple, 0.45)).scaled(0.72).at(1340, 462) +
                          scenery::framed(picture("tulip"), green).at(450, 330) +
                          scenery::framed(picture("rainbow"), blue).at(200, 420) +
                          scenery::pottedPlant().scaled(1.3).at(250, 860) +
                          scenery::framed(portrait, pink).at(2140, 330) + scenery::shelf(320).at(2330, 600) +
                          scenery::books().at(2330, 600) + scenery::pottedPlant(blue).scaled(1.2).at(2200, 860);
    Clip room;
    room.add(fill(box(scenery::frame), wall) + fill(scenery::wallpaper(scenery::Pattern::Dots), white.withAlpha(0.45)) +
             fill(box({0, 640, 2560, 160}), tint(teal, 0.68)) +
             repeated(fill(box({20, 672, 120, 80}, 14), tint(teal, 0.78)), 16, {160, 0}) +
             fill(box({0, 800, 2560, 280}), tint(wood, 0.35)) +
             repeated(fill(box({0, 860, 2560, 5}), tint(wood, 0.1)), 3, {0, 76}) +
             fill(box({0, 628, 2560, 18}).append(box({0, 776, 2560, 28})), white) +
             scenery::rug(tint(purple, 0.5), 1100).at(1300, 940) + furniture.tinted(white, 0.2));
    return room.pinBounds(scenery::frame);
}

/// Tied to the origin.
Art balloons()
{
    // Strings and balloons are collected apart so that no string crosses in front of a balloon.
    // The star goes last and covers the knot.
    Art strings, bunch;
    // Each point takes the next of three colours, so a fourth balloon needs a fourth colour in the
    // array.
    for (int color = 0; const Point top : {Point{0, -520}, {-72, -400}, {74, -380}}) {
        strings += stroke(Path().moveTo({0, -20}).quadTo({0, -160}, top + Point{0, 150}), shade(wall, 0.4), 5);
        bunch += widgets::balloon(std::array{red, blue, green}[std::size_t(color++)]).scaled(0.9).at(top);
    }
    return strings + bunch + fill(star({0, -28}, 44, 24, 5, 6), orange);
}

Art banner()
{
    Art art = stroke(svg("M-340 -40 Q0 90 340 -40"), purple, 9) + withMirrorImage(fill(circle({340, -40}, 15), purple));
    // The index runs from -2 to 2, one step per letter, and picks the colour as well. It must stay
    // in step with both the five letters and the five colours.
    for (int i = -2; const char letter : std::string("PARTY")) {
        const Color color = std::array{red, orange, green, blue, pink}[std::size_t(i + 2)];
        const Art flag = fill(polygon({{-60, 0}, {60, 0}, {60, 116}, {0, 170}, {-60, 116}}, 10), color) +
                         lettering({letter}, 108, white).at(0, 70);
        // The flags follow the sagging string: the square lowers the height evenly to both sides,
        // giving 22 in the middle, 12.8 beside it and -14.8 at the ends. They lean with it too,
        // from 16 degrees for the first to -16 for the last.
        art += flag.rotated(-8 * i).at(128 * i, 22 - 9.2 * i * i);
        ++i;
    }
    return art;
}

/// Hangs from the origin.
Art pinata()
{
    return stroke(polyline({{}, {0, 350}}), brown, 7) + picture("piata", 280).at(0, 330);
}

Art partyTable(bool withCupcakes)
{
    const Art cupcake = picture("cupcake", 120).standing();
    Art art = table(pink);
    if (withCupcakes)
        art += (recolouredTwin(cupcake, teal).at(-150, 0) + cupcake.scaled(1.25) +
                recolouredTwin(cupcake, yellow).at(150, 0))
                   .at(0, 14 - tableHeight);
    return art;
}

Art parcels()
{
    const Art parcel = picture("wrapped-gift").standing();
    return recolouredTwin(parcel, purple).scaled(1.1).at(40, 0) + recolouredTwin(parcel, teal).scaled(0.66).at(-90, 8) +
           parcel.scaled(0.55).rotated(8).at(56, -190);
}

// The place is where the art's own origin goes, which may be a knot, a hook or the floor. An empty
// idling means that the prop keeps still.
struct Prop {
    Art art;
    Point place;
    Move idling;
};

Prop propOf(Decoration decoration, bool withCupcakes = true)
{
    switch (decoration) {
    // The balloons bob by whole pixels, and the pinata swings in twelve held steps, which are kept as pictures and
    // reused: decorations that turned or drifted by fractions on every beat were filled afresh, three large boxes
    // of them, while a party waits for a tap. The banner is pinned to the wall.
    case Balloons:
        return {balloons(), {-530, 330}, moves::rounded(moves::bob(3))};
    case Banner:
        return {banner(), {20, -440}};
    case Pinata:
        return {pinata(), {520, -540}, moves::stepped(moves::wobble(4), 12)};
    case Table:
        return {partyTable(withCupcakes), partyTablePlace};
    default:
        return {parcels(), {540, 330}};
    }
}

// Props without a movement stay plain art, and the others loop it over 72 frames.
Piece alive(const Prop& prop)
{
    return prop.idling ? Piece(waitingBeatOf(Clip::looping(prop.art, 72, prop.idling))) : Piece(prop.art);
}

/// Its ghost on frame 1, and the thing itself on frame 2. The origin is in the middle, where the hand points.
Clip placeFor(const Prop& prop)
{
    // The art is shifted by minus its middle, and decoratingGame() adds the same middle to the
    // place. The two cancel out, so the thing stands exactly where partyRoom() puts it, although
    // the target's origin is its centre.
    const Point middle = prop.art.bounds().centre();
    const Art ghost = rimmed(prop.art.tinted(Color::rgb(0xDDD2E2), 0.84), 7);
    Clip standing, arriving(20);
    standing.add(alive(prop)).at(-middle);
    // Grows from 0.7 to full size by frame 9. The sparkles last from frame 2 to 17, within the 20
    // frames, and the clip then rests on the last one while the prop inside goes on idling.
    arriving.add(standing).key(1, {.scale = 0.7}).key(9, {}, Ease::BackOut);
    sparkleAt(arriving, {}, 2, 320);
    return Clip::ofFrames({ghost.at(-middle), arriving.stopAt(20)});
}

} // namespace

Art decorationIcon(Decoration decoration, double width, double height)
{
    Art art = propOf(decoration).art;
    // Their long strings would leave them tiny.
    if (decoration == Pinata)
        art = picture("piata");
    // The cut at -220 keeps the balloons, whose origins are at -380 and higher, and drops the star
    // and the lower strings.
    if (decoration == Balloons)
        art = art.clippedTo(box({-200, -700, 400, 480}));
    return art.centred().fitted(width, height);
}

Cartoon bareRoom(int frames)
{
    return Cartoon(walls(), frames);
}

Cartoon partyRoom(int frames, bool withCupcakes)
{
    Cartoon room = bareRoom(frames);
    for (const Decoration decoration : decorations) {
        const Prop prop = propOf(decoration, withCupcakes);
        room.add(alive(prop)).at(prop.place);
    }
    return room;
}

Cartoon decoratingGame()
{
    Cartoon game = bareRoom();
    Clip panel;
    panel.add("board", widgets::slab(1190, 240, purple) + fill(box(Rect::around({0, -6}, 1160, 200), 30), cream))
        .at(0, 26);
    for (const Decoration decoration : decorations) {
        // Names count from 1: the balloons are "o1" on the board, "targeto1" in the room and
        // "drago1" for the copy.
        const std::string name = "o" + std::to_string(int(decoration) + 1);
        const Prop prop = propOf(decoration);
        game.add("target" + name, placeFor(prop)).at(prop.place + prop.art.bounds().centre());

        // Slots lie 226 apart around the middle one, from -452 to 452. With icons 216 wide the row
        // ends at 560, inside the cream field's 580.
        const Point slot{(int(decoration) - 2) * 226.0, 0};
        const Art icon = touchArea(box(Rect::around({}, 216, 170))) + decorationIcon(decoration, 216, 148);
        // The empty second frame lets an icon vanish from the board while its slot stays.
        panel.add(name, Clip::ofFrames({icon, Art()})).at(slot);
        // Starts on its empty second frame, so nothing shows until it is set to the first. It is
        // deaf, and is drawn larger than the icon on the board.
        panel.add("drag" + name, Clip::ofFrames({decorationIcon(decoration, 400, 280), Art()})).stopped(2).deaf();
    }
    game.play(Role(cast::Plum, {-335, 335}, {.hat = cast::partyHat()}, 0.68).does(Act::Clap));
    game.add("panel", panel).at(0, 452);
    return game.hear(1, voice("Put each thing in its place!"));
}

Clip starShower()
{
    constexpr int frames = 26;
    Clip clip = screenClip(frames);
    for (int i = 0; i < 14; ++i) {
        // Starts are spread over frames 1 to 7: the first four stars begin on 1, 4, 7 and 3. The
        // last to start has popped out by 7 + 16 = 23, so the 26 frames suffice; a later start or
        // a longer stay needs more.
        const int start = 1 + i * 3 % 7;
        clip.add(widgets::goldStar(56 + i % 3 * 18))
            .at((i - 6.5) * 128, -440 + i * 5 % 7 * 100)
            .move(start, start + 6, moves::popIn())
            .move(start, frames, moves::slide({}, {0, 90}, Ease::QuadIn))
            .move(start + 9, start + 16, moves::popOut())
            .deaf();
    }
    return clip;
}

} // namespace studio::stories::birthday
