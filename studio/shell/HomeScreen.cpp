// The front door, at 60 frames a second: the name drops in, the family arrives, and a play button waits.

#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/HomeBeat.h"
#include "studio/shell/Logo.h"
#include "studio/shell/Valley.h"

namespace studio::shell {
namespace {

// The shell stops on the rest frame, and after a tap plays on from the outro's.
constexpr int restFrame = 195;
constexpr int outroFrame = 374;
constexpr int lastFrame = 420;

constexpr double rate = homeBeat.rate;

/// At rest the family takes turns to act, two at a time, one on each side. In the last turn the name runs a wave
/// through its letters and the play button beats. What waits for its turn holds still, and costs nothing to show.
/// All that moves at rest started on the same frame, or a whole number of beats later, and keeps the beat.
enum Turn { First, Second, Third, Name };
constexpr int turns = Name + 1;
/// The whole loop, in frames at the rate that acts are timed for, and on the screen's own timeline.
constexpr int actFrames = 192;
constexpr int restLoop = int(actFrames * rate / framesPerSecond);

constexpr cast::Turn turnOf(Turn turn)
{
    return {.index = turn, .of = turns, .loop = actFrames};
}

/// Everything is swept off to the right at the end, nearer things faster, as if the eye ran to meet the train.
Move sweep(double distance)
{
    return moves::slide({}, {distance, 0}, Ease::CubicIn);
}

void addLandscape(Clip& scene)
{
    const auto addLayer = [&scene](const Clip& layer, double speed, double shift = 0) {
        scene.add(layer).at(wholeScreen.x + shift, wholeScreen.y).move(outroFrame, lastFrame, sweep(speed));
    };
    scene.add(valley::sky({1930, 130})).at(wholeScreen.topLeft());
    // The clouds drift slowly: a moving cloud is painted again with all the sky behind it.
    addLayer(valley::clouds(wholeScreen.width, {.frames = 1440, .beat = homeBeat.frames}), 120);
    addLayer(valley::mountains(wholeScreen.width), 160);
    // Shifted, so that the windmill stands behind the rainbow. Hidden there, it keeps still: turning, it would have
    // the rainbow and the family in front of it painted again on every frame.
    addLayer(valley::meadows(wholeScreen.width, valley::Windmill::Still), 800, -290);
}

/// A hill under a rainbow rises out of the grass, as a stage for the family. It lifts them clear of the promotions
/// along the bottom of the screen.
void addHill(Clip& scene)
{
    constexpr Point sunk{0, 730};
    Art hill = fill(circle({0, 325}, 480), tint(palette::blue, 0.8)) + scenery::rainbow().width(1000).at(0, 325) +
               fill(ellipse({0, 520}, 1400, 350), Color::rgb(0x8CE68F));
    for (int i = 0; i < 8; ++i)
        hill += (i % 2 ? scenery::flower(palette::nth(i)) : scenery::grass())
                    .scaled(0.7)
                    .at(-690 + 197 * i, 500 - i % 3 * 36);
    scene.add(hill.clippedTo(box(wholeScreen)))
        .move(1, 50, moves::slide(sunk, {}, Ease::CubicOut))
        .move(outroFrame + 10, lastFrame, moves::slide({}, sunk, Ease::CubicIn));
}

void addLogo(Clip& scene)
{
    constexpr Point baseline{0, -222};
    constexpr double size = 0.8;
    // Each letter hops in a share of the name's turn and lands over the next three, so that a few are up at once.
    constexpr int shares = 40;
    constexpr int sharesBefore = shares / turns * Name;
    constexpr double hopShares = 4;
    const Move hop = moves::rounded([](double t) { return Pose{.y = -10 * std::sin(pi * t)}; });
    for (int i = 0; const LogoLetter& letter : logoLetters()) {
        const int drop = 14 + 6 * i;
        const int leave = outroFrame + 2 * i;
        const Move inTurn = moves::inTurn(hop, shares, sharesBefore + i++, hopShares);
        scene.add(Clip::looping(letter.art.scaled(size), restLoop, inTurn).onBeat(homeBeat.frames))
            .at(baseline + letter.spot * size)
            .move(drop, drop + 50, moves::slide({0, -520}, {}, Ease::BounceOut))
            .move(leave, leave + 24, moves::slide({}, {0, -560}, Ease::BackIn));
    }
}

struct Greeter {
    cast::Member member;
    cast::Act act;
    Turn turn;
    Point spot;
    double size;

    /// The way from its spot to beyond the nearer side of the screen.
    Point offstage() const { return {std::copysign(1560.0, spot.x) - spot.x, 0}; }
};

/// Two hop up to the play button.
void addHosts(Clip& scene)
{
    const Greeter hosts[] = {{cast::Plum, cast::Act::Wave, First, {-320, 318}, 0.84},
                             {cast::Mango, cast::Act::PointLeft, Third, {330, 318}, 0.84}};
    for (int start = 80; const Greeter& host : hosts) {
        scene.add(cast::actInTurn(homeBeat, host.member, host.act, turnOf(host.turn)))
            .at(host.spot)
            .scaled(host.size)
            .move(start, start + 84, moves::hop(host.offstage(), {}, 90, 4))
            .move(outroFrame + 4, lastFrame, moves::hop({}, host.offstage(), 90, 2));
        start += 10;
    }
}

/// The others sail in on clouds. On the ground, the promotion tile would hide one of them whenever the strip lifts it.
/// A cloud floats while its rider acts, and rests with it between turns.
void addCloudRiders(Clip& scene)
{
    using enum cast::Act;
    const Greeter riders[] = {{cast::Berry, Wave, Second, {-822, -62}, 0.46},
                              {cast::Pickle, Jump, Second, {822, -62}, 0.46},
                              {cast::Rosie, Cheer, Third, {-596, -52}, 0.5},
                              {cast::Minty, Clap, First, {596, -52}, 0.5}};
    for (int i = 0; const Greeter& rider : riders) {
        Clip ride(restLoop);
        const Move afloat = moves::rounded(moves::bobInTurn(6, turns, rider.turn));
        ride.add(scenery::cloud(palette::white).scaled(0.72)).loop(afloat);
        ride.add(cast::actInTurn(homeBeat, rider.member, rider.act, turnOf(rider.turn)))
            .scaled(rider.size)
            .loop(afloat);
        ride.onBeat(homeBeat.frames);
        const int start = 40 + 10 * i++;
        scene.add(ride)
            .at(rider.spot)
            .move(start, start + 84, moves::slide(rider.offstage(), {}, Ease::CubicOut))
            .move(outroFrame + 4, lastFrame, moves::slide({}, rider.offstage(), Ease::CubicIn));
    }
}

void addPlayButton(Clip& scene)
{
    // It pops in over about 26 frames, coming a whole number of beats after the first frame, so that its sparkles,
    // which start with it, keep the beat.
    constexpr int arrival = 1 + (restFrame - 26 - 1) / homeBeat.frames * homeBeat.frames;
    // It beats twice, in the second half of the name's turn.
    const Move beat = moves::inTurn(moves::recurring(moves::swell(0.07), 2), 2 * turns, 2 * Name + 1);
    Clip button(restLoop);
    button.add(widgets::button(widgets::Glyph::Play, palette::red).height(270)).loop(beat);
    button.add(widgets::sparkles(190, homeBeat));
    button.onBeat(homeBeat.frames);
    scene.add(button)
        .at(0, 140) // clear of the promotion strip
        .from(arrival)
        .startingAt(arrival) // in step with the turns of the others, which came at the start
        .move(arrival, restFrame - 1, moves::popIn())
        .move(outroFrame, outroFrame + 18, moves::popOut());
}

const Recipe recipe{"home screen", [](Studio& studio) {
                        Clip scene = screenClip(lastFrame);
                        addLandscape(scene);
                        addHill(scene);
                        addLogo(scene);
                        addCloudRiders(scene);
                        addHosts(scene);
                        addPlayButton(scene);
                        studio.clip("MainFla/HomeScreen", Clip::holding("HomeScreen", scene));
                    }};

} // namespace
} // namespace studio::shell
