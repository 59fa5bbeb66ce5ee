// The seven sets of pictures to join.

#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"
#include "studio/tracing/dots/Alive.h"
#include "studio/tracing/dots/Joinable.h"

namespace studio::dots {
namespace {

using namespace palette;
using namespace scenery;

constexpr double widestSubject = 1000;

struct Set {
    std::string name;
    std::vector<Subject> (*subjects)();
    std::vector<Clip> (*places)();
    Color lineColor;
    Sound music;
    std::size_t onCover = 0;
    /// The fraction of the screen's height to which the game scales a picture.
    double height = 0.65;
    /// Moves the pictures down from where the game puts them.
    double sunk = 0;
};

// Turns the subject's dots into the coordinates of the placed picture. They are hundredths of the
// traced art's bounds, so strings and streamers do not shift them: with bounds 800 wide and 600
// high, the dot {25, 50} lies 200 right of and 300 below the top-left corner.
DottedContour contourOf(const Subject& subject, const Matrix& placing)
{
    const Art art = subject.traced().transformed(placing);
    if (subject.dots.empty())
        return dotsAlong(art, mostDots, dotSpacing + 20);
    const Rect bounds = art.bounds();
    std::vector<Point> places;
    for (Point dot : subject.dots)
        places.push_back(bounds.topLeft() + Point{dot.x * bounds.width, dot.y * bounds.height} / 100);
    return dotsNear(art, places);
}

/// The game centres a picture by its measure, taking its origin for the top-left corner.
Clip dotPicture(const Subject& subject, const Set& set)
{
    const double height = set.height * frame.height;
    const Rect drawn = subject.whole().bounds();
    // The stricter of two limits wins. A subject 1000 by 800 in a height of 700 gets min(616 /
    // 800, 1000 / 1000) = 0.77, which leaves 42 above and below for the dots.
    const double scale = std::min((height - 2 * dotMargin) / drawn.height, widestSubject / drawn.width);
    // The added spacing leaves 70 on either side. A wider track sets the width instead, as it
    // would otherwise reach left of x = 0, which the game takes for the picture's edge.
    const double width = std::max(drawn.width * scale + dotSpacing, subject.track.bounds().width);
    const Point feet{width / 2, set.sunk + height - dotMargin};
    // Scales about the origin, then moves the middle of the drawn bottom edge onto `feet`,
    // wherever the subject was drawn.
    const Matrix placing{scale, 0, 0, scale, feet.x - drawn.centre().x * scale, feet.y - drawn.bottom() * scale};

    // Sleeping art, contour and animation share one placing, so that they cover one another. The
    // track is in the screen's units already and is only moved.
    return joinable(asleep(subject).transformed(placing), contourOf(subject, placing), comingAlive(subject, placing),
                    set.lineColor, touchArea(box({0, set.sunk, width, height})) + subject.track.at(feet));
}

void cook(Studio& studio, const Set& set)
{
    std::vector<Piece> places;
    for (const Clip& place : set.places())
        places.emplace_back(hazyPlace(place));

    Clip root;
    root.add("bg", Clip::ofFrames(places));
    // Keys count from 0 in the order of the set, which has to stay the order of its sounds.
    for (int key = 0; const Subject& subject : set.subjects())
        root.add("mc_" + std::to_string(key++), dotPicture(subject, set)).hidden();
    // The game turns the hand's x axis towards the second dot.
    root.add("hand_exp", widgets::hand().rotated(114)).deaf();

    // The set's name is part of both folders and of the clip's own name, so renaming a set moves
    // its output.
    const std::string pack = "ConnecttheDots_" + set.name + "_Purchase/";
    addMusic(studio, root, "com.brightmoorlabs.download/" + pack + "Music/ConnecttheDotsBG.mp3", set.music);
    studio.clip("SWFandMusic/" + pack + "SWF/ConnecttheDots_" + set.name, root);
}

Clip volcanoes(int variant)
{
    const Color slope = Color::rgb(0xB99AC9);
    const Art volcano = fill(svg("M-380 0 Q-150 -190 -80 -420 H80 Q150 -190 380 0z"), slope) +
                        fill(svg("M-80 -420 Q0 -446 80 -420 L104 -350 Q84 -300 58 -352 Q30 -250 2 -346 "
                                 "Q-30 -290 -54 -354 Q-84 -312 -104 -350z"),
                             orange);
    // The ellipse reaches from -92 to 0, so the egg stands on its own origin, and the two tilts
    // below turn it about its foot.
    const Art egg =
        fill(ellipse({0, -46}, 36, 46), cream) + fill(discs({{{-12, -60}, 8}, {{14, -38}, 10}}), tint(teal));
    Scene scene(variant);
    scene.daylight(Light::Evening);
    scene.putFarAway(volcano, 1900, 800, 1.1);
    scene.putFarAway(volcano, 330, 800, 0.8);
    scene.grassland();
    scene.animate(cloud().scaled(0.6), 1910, 270, moves::bob(14));
    for (double x : {130.0, 640.0, 2330.0})
        scene.stand(palm(), x, 860, 1.05);
    scene.stand(egg.rotated(-12).at(-44, 0) + egg.rotated(10).at(40, 0), 690, 990);
    scene.stand(rock(), 2080, 930);
    scene.strew({grass(), flower(yellow), rock().scaled(0.4)}, foreground, 14);
    return scene.finish();
}

/// The recipe and the button of one set.
struct Listing {
    // Both lambdas hold their own copy of the set, because the one passed in is a temporary that
    // is gone once the listing is built.
    explicit Listing(const Set& set)
        : recipe("dots: " + set.name, [set](Studio& studio) { cook(studio, set); }),
          cover("ConnectTheDots_games", "ConnecttheDots_" + set.name,
                [set] { return halfJoined(awake(set.subjects().at(set.onCover)), set.lineColor); })
    {
    }

    Recipe recipe;
    Cover cover;
};

using enum Instrument;
using music::backing;

// After the music come, by position, the index of the cover's subject, the height and the sinking.
// Toys has 8, the teddy; Vehicles has 0, the first car, at half the screen's height and 110
// further down.
const Listing listings[]{
    Listing({"Animals", animals,
             [] {
                 return std::vector{meadow(1), farm(2), forest(0)};
             },
             purple, backing(Tune::Safari), 7}),
    Listing({"Birds", birds,
             [] {
                 return std::vector{garden(1), park(0), beach(0)};
             },
             shade(blue, 0.1), backing(Tune::Treetops), 6}),
    Listing({"Vehicles", vehicles,
             [] {
                 return std::vector{road(0), space(1)};
             },
             orange, backing(Tune::Train, Trumpet, -2), 0, 0.5, 110}),
    Listing({"Fruits", fruits,
             [] {
                 return std::vector{orchard(0), orchard(3), kitchen(1)};
             },
             purple, backing(Tune::Orchard), 0}),
    Listing({"Toys", toys,
             [] {
                 return std::vector{room(1), bedroom(0), room(2)};
             },
             shade(teal, 0.15), backing(Tune::Toybox), 8}),
    Listing({"Desserts", desserts,
             [] {
                 return std::vector{candyLand(0), bakery(1), partyRoom(2)};
             },
             shade(blue, 0.1), backing(Tune::Bakery), 1}),
    Listing({"Dinos", dinos,
             [] {
                 return std::vector{volcanoes(0), jungle(1), volcanoes(1)};
             },
             red, backing(Tune::Stomp), 2}),
};

} // namespace
} // namespace studio::dots
