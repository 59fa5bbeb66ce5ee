/*
 * Draws the two dinosaurs, the inside of the tent and the layers of a bed, all from plain shapes.
 * A dinosaur is put together from tail, trunk and head, with the mood changing just the eyes and
 * the mouth, and the moving versions switch between such drawings while the body breathes. The
 * bed's parts share one rectangle for the bag, so they fit when stacked in the order bedding,
 * dinosaur, front and zip pull. The colours of skin, plates and bag come from a single choice per
 * dinosaur.
 */
#include "studio/stories/camping/Dinosaurs.h"

#include "studio/kit/scenery/Scene.h"
#include "studio/kit/things/Eyes.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/stories/camping/Camp.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

// The bag reaches from 90 above the bed's middle to 430 below it. The bedding, the front and the
// zip are measured from this, so change it here and check the fixed numbers of the stars and the
// pillow.
constexpr Rect bag{-215, -90, 430, 520};

struct Colors {
    Color skin;
    Color plates;
    Color bag;
};

Colors colorsOf(Dino dino)
{
    if (dino == Dino::Fern)
        return {Color::rgb(0x8FDB5A), orange, purple};
    return {Color::rgb(0x6CC6FF), yellow, pink};
}

Art plate(Point root, double degrees, double size, Color color)
{
    return fill(polygon({{-30, 12}, {0, -50}, {30, 12}}, 9), color).scaled(size).rotated(degrees).at(root);
}

Art eye(Mood mood, Color skin)
{
    constexpr double radius = 32;
    if (mood == Mood::Happy)
        return things::laughingEye(radius);
    if (mood == Mood::Asleep || mood == Mood::Yawning)
        return things::sleepingEye(radius);
    const Art open = things::openEye(radius);
    return mood == Mood::Drowsy ? open + fill(svg("M-34 3 C-34 -45 34 -45 34 3z"), shade(skin, 0.14)) : open;
}

Art mouth(Mood mood)
{
    // A yawn returns early, without the teeth that the other moods show.
    if (mood == Mood::Yawning)
        return fill(ellipse({-66, -222}, 38, 34), throat) + fill(ellipse({-66, -202}, 22, 12), red);
    const Art teeth = fill(polygon({{-108, -228}, {-84, -224}, {-98, -203}}, 3), white) +
                      fill(polygon({{-52, -224}, {-28, -228}, {-37, -204}}, 3), white);
    if (mood == Mood::Happy)
        return fill(svg("M-136 -236 Q-60 -220 12 -242 Q-4 -188 -62 -188 Q-120 -188 -136 -236z"), throat) +
               fill(ellipse({-64, -198}, 26, 9), red) + teeth.at(0, -3);
    return teeth + stroke(svg("M-136 -236 Q-60 -210 10 -240"), ink, 7);
}

Art head(Dino dino, Mood mood)
{
    const Colors colors = colorsOf(dino);
    // The plates go in before the skin, which covers their feet and makes them seem to grow out of
    // the head.
    Art art = plate({-14, -382}, -6, 0.85, colors.plates) + plate({48, -366}, 34, 1, colors.plates) +
              plate({90, -316}, 70, 1, colors.plates) + plate({96, -254}, 100, 0.85, colors.plates);
    art += fill(svg("M-20 -385 C50 -390 100 -345 100 -280 C100 -215 60 -174 -10 -174 L-90 -174 C-150 -174 -174 -212 "
                    "-172 -250 C-170 -295 -130 -312 -98 -314 C-90 -360 -60 -383 -20 -385z"),
                colors.skin);
    art += fill(discs({{{-144, -272}, 7}, {{-112, -279}, 7}}), shade(colors.skin, 0.45));
    art += fill(ellipse({48, -246}, 22, 15), pink.withAlpha(0.7));
    art += eye(mood, colors.skin).scaled(0.88).at(-52, -316) + eye(mood, colors.skin).at(20, -310);
    return art + mouth(mood);
}

Art tail(Dino dino)
{
    const Colors colors = colorsOf(dino);
    return plate({88, -168}, 62, 0.8, colors.plates) + plate({128, -114}, 24, 0.7, colors.plates) +
           plate({176, -110}, -10, 0.55, colors.plates) +
           fill(svg("M40 -24 C130 -20 210 -56 236 -146 C186 -102 130 -102 104 -136 L70 -190z"), colors.skin);
}

Art trunk(Dino dino)
{
    const Color skin = colorsOf(dino).skin, limb = shade(skin, 0.12);
    // One leg goes in before the body and the other after it, so that one is partly hidden and the
    // other stands in front.
    return fill(box({-100, -50, 84, 50}, 24), limb) + fill(ellipse({-2, -116}, 98, 100), skin) +
           fill(ellipse({-28, -100}, 58, 72), tint(yellow, 0.65)) +
           stroke(svg("M-66 -122 H8 M-70 -96 H14 M-62 -70 H6"), tint(orange, 0.5), 5) +
           fill(box({4, -50, 92, 50}, 24), limb) + stroke(svg("M56 -138 L24 -112 M-92 -142 L-120 -120"), limb, 28) +
           fill(discs({{{20, -9}, 8}, {{40, -8}, 8}, {{-84, -9}, 8}, {{-64, -8}, 8}}), cream);
}

/// The looks take their turns, each up to its frame, while the dinosaur breathes.
Clip acting(Dino dino, const std::vector<std::pair<Mood, int>>& looks)
{
    // The clip is as long as the last look's final frame, so the list must not be empty and its
    // frames must rise. Fern's {Awake, 52}, {Asleep, 55} gives open eyes on frames 1 to 52 and a
    // blink on 53 to 55.
    Clip faces(looks.back().second);
    for (int first = 1; const auto& [mood, last] : looks) {
        faces.add(dinosaur(dino, mood)).during(first, last);
        first = last + 1;
    }
    // They breathe in five held steps, which are kept as pictures and reused on every breath: a body that changed
    // its size on every beat would be filled afresh on every beat.
    return waitingBeatOf(Clip::looping(faces, 40, moves::stepped(moves::breathe(0.025), 5)));
}

} // namespace

Art dinosaur(Dino dino, Mood mood)
{
    return tail(dino) + trunk(dino) + head(dino, mood);
}

Clip wakeful(Dino dino)
{
    // The lengths differ, 55 frames against 67, so that the two do not keep blinking together.
    return acting(dino, {{Mood::Awake, dino == Dino::Fern ? 52 : 64}, {Mood::Asleep, dino == Dino::Fern ? 55 : 67}});
}

Clip sleepy(Dino dino)
{
    // Both go round in 84 frames, but Fern yawns from 15 to 64 and Puddle from 41 to 64.
    return acting(dino, {{Mood::Drowsy, dino == Dino::Fern ? 14 : 40}, {Mood::Yawning, 64}, {Mood::Drowsy, 84}});
}

Clip insideTheTent()
{
    scenery::Scene scene(0);
    const Color floor = Color::rgb(0xFFE3B8);
    scene.wash(shade(floor, 0.06), floor);
    scene.strew({fill(star({}, 18, 9, 5, 3), orange.withAlpha(0.4))}, {300, 60, 1960, 960}, 34);
    // A wall covers everything outside its slanting inner edge, with x counted from the middle of
    // the picture. A bigger inset leaves more of the wall before it uncovered, so they must be
    // painted in rising order: the shadow shows for 22, the cloth for 130, the cream stripe for
    // 110, and cloth fills the rest.
    const auto wall = [](double inset, Color color) {
        return withMirrorImage(fill(polygon({{560 + inset, 0}, {1280, 0}, {1280, 1080}, {900 + inset, 1080}}), color));
    };
    const Color cloth = tint(red, 0.2);
    scene.paint((wall(-22, shade(floor, 0.16)) + wall(0, cloth) + wall(130, cream) + wall(240, cloth)).at(1280, 0));
    scene.paint(stroke(svg("M720 0 Q1000 90 1280 10 Q1560 90 1840 0"), brown, 5));
    for (int i = 0; i < 10; ++i) {
        // The bulbs hang in two swags of five, like the cord. In each swag the first is at about
        // 28 and the middle one, where the sine is 1, at 58.
        const Point bulb{776.0 + i * 112, 14 + 44 * std::sin(pi * (i % 5 + 0.5) / 5)};
        scene.paint(fill(circle(bulb, 24), nth(i).withAlpha(0.3)) + fill(circle(bulb, 13), nth(i)));
    }
    scene.put(lantern(), 1280, 300, 1.1);
    scene.put(picture("backpack", 170).rotated(-14), 580, 830);
    scene.put(picture("open-book", 160).rotated(12), 1985, 850);
    return scene.finish();
}

Art bedding(Dino dino)
{
    const Color color = colorsOf(dino).bag;
    const Path whole = box({bag.x, -420, bag.width, bag.y + bag.height + 420}, 110);
    return fill(whole, ink.withAlpha(0.12)).at(0, 14) + fill(whole, tint(color, 0.5)) +
           fill(box({-195, -380, 390, 230}, 70), shade(cream, 0.08)) + fill(box({-195, -386, 390, 222}, 70), white);
}

Art dinosaurInBed(Dino dino, Mood mood)
{
    // The tail is left out. At this size and place the head's skin runs from 350 to about 97 above
    // the middle, which just clears the bag's edge at 90, and the closed front covers the body.
    return (trunk(dino) + head(dino, mood)).scaled(1.2).at(30, 112);
}

Art bagFront(Dino dino, double closed)
{
    const Color color = colorsOf(dino).bag;
    const Point zip = zipPlace(closed);
    // The top corners of the opening meet as the zip climbs. At 0 they are 165 from the middle, at
    // 0.75 still 82.5, and at 1 they touch. A value above 1 would put a negative number under the
    // root.
    const Point corner{165 * std::sqrt(1 - closed), bag.y};
    const double side = bag.width / 2, foot = bag.y + bag.height;

    Path half;
    // The half begins 1 beyond the middle line, so the mirrored halves overlap and leave no seam.
    half.moveTo({-1, zip.y}).lineTo(corner).lineTo({side, bag.y}).lineTo({side, foot - 110});
    half.quadTo({side, foot}, {side - 110, foot}).lineTo({-1, foot}).close();
    Art art = fill(half, color);
    for (Point place : {Point{172, 70}, {140, 210}, {110, 350}})
        art += fill(star(place, 28, 15, 5, 4), tint(yellow, 0.3));
    art += stroke(polyline({corner + Point{14, 8}, {side - 14, bag.y + 8}}), tint(color, 0.6), 40);
    const Path track = polyline({corner, zip, {0, foot - 12}});
    art += stroke(track, shade(color, 0.25), 20);
    art += fill(beadsAlong(track, 22, 6), cream);
    return withMirrorImage(art);
}

Point zipPlace(double closed)
{
    // The pull climbs from 280 at 0 to -40 at 1, which is 50 below the bag's upper edge.
    return {0, std::lerp(280, bag.y + 50, closed)};
}

Art zipPull()
{
    const Art tab = fill(box({-30, -30, 60, 58}, 18), shade(yellow, 0.15)) +
                    fill(subtract(box({-38, 0, 76, 118}, 36), circle({0, 80}, 17)), yellow);
    return stroke(box({-38, 0, 76, 118}, 36), white, 12) + tab;
}

Clip tuckedIn(Dino dino)
{
    Clip clip(60);
    clip.add(bedding(dino));
    // The dinosaur alone bobs, between bedding and front that keep still, so it seems to breathe
    // under the cover.
    clip.add(dinosaurInBed(dino, Mood::Asleep)).loop(moves::rounded(moves::bob(6)));
    clip.add(bagFront(dino, 1) + zipPull().at(zipPlace(1)));
    clip.add(waitingBeatOf(widgets::snores())).scaled(0.62).at(170, -310);
    return waitingBeatOf(clip);
}

} // namespace studio::stories::camping
