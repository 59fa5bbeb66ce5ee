// Seven vehicles, each travelling through three places while the child catches what floats towards it.

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/stories/Storybook.h"

namespace studio::adventure {
namespace {

using namespace palette;

// Builds one clip for each of seven journeys, all from the same set of named children, so that the
// journeys differ in drawings and not in structure. The table in journeys() drives it all:
// journeyClip() turns an entry into background tiles, a vehicle with two looks, ten collectables,
// the catch bar and the effects, and cook() stores the result under the entry's key. The cover is
// drawn from the same table, and finds its entry by that key at the end of the button's name.
// Within a clip, what is added later lies on top, so the order of the add calls is part of each
// drawing.
constexpr Color glass = Color::rgb(0x9FE3FF);
constexpr Color steel = Color::rgb(0xC9CED8);
/// Enough tiles for the widest screen, and fewer than the items, which scroll at the same pace.
constexpr int tileCount = 3;
// Ten copies of one collectable, named star1 to star10, which wait out of the way until they are
// moved.
constexpr int itemCount = 10;
/// Eight catches fill it: 1 + 7 × 8 reaches the frame before the last.
constexpr int fillFrames = 57;
// The length of the badge's bounce in catchBar(), whose last key falls on this frame.
constexpr int barFrames = 8;

using Place = Clip (*)(int variant);

/// What stands where a place meets its mirror image, so that the fold does not show.
Art fold(Place place)
{
    using namespace scenery;
    // Places are told apart by comparing function pointers, so a new place gets the tree at the
    // end unless it has a case here. Space has no ground to stand anything on and leaves the fold
    // bare.
    if (place == space)
        return {};
    if (place == sea)
        return seaweed().standing().at(-40, 0) + coral().standing().at(50, 10);
    if (place == desert)
        return cactus().standing();
    // Both places share the pine; the second argument is true for snow alone.
    if (place == snow || place == night)
        return pine(Color::rgb(0x4FBF8B), place == snow).standing();
    if (place == beach)
        return palm().standing();
    return tree().standing();
}

/// Scenes that join themselves edge to edge: each place beside its mirror image, about the middle.
Clip tiles(const std::array<Place, 3>& places, const std::array<int, 3>& variants)
{
    // One look for each place, in the order of the table, so frame 1 is the journey's first place.
    std::vector<Piece> looks;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The scene runs to the right of the origin and its mirror image to the left, so both
        // outer edges of a tile show the same edge of the scene and neighbouring tiles join. The
        // fixed 540 below stands for the half height used here, and has to follow if the frame's
        // height changes.
        const Art still = places[i](variants[i]).still().at(0, -scenery::frame.height / 2);
        // The halves overlap a little, so that no hairline shows between them.
        looks.push_back(still.flipped().at(2, 0) + still + fold(places[i]).at(0, scenery::ground - 540));
    }
    return Clip::ofFrames(looks);
}

Art tyre(double radius)
{
    return fill(circle({}, radius), ink) + fill(circle({}, radius * 0.62), steel);
}

Art spokes(double radius)
{
    // Three bars through the centre, at 0, 60 and 120 degrees, read as six spokes.
    Art art;
    for (int spoke = 0; spoke < 3; ++spoke)
        art += fill(box(Rect::around({}, radius * 1.1, radius * 0.16), radius * 0.08), tint(ink, 0.35))
                   .rotated(spoke * 60);
    return art;
}

Art hub(double radius)
{
    // Goes on last, to cover the crossing of the spokes.
    return fill(circle({}, radius * 0.22), yellow);
}

Art wheelArt(double radius)
{
    // The still counterpart of wheel(), with the same layers in the same order, for wheels that
    // need not turn.
    return tyre(radius) + spokes(radius) + hub(radius);
}

/// Only the spokes turn: the round parts look the same at every angle, and are drawn from kept pixels.
Clip wheel(double radius)
{
    Clip clip(12);
    clip.add(tyre(radius));
    clip.add(spokes(radius)).loop(moves::spin());
    clip.add(hub(radius));
    return clip;
}

/// A monster's head and shoulders through a window.
Art driverIn(const Path& window, cast::Member member, Point face, double size)
{
    // The portrait is sized before it is anchored, so that a point three tenths down it lands on
    // `face`. It is larger than the window, and the clipping cuts off whatever reaches past the
    // edge.
    const Art driver = cast::portrait(member, {.leftArm = 40, .rightArm = 40, .mouth = cast::Mouth::Grin})
                           .height(size)
                           .anchored(0.5, 0.3)
                           .at(face);
    return fill(window, glass) + driver.clippedTo(window);
}

// One colouring of a vehicle and the monster that drives it. Every vehicle has two, which
// vehicle() puts on frames 1 and 2.
struct Looks {
    Color body;
    Color trim;
    cast::Member driver;
};

constexpr std::array<Looks, 2> truckLooks{{{emerald, orange, cast::Plum}, {blue, yellow, cast::Minty}}};

/// Stands with its top at the origin and faces right; 300 high.
Clip garbageTruck(const Looks& looks)
{
    Clip body;
    body.add(fill(box({-235, 205, 470, 42}, 16), tint(ink, 0.25)));
    body.add(fill(box({-232, 30, 300, 185}, 26), looks.body));
    body.add(fill(box({-232, 30, 300, 36}, 18), shade(looks.body, 0.12)));
    body.add(picture("recycling-symbol", 120).at(-82, 130));
    // Kept aside because the cab has to be painted first; it would otherwise cover the window and
    // the driver.
    const Path window = box({120, 78, 86, 70}, 16);
    body.add(fill(box({78, 56, 150, 160}, 28), looks.trim));
    body.add(driverIn(window, looks.driver, {163, 100}, 150));
    body.add(fill(box({212, 170, 22, 20}, 6), yellow));
    // The wheels reach 250 + 48 = 298, which gives the truck its height.
    body.add("wheel1", wheel(48)).at(-140, 250);
    body.add("wheel2", wheel(48)).at(140, 250);
    return body;
}

constexpr std::array<Looks, 2> trainLooks{{{red, yellow, cast::Mango}, {purple, teal, cast::Berry}}};

/// Its origin is at the right end, a little below the middle; it faces right.
Clip train(const Looks& looks)
{
    Clip body;
    // The puff starts at the middle of the chimney and drifts up and back. It is added before the
    // chimney, which hides its lowest part: the puff reaches down to -140 + 34 = -106, and the
    // chimney's top is at -118.
    body.add(Clip::looping(fill(circle({}, 34), white.withAlpha(0.85)) +
                               fill(circle({26, -20}, 26), white.withAlpha(0.8)),
                           24, moves::recurring(moves::slide({0, 0}, {-60, -90}))))
        .at(-126, -140);
    body.add(fill(box({-150, -118, 48, 70}, 10), ink));
    body.add(fill(box({-400, -108, 110, 210}, 20), looks.trim));
    body.add(driverIn(box({-382, -88, 74, 70}, 14), looks.driver, {-345, -66}, 140));
    body.add(fill(box({-300, -60, 280, 150}, 50), looks.body));
    body.add(fill(box({-300, -8, 280, 20}), shade(looks.body, 0.15)));
    body.add(fill(circle({-24, 15}, 22), yellow));
    body.add(fill(polygon({{-20, 80}, {30, 132}, {-20, 132}}), tint(ink, 0.4)));
    body.add(fill(box({-410, 90, 420, 30}, 12), tint(ink, 0.25)));
    body.add("wheel1", wheel(56)).at(-330, 120);
    body.add("wheel2", wheel(56)).at(-160, 120);
    // The small front wheel is a plain drawing without a name; the two large ones turn.
    body.add(wheelArt(34).at(-50, 135));
    return body;
}

constexpr std::array<Looks, 2> mowerLooks{{{red, yellow, cast::Sunny}, {orange, green, cast::Pickle}}};

/// Stands with its top at the origin, about 470 high; the monster rides it.
Clip lawnMower(const Looks& looks)
{
    Clip body;
    // The monster goes in first, so that the mower's body covers its lower part.
    body.add("monster", cast::act(looks.driver, cast::Act::Drive)).at(-30, 330).scaled(0.75);
    body.add(fill(box({-210, 300, 380, 110}, 40), looks.body));
    body.add(fill(box({-230, 330, 90, 70}, 20), shade(looks.body, 0.15)));
    body.add(fill(box({-90, 290, 200, 22}, 11), looks.trim));
    body.add(stroke(polyline({{90, 300}, {130, 230}}), ink, 14));
    body.add(fill(ellipse({134, 226}, 34, 12), ink));
    // The wheels differ in size but share one ground line: 420 + 46 and 432 + 34 are both 466.
    body.add(wheelArt(46).at(-140, 420));
    body.add(wheelArt(34).at(120, 432));
    return body;
}

constexpr std::array<Looks, 2> boardLooks{{{purple, yellow, cast::Rosie}, {teal, pink, cast::Spike}}};

/// Stands with its top at the origin, about 380 high; the rider and the board sway together.
Clip skateboard(const Looks& looks)
{
    // Rider and board are gathered in a clip of their own, so that a single wobble around it moves
    // them as one.
    Clip rider;
    rider.add(cast::portrait(looks.driver, {.leftArm = 110, .rightArm = 95, .mouth = cast::Mouth::Grin, .lean = 6})
                  .height(320)
                  .standing()
                  .at(0, 325));
    // The deck's top is at 318 and the rider stands at 325, so the deck, drawn later, hides the
    // bottom 7 units of the feet.
    rider.add(fill(box({-170, 318, 340, 30}, 15), looks.body));
    rider.add(fill(box({-150, 326, 300, 8}, 4), looks.trim));
    rider.add(wheelArt(20).at(-110, 360) + wheelArt(20).at(110, 360));
    Clip swaying(24);
    swaying.add(Piece(rider)).loop(moves::wobble(4));
    return swaying;
}

constexpr std::array<Looks, 2> subLooks{{{yellow, orange, cast::Frosty}, {orange, red, cast::Cherry}}};

/// About its middle; faces right.
Clip submarine(const Looks& looks)
{
    Clip body;
    // The two blades look alike after half a turn, so half a turn per loop is enough for the loop
    // to close without a jump. The hull's rear tip lies at -250, the propeller's centre, and
    // covers its inner part.
    body.add(Clip::looping(fill(ellipse({0, -30}, 14, 34), looks.trim) + fill(ellipse({0, 30}, 14, 34), looks.trim), 8,
                           moves::spin(0.5)))
        .at(-250, 10);
    body.add(fill(box({-70, -150, 130, 90}, 30), shade(looks.body, 0.1)));
    body.add(stroke(polyline({{20, -150}, {20, -200}, {60, -200}}), tint(ink, 0.4), 14));
    body.add(fill(ellipse({0, 10}, 250, 110), looks.body));
    body.add(driverIn(circle({70, 0}, 52), looks.driver, {70, 10}, 120));
    // The ring is stroked over the edge where the driver was clipped, and so has to come after it.
    body.add(stroke(arc({70, 0}, 52, 0, 360), steel, 12));
    body.add(fill(circle({-80, 10}, 26), glass) + fill(circle({-160, 10}, 22), glass));
    // The bubble rises from the tower, from (-60, -140) to (-100, -300), falling behind as the
    // submarine heads right.
    body.add(Clip::looping(fill(circle({}, 12), white.withAlpha(0.7)), 30,
                           moves::recurring(moves::slide({0, 0}, {-40, -160}))))
        .at(-60, -140);
    return body;
}

constexpr std::array<Looks, 2> rocketLooks{{{red, yellow, cast::Berry}, {blue, orange, cast::Pixie}}};

/// About its middle, flying right.
Clip rocketShip(const Looks& looks)
{
    Clip body;
    // The flame reaches forward to -250 + 90 = -160 and the hull starts at -190, so the hull,
    // drawn later, hides the flame's root even while it pulses.
    body.add(Clip::looping(fill(ellipse({}, 90, 34), looks.trim) + fill(ellipse({20, 0}, 54, 18), yellow), 6,
                           moves::pulse(0.12)))
        .at(-250, 0);
    body.add(fill(polygon({{-160, -40}, {-230, -120}, {-90, -50}}, 10), looks.body));
    body.add(fill(polygon({{-160, 40}, {-230, 120}, {-90, 50}}, 10), looks.body));
    body.add(fill(svg("M-190 -62 C40 -80 170 -50 240 0 C170 50 40 80 -190 62 z"), white));
    body.add(fill(svg("M150 -36 C200 -20 225 -8 240 0 C225 8 200 20 150 36 z"), looks.body));
    body.add(driverIn(circle({40, 0}, 44), looks.driver, {40, 10}, 110));
    body.add(stroke(arc({40, 0}, 44, 0, 360), steel, 12));
    // This band covers the hull's flat rear edge and has the same height, from -62 to 62.
    body.add(fill(box({-196, -62, 24, 124}, 10), shade(looks.body, 0.15)));
    return body;
}

constexpr std::array<Looks, 2> carpetLooks{{{red, yellow, cast::Cocoa}, {purple, teal, cast::Mango}}};

/// About its middle; the monster sits on it and faces the child.
Clip magicCarpet(const Looks& looks)
{
    Clip body;
    // The monster comes before the rug, which therefore overlaps its lower edge. The bobbing
    // belongs to the rug's own clip and does not move the monster.
    body.add(cast::portrait(looks.driver, {.leftArm = 120, .rightArm = 60, .mouth = cast::Mouth::Grin})
                 .height(300)
                 .standing()
                 .at(0, 40));
    Clip rug(24);
    const Path shape = svg("M-260 20 C-180 -10 -90 50 0 20 C90 -10 180 50 260 20 L270 80 C180 110 90 50 0 80 "
                           "C-90 110 -180 50 -270 80 z");
    // Insets of 16 and 30 leave a trim stripe 14 wide, with a margin of the body colour outside
    // it.
    Art art = fill(shape, looks.body) + fill(grow(shape, -16), looks.trim).clippedTo(shape);
    art += fill(grow(shape, -30), looks.body);
    // Five diamonds, from -180 to 180 in steps of 90, lie evenly about the middle.
    art += repeated(fill(regularPolygon({-180, 52}, 14, 4), looks.trim), 5, {90, 0});
    art += repeated(stroke(polyline({{-270, 80}, {-288, 96}}), looks.trim, 6), 2, {0, -60});
    rug.add(Piece(art)).loop(moves::bob(8));
    body.add(Piece(rug));
    body.add(widgets::sparkles(200)).at(0, 20);
    return body;
}

// One row of the table. `places` and `variants` belong together by index, and `items` must not be
// empty, since the cover takes its first and last entries.
struct Journey {
    std::string key;
    Clip (*vehicle)(const Looks&);
    std::array<Looks, 2> looks;
    std::array<Place, 3> places;
    std::array<int, 3> variants;
    std::vector<std::string> items;
};

// Builds the table afresh on each call. The keys end up in clip paths and are matched against
// button names with their exact capitals, so changing one changes both.
std::vector<Journey> journeys()
{
    using namespace scenery;
    return {
        {"garbagetruck",
         garbageTruck,
         truckLooks,
         {road, town, park},
         {0, 1, 0},
         {"canned-food", "newspaper", "beverage-box"}},
        {"train", train, trainLooks, {meadow, snow, desert}, {0, 0, 0}, {"package", "teddy-bear"}},
        {"lawnmower", lawnMower, mowerLooks, {garden, park, meadow}, {0, 1, 1}, {"tulip", "four-leaf-clover"}},
        {"skateboard", skateboard, boardLooks, {park, road, beach}, {2, 2, 0}, {"star", "coin"}},
        {"submarine", submarine, subLooks, {sea, sea, sea}, {0, 1, 2}, {"tropical-fish", "spiral-shell"}},
        {"rocket", rocketShip, rocketLooks, {space, space, space}, {0, 1, 2}, {"glowing-star", "ringed-planet"}},
        {"MagicalCarpet", magicCarpet, carpetLooks, {desert, beach, night}, {1, 1, 0}, {"gem-stone", "wrapped-gift"}},
    };
}

Clip vehicle(const Journey& journey)
{
    // Both looks carry the name _mc, one on each frame, so the name stays the same whichever look
    // is showing. The clip rests on the first.
    Clip clip(2);
    for (int look = 0; look < 2; ++look)
        clip.add("_mc", journey.vehicle(journey.looks[std::size_t(look)])).onFrame(look + 1);
    return clip.stopAt(1);
}

Art halo()
{
    // The discs overlap, so the middle is denser than the rim: 1 - 0.45 × 0.5 = 0.775 against
    // 0.55.
    return fill(circle({}, 118), white.withAlpha(0.55)) + fill(circle({}, 100), white.withAlpha(0.5));
}

Clip item(const Journey& journey)
{
    // The frames follow the order of `items`, as those of the badge in catchBar() do, so the same
    // frame number means the same thing in both.
    std::vector<Piece> kinds;
    for (const std::string& name : journey.items)
        kinds.push_back(picture(name, 170));
    Clip clip;
    clip.add(halo());
    clip.add("mc", Clip::ofFrames(kinds));
    return clip;
}

Clip fillLevels()
{
    const Rect track{-20, -34, 520, 68};
    std::vector<Piece> levels;
    for (int frame = 1; frame <= fillFrames; ++frame) {
        // Grows evenly from 40 on frame 1 to the track's 520 on frame 57; frame 29 gives 40 + 480
        // × 28 / 56 = 280. Starting at 40 keeps a stub in sight when the bar is empty. The sum is
        // in doubles, so the division loses nothing.
        const double width = 40 + (track.width - 40) * (frame - 1) / (fillFrames - 1);
        levels.push_back(fill(box({track.x, track.y, width, track.height}, 34), green) +
                         fill(box({track.x + 16, track.y + 10, std::max(0.0, width - 32), 14}, 7), tint(green, 0.5)));
    }
    return Clip::ofFrames(levels);
}

/// About its middle. The badge that shows what to catch is on the left, and the fill runs to the right.
Clip catchBar(const Journey& journey)
{
    std::vector<Piece> kinds;
    for (const std::string& name : journey.items)
        kinds.push_back(picture(name, 110));
    Clip badge;
    badge.add(fill(circle({0, 6}, 86), shade(orange, 0.2)) + fill(circle({}, 86), white) + fill(circle({}, 74), cream));
    badge.add("mc", Clip::ofFrames(kinds));

    // All parts of the bar are placed from this point. The badge's left edge is then at -262 - 86
    // = -348 and the bar's right end at -262 + 60 + 550 = 348, which centres the whole.
    constexpr Point badgeAt{-262, 0};
    Clip bar(barFrames);
    bar.add(fill(box({-30, -40, 580, 88}, 44), shade(orange, 0.2)) + fill(box({-30, -46, 580, 88}, 44), white) +
            fill(box({-20, -36, 560, 68}, 34), tint(ink, 0.85)))
        .at(badgeAt + Point{60, 0});
    bar.add("loadingBar", fillLevels()).at(badgeAt + Point{70, -6});
    // Swells to 1.18 by frame 3 and settles on the last frame. The fill level is a clip inside the
    // bar with frames of its own, separate from this bounce.
    bar.add("mainmc", badge)
        .at(badgeAt)
        .key(1, {})
        .key(3, {.scale = 1.18}, Ease::QuadOut)
        .key(barFrames, {}, Ease::BackOut);
    // Draws nothing; it marks the badge's position under a name.
    bar.add("hit", Clip()).at(badgeAt);
    return bar;
}

Clip journeyClip(const Journey& journey)
{
    // The tile and the collectable are built once and added several times, as the copies differ in
    // name alone.
    const Clip tile = tiles(journey.places, journey.variants);
    const Clip collectable = item(journey);
    Clip clip;
    for (int i = 1; i <= tileCount; ++i)
        clip.add("bg" + std::to_string(i), tile);
    // The child is called rocket in all seven journeys, whatever vehicle it holds.
    clip.add("rocket", vehicle(journey));
    for (int i = 1; i <= itemCount; ++i)
        clip.add("star" + std::to_string(i), collectable).at(-1000, -1000);
    // The bar and the bursts below start stopped, so that they do not play as soon as the clip
    // appears.
    clip.add("cmpBar", catchBar(journey)).stopped();
    clip.add("anim_1", widgets::starBurst(200, 16)).deaf().stopped();
    clip.add("anim_2", widgets::splash(yellow, 150, 14)).deaf().stopped();
    clip.add("tapHand", widgets::tappingHand()).hidden();
    clip.add("confity", stories::confetti()).deaf().hidden().stopped();
    return clip;
}

const std::string folder = "SWFandMusic/Travel And Collect/";

void cook(Studio& studio)
{
    const std::string music = folder + "Music/TravelAndCollectBG.mp3";
    // The journeys share one piece of music: each clip is given its name, and the sound is made
    // once, after the loop.
    for (const Journey& journey : journeys()) {
        Clip clip = journeyClip(journey);
        nameMusic(clip, music);
        studio.clip(folder + "SWF/TravelAndCollect_" + journey.key, clip);
    }
    studio.sound(music, music::backing(Tune::Road));
}

const Recipe recipe{"TravelAndCollect", cook};

Art coverOf(const Journey& journey)
{
    // The still of a clip that rests on frame 1, so covers show the first look.
    Art look = vehicle(journey).still();
    // A long, thin vehicle climbs across its card, so that it fills the card as the others do.
    if (const Rect bounds = look.bounds(); bounds.width > 2 * bounds.height)
        look = look.rotated(-28);
    // Fitting comes after the turn, so the tilted outline is what has to fit in 420 by 300. Of
    // three items the middle one is left out: the garbage truck's card shows the can and the
    // beverage box.
    return look.fitted(420, 300).centred() + picture(journey.items[0], 110).at(230, -120) +
           picture(journey.items.back(), 90).at(300, -10);
}

// The underscore makes the whole last part of the button's name count, not just its ending. A
// button that matches no key throws instead of getting a wrong picture.
const Cover cover{"TravelAndCollect_games", [](const std::string& button) {
                      for (const Journey& journey : journeys())
                          if (button.ends_with("_" + journey.key))
                              return coverOf(journey);
                      throw std::runtime_error("No vehicle for the button " + button);
                  }};

} // namespace
} // namespace studio::adventure
