// Twenty dinosaurs, put together from a few builds and their trimmings. Each stands on y = 0 and faces left.

#include "studio/kit/art/Arrange.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/things/Eyes.h"
#include "studio/tracing/dots/Acts.h"

namespace studio::dots {
namespace {

using namespace palette;
using acts::lift;
using moves::wobble;

// Besides choosing what crestAlong() grows, Plates and Armour change the tail in onAllFours(), and
// Armour replaces the spots in hide().
enum class Back { Bare, Plates, Spikes, Sail, Armour };
// behindHead() and onHead() share these out, and Frill has a piece in both. Their default cases
// return nothing, so a new value draws a plain head until one of them handles it.
enum class Head { Plain, Teeth, Frill, Horns, Crest, Dome, Tuft, Bow, PartyHat };
/// What the arms of one that walks upright do.
enum class Arms { Swing, Clap, Wave, Drum };

// Built by position as skin, trim, back, head, so a bare-backed one with a special head must still
// spell out Bare.
struct Dino {
    Color skin;
    Color trim;
    Back back = Back::Bare;
    Head head = Head::Plain;

    // For the limbs on the side away from the viewer, and for spots. The darker skin sets them off
    // from the body.
    Color far() const { return shade(skin, 0.18); }
    Color belly() const { return tint(skin, 0.6); }
};

Art spike(Point root, double degrees, double length, double width, Color color)
{
    // The base sits 20 below the root, so it sinks into whatever the spike grows from. At 0
    // degrees it points straight up, at 180 down, and it turns about the root because the move
    // comes last.
    return fill(polygon({{-width / 2, 20}, {0, -length}, {width / 2, 20}}, 10), color).rotated(degrees).at(root);
}

/// What grows along a ridge that runs from the neck to the tail.
Art crestAlong(const Dino& dino, const Path& ridge, int count)
{
    Art art;
    for (int number = 0; number < count; ++number) {
        // Taking the middle of each equal share keeps growths off both ends of the ridge. With a
        // count of 4 they stand at 0.125, 0.375, 0.625 and 0.875, with sizes of about 0.75, 0.97,
        // 0.97 and 0.75, so the largest are in the middle.
        const double along = (number + 0.5) / count, size = 0.6 + 0.4 * std::sin(pi * along);
        // The direction comes from a second point a little further along. That point stays on the
        // ridge for counts up to 25, since half a share is then at least 0.02.
        const Point root = pointAlong(ridge, along), way = pointAlong(ridge, along + 0.02) - root;
        // A level ridge running left to right gives 0 and leaves the growth upright. A ridge drawn
        // from right to left would turn everything upside down.
        const double degrees = platform::toDegrees(std::atan2(way.y, way.x));
        const auto grown = [&](const Art& growth) { return growth.scaled(size).rotated(degrees).at(root); };
        if (dino.back == Back::Plates)
            art += grown(fill(polygon({{-50, 30}, {-78, -70}, {0, -165}, {78, -70}, {50, 30}}, 22), dino.trim));
        else if (dino.back == Back::Spikes)
            art += grown(spike({}, 0, 115, 125, dino.trim));
        else if (dino.back == Back::Armour)
            art += grown(spike({}, 0, 80, 100, cream));
        else if (dino.back == Back::Sail)
            art += grown(fill(svg("M-62 40 L-92 -200 Q0 -290 92 -200 L62 40z"), dino.trim) +
                         stroke(svg("M0 0 V-205"), tint(dino.trim), 16));
    }
    return art;
}

Art behindHead(const Dino& dino)
{
    switch (dino.head) {
    case Head::Frill: {
        Art frill = fill(circle({70, -50}, 185), dino.trim);
        // Steps of 35 from -150 reach 60 exactly, which gives seven knobs. They are centred at 180
        // on a disc of radius 185, so about half of each sticks out beyond the edge.
        for (int degrees = -150; degrees <= 60; degrees += 35)
            frill += fill(circle(polar({70, -50}, 180, degrees), 44), dino.trim) +
                     fill(circle(polar({70, -50}, 165, degrees), 17), cream);
        return frill;
    }
    case Head::Horns:
        return spike({-30, -115}, -18, 105, 76, cream) + spike({66, -100}, 24, 110, 80, cream);
    case Head::Crest:
        return stroke(svg("M0 -90 C60 -190 170 -210 250 -170"), dino.trim, 84);
    case Head::Tuft:
        // The rosette is clipped before it is moved, so the box is in the rosette's own
        // coordinates. It trims the petals on the left and at the bottom.
        return rosette(fill(ellipse({0, -110}, 34, 80), dino.trim), 9)
            .clippedTo(box({-90, -250, 340, 290}))
            .at(44, -56);
    default:
        return {};
    }
}

Art onHead(const Dino& dino)
{
    switch (dino.head) {
    case Head::Teeth:
        // The teeth are spikes turned to point down, from y = 52 to 100. The clip removes what is
        // above 64, so they seem to hang from the mouth line instead of crossing it.
        return repeated(spike({-160, 72}, 180, 28, 34, white).clippedTo(box({-300, 64, 400, 80})), 3, {46, 0});
    case Head::Frill:
        return spike({-158, -44}, -24, 80, 62, cream) + spike({-34, -122}, -30, 135, 56, cream) +
               spike({40, -120}, -14, 135, 56, cream);
    case Head::Dome:
        return fill(svg("M-84 -92 C-84 -240 130 -230 124 -58 Q30 -122 -84 -92z"), dino.trim) +
               fill(discs({{{-70, -100}, 18}, {{-20, -108}, 18}, {{32, -104}, 18}, {{80, -88}, 18}, {{120, -62}, 18}}),
                    cream);
    case Head::Bow:
        // The loops are mirrored first and the whole bow is turned afterwards. Turning one loop
        // before mirroring would bend the bow in the middle.
        return (withMirrorImage(fill(polygon({{0, 0}, {105, -66}, {105, 66}}, 20), dino.trim)) +
                fill(circle({}, 28), shade(dino.trim)))
            .rotated(22)
            .at(66, -128);
    case Head::PartyHat:
        return cast::partyHat(dino.trim).height(210).rotated(16).at(36, -112);
    default:
        return {};
    }
}

/// About the middle of the skull.
Art headOf(const Dino& dino)
{
    const Art skull = fill(svg("M10 -135 C90 -135 140 -75 140 0 C140 80 90 125 0 125 H-110 C-185 125 -220 80 -220 30 "
                               "C-220 -30 -170 -58 -105 -62 C-85 -110 -45 -135 10 -135z"),
                           dino.skin);
    const Art features = things::openEye(42).at(-2, -42) + fill(circle({-172, -6}, 11), shade(dino.skin, 0.5)) +
                         fill(ellipse({72, 40}, 32, 22), pink.withAlpha(0.7)) +
                         stroke(svg("M-196 60 Q-60 84 8 44"), shade(dino.skin, 0.7), 12);
    // The order sets the depth: horns, crest or frill have their roots hidden by the skull, while
    // teeth, hats and bows lie over the finished face.
    return behindHead(dino) + skull + features + onHead(dino);
}

Art leg(double x, double height, double width, Color color)
{
    // x is the left edge, not the middle, and the sole is at y = 0. The two nails end at x + 74 +
    // 17 = x + 91, so a leg narrower than that would leave one hanging over the side.
    return fill(box({x, -height, width, height}, 34), color) +
           repeated(fill(svg("M-17 0 C-17 -40 17 -40 17 0z"), cream).at(x + 34, 0), 2, {40, 0});
}

Art hide(const Dino& dino, const Path& body, const Path& belly, Point back)
{
    Art marks = fill(discs({{{-70, 10}, 30}, {{20, -14}, 24}, {{96, 30}, 32}, {{14, 62}, 18}}), dino.far()).at(back);
    if (dino.back == Back::Armour)
        marks = fill(ellipse(back - Point{0, 40}, 400, 190), dino.trim) +
                repeated(fill(circle(back + Point{-180, 70}, 30), cream), 5, {95, 0});
    // Belly and marks are clipped to the body, so callers can pass rough shapes that overrun it.
    // The armour relies on this, as its ellipse is 400 wide to each side.
    return fill(body, dino.skin) + (fill(belly, dino.belly()) + marks).clippedTo(body);
}

Subject onAllFours(const Dino& dino, Act act, bool hasLongNeck = false)
{
    const Path body = ellipse({0, -290}, 310, 205);
    Art tail = fill(svg("M200 -430 C340 -330 470 -290 610 -400 C590 -210 420 -120 200 -140z"), dino.skin);
    if (dino.back == Back::Armour)
        tail += fill(circle({596, -390}, 66), dino.trim);
    // The tail is added after its spikes here, so it covers their bases. The armour's club above
    // goes on top instead.
    if (dino.back == Back::Plates)
        tail = spike({560, -350}, -24, 110, 50, cream) + spike({572, -330}, 70, 110, 50, cream) + tail;
    const Art nearLeg = fill(circle({65, -210}, 65), shade(dino.skin, 0.08)) + leg(0, 240, 130, shade(dino.skin, 0.08));
    const Point skull = hasLongNeck ? Point{-350, -850} : Point{-400, -350};
    const Art neck =
        hasLongNeck
            ? fill(svg("M-290 -220 C-400 -380 -410 -600 -400 -820 H-260 C-260 -640 -220 -520 -80 -470z"), dino.skin)
            : Art{};
    // The crest and the neck come before the hide, which covers their lower ends. The near legs
    // come after it, to stand in front. The head's pivot and the closing point both follow from
    // skull, so moving the skull carries them along.
    return {{{tail, {240, -280}, wobble(11, 4)},
             {leg(-170, 200, 115, dino.far()) + leg(55, 200, 115, dino.far()) +
              crestAlong(dino, svg("M-230 -425 C-110 -520 150 -520 290 -355"), 4) + neck +
              hide(dino, body, subtract(box({-170, -200, 340, 200}), ellipse({0, -350}, 360, 215)), {20, -400}) +
              nearLeg.at(-240, 0) + nearLeg.at(120, 0)},
             {headOf(dino).scaled(hasLongNeck ? 0.85 : 0.95).at(skull), skull + Point{60, 40}, wobble(10, 3)}},
            std::move(act),
            skull + Point{-200, 50}};
}

Subject longNecked(const Dino& dino, Act act)
{
    return onAllFours(dino, std::move(act), true);
}

Part arm(Point shoulder, Color color, Arms arms, bool isNear)
{
    // The limb is drawn with the shoulder at the origin, so the same point can both place it and
    // serve as its pivot.
    Art limb = stroke(svg("M0 0 L-130 30"), color, 62) + fill(discs({{{-164, 22}, 13}, {{-158, 52}, 13}}), cream);
    if (arms == Arms::Wave && !isNear)
        limb = stroke(svg("M0 20 L-170 30 L-250 -20"), color, 62) +
               fill(discs({{{-286, -24}, 13}, {{-268, -52}, 13}}), cream);
    if (arms == Arms::Drum)
        limb = stroke(svg("M-120 30 L-250 70"), brown, 22) + fill(circle({-250, 70}, 28), yellow) + limb;
    // The two arms get different values so that they do not move as one. Clapping lifts them in
    // opposite directions, 30 and -14, while drumming arms share a lift of 34 but take 9 and 10 as
    // their second value.
    const Move move = arms == Arms::Clap   ? lift(isNear ? 30 : -14, 7)
                      : arms == Arms::Wave ? lift(isNear ? 10 : -40, 6)
                      : arms == Arms::Drum ? lift(34, isNear ? 9 : 10)
                                           : wobble(isNear ? 22 : -22, 4);
    return {limb.at(shoulder), shoulder, move};
}

Subject upright(const Dino& dino, Act act, Arms arms = Arms::Swing)
{
    const Path body = svg("M-210 -680 H10 C30 -540 230 -470 230 -290 C230 -160 130 -100 0 -100 C-160 -100 -250 -210 "
                          "-245 -370 C-240 -480 -200 -560 -210 -680z");
    const Art tail = fill(svg("M130 -440 C270 -290 420 -270 570 -370 C530 -170 330 -90 100 -120z"), dino.skin);
    const Art thigh = fill(ellipse({80, -220}, 115, 130), shade(dino.skin, 0.08)) +
                      fill(box({40, -200, 115, 190}, 30), shade(dino.skin, 0.08)) +
                      leg(-10, 76, 170, shade(dino.skin, 0.08));
    const Point skull{-130, -730};
    // The far arm precedes the body and the near arm comes last, so the body passes between them.
    // The closing point is just in front of the mouth, whose line starts at 196 * 1.15, about 225,
    // left of the skull.
    Subject subject{{{tail, {170, -270}, wobble(12, 4)},
                     arm({-200, -500}, dino.far(), arms, false),
                     {fill(box({-150, -200, 105, 190}, 30), dino.far()) + leg(-200, 76, 160, dino.far()) +
                      crestAlong(dino, svg("M0 -680 C40 -540 150 -490 240 -340"), 3) +
                      hide(dino, body, ellipse({-210, -330}, 130, 220), {90, -450}) + thigh},
                     {headOf(dino).scaled(1.15).at(skull), skull + Point{30, 90}, wobble(8, 3)},
                     arm({-110, -430}, shade(dino.skin, 0.08), arms, true)},
                    std::move(act),
                    skull + Point{-240, 60}};
    // The drum goes in at the front of the list so that it is painted behind everything else. The
    // near stick's knob is centred at {-360, -360} with a radius of 28, so it rests at -332, just
    // above the rim at -310.
    if (arms == Arms::Drum)
        subject.parts.insert(subject.parts.begin(),
                             {fill(box({-540, -290, 310, 290}, 30), red) +
                              stroke(svg("M-520 -240 L-452 -50 L-385 -240 L-318 -50 L-250 -240"), cream, 14) +
                              fill(box({-552, -46, 334, 46}, 20), yellow) +
                              fill(box({-552, -310, 334, 60}, 24), yellow)});
    return subject;
}

Subject hatchling(const Dino& dino)
{
    const Path shell = svg("M-330 -420 L-220 -330 L-110 -430 L0 -330 L110 -430 L220 -330 L330 -420 C370 -160 220 0 0 0 "
                           "C-220 0 -370 -160 -330 -420z");
    const Color chalk = Color::rgb(0xFFE9BF);
    const Art spots =
        fill(discs({{{-190, -190}, 56}, {{30, -110}, 44}, {{190, -220}, 62}, {{-20, -250}, 26}}), dino.trim);
    const Art cap = fill(svg("M-140 0 L-70 -36 L0 10 L70 -36 L140 0 C130 -170 -130 -170 -140 0z"), chalk) +
                    fill(circle({20, -76}, 26), dino.trim);
    const Art baby = fill(box({-130, -600, 290, 400}, 90), dino.skin) + headOf(dino).scaled(1.3).at(20, -640) +
                     cap.rotated(14).at(60, -760);
    // y grows downwards, so the hatchling ducks and never rises above where it is drawn. It is
    // lowest, by 130, at t = 0.25 and 0.75, when its body ends at -200 + 130 = -70, still inside
    // the shell.
    const Move peep = [](double t) { return Pose{.y = 130 * std::pow(std::sin(2 * pi * t), 2)}; };
    // The shell is painted over the baby. The hands belong to the shell part, so they keep hold of
    // the rim while the baby bobs behind it.
    return {{{baby, {}, peep},
             {fill(shell, chalk) + spots + withMirrorImage(fill(ellipse({150, -385}, 52, 40), dino.far()))}},
            acts::rock()};
}

Subject pterosaur(const Dino& dino)
{
    const Art wing =
        fill(svg("M40 -480 L330 -640 L660 -400 Q500 -420 430 -300 Q310 -360 240 -240 Q140 -290 40 -200z"), dino.trim) +
        stroke(svg("M40 -470 L330 -630 L650 -405"), dino.skin, 46);
    // The feet are strokes 50 wide along y = -26, so their lower edge is at about -1, on the
    // ground line.
    const Art body = withMirrorImage(stroke(svg("M56 -160 L76 -26 H130"), dino.far(), 50)) +
                     fill(ellipse({0, -330}, 135, 220), dino.skin) + fill(ellipse({0, -290}, 82, 140), dino.belly());
    const Art head = spike({70, -50}, 56, 230, 130, dino.skin) +
                     fill(polygon({{-60, -50}, {-340, 60}, {-40, 100}}, 20), yellow) +
                     fill(circle({}, 125), dino.skin) + things::openEye(42).at(-16, -22) +
                     fill(ellipse({44, 50}, 28, 20), pink.withAlpha(0.7));
    // The wings have mirrored pivots and opposite wobbles, so they rise and fall together.
    return {{{wing, {40, -400}, wobble(22, 7)},
             {wing.flipped(), {-40, -400}, wobble(-22, 7)},
             {body},
             {head.at(0, -660), {0, -560}, wobble(6, 2)}},
            acts::hover(),
            {0, -400}};
}

} // namespace

// The using enum lines let the table name backs, heads and flourishes without a prefix. A name
// added to one of these enums must therefore not clash with one used here from another.
std::vector<Subject> dinos()
{
    using namespace acts;
    using enum Back;
    using enum Head;
    using enum Flourish;
    constexpr Color lime = Color::rgb(0x94D82D), leaf = Color::rgb(0x40C77B), sky = Color::rgb(0x6CC6FF);
    return {
        longNecked({leaf, yellow}, pose(Leaves)),
        onAllFours({teal, orange, Plates}, leap(3)),
        upright({lime, orange, Spikes, Teeth}, giggle()),
        onAllFours({orange, red, Bare, Frill}, hopAbout()),
        upright({purple, yellow, Bare, Crest}, pose(Sparkles), Arms::Clap),
        longNecked({pink, purple, Spikes}, dance()),
        upright({blue, red, Sail, Teeth}, dance(Sparkles)),
        onAllFours({wood, brown, Armour}, pirouette()),
        hatchling({lime, teal}),
        pterosaur({red, tint(orange, 0.3)}),
        onAllFours({lime, purple, Sail}, pose(Leaves)),
        upright({orange, purple, Bare, Dome}, leap(3)),
        upright({red, yellow, Spikes, Horns}, pose(Hearts), Arms::Clap),
        longNecked({sky, pink, Bare, PartyHat}, giggle()),
        onAllFours({purple, teal, Spikes, Frill}, jiggle()),
        upright({yellow, red, Bare, Tuft}, hopAbout()),
        upright({teal, purple, Spikes}, pose(Notes), Arms::Drum),
        onAllFours({yellow, leaf, Plates, Horns}, walk()),
        upright({sky, orange, Plates}, pose(Calls), Arms::Wave),
        upright({pink, purple, Spikes, Bow}, pose(Hearts), Arms::Wave),
    };
}

} // namespace studio::dots
