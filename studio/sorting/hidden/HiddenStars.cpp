// Four places, each with five things that hide behind what stands in them, and a row of stars to fill.

#include "studio/kit/Kit.h"

namespace studio::sorting {
namespace {

using namespace palette;

/// As large as the layout leaves it, a found thing is well over the finger's least.
constexpr double thingSize = 170;

/// A thing that hides, and what stands in front of it.
struct Hiding {
    // The name by which picture() finds the art, which is drawn at thingSize.
    std::string picture;
    // The thing's middle, measured from the middle of the screen; its touch circle is centred here
    // too.
    Point place;
    Art cover;
    /// Where the cover stands, from the thing's middle.
    Point coverAt;
    // Turns the picture alone; the cover keeps its own angle.
    double tilt = 0;
};

// The scenery is kept as a function with its variant, and is drawn only when activity() builds the
// place.
struct Scene {
    Clip (*place)(int variant);
    int variant;
    std::vector<Hiding> things;
    cast::Member watcher;
    Point watcherAt;
};

Clip starSlot()
{
    // Both frames use the rim of the same grown shape, so the outline stays put when the dark star
    // of frame 1 gives way to the gold one of frame 2.
    const Path shape = star({}, 46, 22, 5, 6);
    return Clip::ofFrames({fill(grow(shape, 6), white.withAlpha(0.7)) + fill(shape, tint(ink, 0.75)),
                           fill(grow(shape, 6), white) + widgets::goldStar(104)});
}

// Builds one place from back to front: scenery, watcher, things, covers, then the plank with its
// stars. The order of the add calls is the stacking order, so moving one changes what hides what.
Clip activity(const Scene& scene)
{
    Clip clip;
    clip.add(aboutMiddle(scene.place(scene.variant)));
    clip.add("monster", Clip::holding(cast::act(scene.watcher, cast::Act::Idle)))
        .at(scene.watcherAt)
        .scaled(0.55)
        .deaf();
    for (std::size_t i = 0; i < scene.things.size(); ++i) {
        const Hiding& thing = scene.things[i];
        const Art look = picture(thing.picture, thingSize).rotated(thing.tilt);
        // The touch circle has a radius of 170 * 0.55 = 93.5, a little beyond the picture's half
        // size of 85. Names follow the list, so the first thing is o1.
        clip.add("o" + std::to_string(i + 1), look + touchArea(circle({}, thingSize * 0.55))).at(thing.place);
    }
    // A second loop, so that the covers lie above all the things; in a single loop a later thing
    // would be painted over an earlier cover. They are deaf so as not to take the touches meant
    // for what hides behind. The cat at (-520, 150) with an offset of (0, 120) gets its bush at
    // (-520, 270).
    for (const Hiding& thing : scene.things)
        clip.add(thing.cover).at(thing.place + thing.coverAt).deaf();

    // Low enough to cover the garden's cloud and the bedroom's hanging star, which would otherwise peep out below.
    clip.add(widgets::slab(720, 150, tint(wood, 0.3), 60)).at(0, -412).deaf();
    // Five slots for the five things that each scene lists; a scene of another length needs this
    // changed too. They stand at x = -260, -130, 0, 130 and 260, which centres the row on the
    // plank.
    for (int slot = 1; slot <= 5; ++slot)
        clip.add("star" + std::to_string(slot), starSlot()).at(-260 + 130 * (slot - 1), -417).deaf();
    return clip;
}

/// A crest of water, for what swims.
Art wave()
{
    return fill(blob({{-190, 0}, {-100, -45}, {-10, -10}, {90, -50}, {190, 0}, {0, 60}}), tint(blue, 0.35)) +
           stroke(curve({{-150, -10}, {-90, -30}, {-30, -8}}), white.withAlpha(0.8), 10);
}

/// A toy chest, standing on its origin.
Art toyChest(Color color)
{
    // The body's foot is at y = 0, so an offset in scenes() tells where the chest stands, not its
    // middle. The basketball at y = 330 with an offset of 160 has the chest's foot at 490 and the
    // top of its lid at 320, just above the ball's middle.
    return fill(box({-140, -150, 280, 150}, 22), color) + fill(box({-150, -170, 300, 44}, 18), shade(color, 0.15)) +
           fill(circle({0, -80}, 22), tint(color, 0.5));
}

Art cushion(Color color)
{
    // Drawn around its origin, unlike the chest, so it takes smaller offsets, such as 70 for the
    // yo-yo.
    return fill(blob({{-150, 20}, {-120, -60}, {0, -80}, {120, -60}, {150, 20}, {0, 60}}), color) +
           stroke(curve({{-80, -10}, {0, -25}, {80, -10}}), tint(color, 0.4), 10);
}

Art flowers(int count, Color color)
{
    Art art;
    // Four tulips stand at -90, -30, 30 and 90, centred on the origin; another count would lie off
    // centre. The odd ones take the given colour and the even ones a colour by their number.
    for (int i = 0; i < count; ++i)
        art += scenery::tulip(i % 2 ? color : nth(i)).scaled(1.6).at(-90 + 60 * i, 0) +
               scenery::grass().scaled(1.5).at(-60 + 60 * i, 10);
    return art;
}

// The order of the scenes becomes the order of the frames in cook(), and the order of the things
// in a scene gives them their numbers.
std::vector<Scene> scenes()
{
    using namespace scenery;
    // clang-format off
    return {
        {garden, 0,
         {{"cat", {-520, 150}, bush(green).scaled(1.2), {0, 120}},
          {"soccer-ball", {430, 330}, flowers(4, pink), {0, 90}},
          {"rabbit", {90, 120}, rock().scaled(1.9), {0, 120}},
          {"snail", {-170, 370}, mushroom(red).scaled(2.2), {40, 70}},
          {"butterfly", {600, -150}, tree(green).scaled(0.75), {50, 250}, -15}},
         cast::Plum, {-620, 450}},
        {beach, 1,
         {{"crab", {-380, 330}, rock(tint(brown, 0.5)).scaled(1.7), {10, 80}},
          {"spiral-shell", {520, 360}, fill(ellipse({}, 150, 55), tint(yellow, 0.35)), {0, 70}},
          {"tropical-fish", {160, 140}, wave(), {0, 40}},
          {"kite", {-560, -200}, cloud().scaled(1.3), {60, 30}, 20},
          {"dolphin", {-140, 100}, wave(), {20, 55}}},
         cast::Minty, {-650, 450}},
        {bedroom, 0,
         {{"basketball", {-300, 330}, toyChest(green), {0, 160}},
          {"duck", {470, 300}, toyChest(orange), {0, 150}},
          {"kite", {160, 200}, cushion(tint(pink, 0.2)).scaled(1.3), {0, 100}, -20},
          {"yo-yo", {-80, 380}, cushion(purple), {0, 70}},
          {"robot", {620, 180}, toyChest(blue), {0, 190}}},
         cast::Berry, {-620, 450}},
        {forest, 1,
         {{"owl", {-480, -40}, tree(shade(green, 0.1)).scaled(0.9), {90, 360}},
          {"fox", {420, 250}, bush(shade(green, 0.15)).scaled(1.3), {0, 140}},
          {"hedgehog", {-90, 360}, flowers(4, yellow), {0, 80}},
          {"chipmunk", {120, 90}, rock().scaled(1.8), {0, 110}},
          {"lady-beetle", {600, -100}, pine().scaled(0.8), {-50, 320}}},
         cast::Sunny, {-640, 450}},
    };
    // clang-format on
}

void cook(Studio& studio)
{
    const std::vector<Scene> all = scenes();
    Clip places = screenClip(int(all.size()));
    // The activities share one name but stand on separate frames, so the same name leads to
    // whichever place is showing. The garden, first in the list, is on frame 1.
    for (std::size_t i = 0; i < all.size(); ++i)
        places.add("activity_mc", activity(all[i])).onFrame(int(i) + 1);
    Clip clip;
    clip.add("bg", places.stopAt(1));
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    clip.add("tapHand", widgets::tappingHand()).deaf();
    const std::string folder = "SWFandMusic/Hidden Objects/";
    // Sixteen bars of two beats at 76 beats a minute, so the loop comes round after about 25
    // seconds.
    addMusic(studio, clip, folder + "Music/Background hidden objects.mp3",
             tune("M:6/8\nL:1/8\nQ:3/8=76\nK:Dm\n"
                  "\"Dm\"A2 F D2 F | \"A\"E2 ^C A,3 | \"Dm\"D2 F A2 d | \"A\"^c3 A3 |"
                  "\"Gm\"B2 G D2 G | \"Dm\"A2 F D3 | \"A\"E2 F G2 E | \"Dm\"D3 z3 |"
                  "\"F\"c2 A F2 A | \"C\"G2 E C3 | \"F\"F2 A c2 f | \"C\"e3 c3 |"
                  "\"Gm\"d2 B G2 B | \"Dm\"A2 F D2 F | \"A\"E2 ^C E2 A | \"Dm\"D6 |]",
                  {.lead = Instrument::Pizzicato, .style = Style::Sneaky, .loop = true}));
    studio.clip(folder + "SWF/HiddenStars", clip);
}

const Recipe recipe{"hidden-stars", cook};
const Cover cover{"HiddenObjects_games", "HiddenStars", [] {
                      return picture("cat", 190).at(0, -30) + scenery::bush(green).scaled(0.9).at(0, 110) +
                             widgets::goldStar(80).at(-130, -110) + widgets::goldStar(60).at(140, -90);
                  }};

} // namespace
} // namespace studio::sorting
