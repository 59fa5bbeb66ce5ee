// Ten animals leap from a rainbow keyboard in a sunny clearing.

#include "studio/kit/Kit.h"
#include "studio/kit/scenery/Scene.h"
#include "studio/pianos/Animals.h"
#include "studio/pianos/Jumping.h"
#include "studio/pianos/Keys.h"

namespace studio::pianos {
namespace {

using namespace palette;

/// In C, so that every key fits it.
constexpr const char* clearingTune = R"(M:4/4
L:1/4
Q:1/4=104
K:C
"C"E G z G | "C"E/G/ c G2 | "F"A c z A | "C"G E z2 | "C"E G z G | "Am"A/G/ E C2 | "Dm"D F "G"E D | "C"C2 z2 |
"F"A A/c/ A2 | "C"G G/c/ G2 | "Dm"F E D F | "G"G2 z2 | "C"E G z G | "F"A/B/ c A2 | "G"G F E D | "C"C2 z2 |)";

// Builds the scenery first, then lays the finished scene into a second clip and adds the three
// dancers over it. scene.finish() therefore has to come after the last call that puts something
// into the scene.
Clip clearing()
{
    scenery::Scene scene(0);
    scene.wash(Color::rgb(0x7CC8FA), Color::rgb(0xEAF9FF));
    scene.put(scenery::sun(), 1820, 150);
    scene.put(scenery::rainbow().tinted(white, 0.45), 1280, 620, 1.15);
    scene.land(tint(green, 0.55), 560, 36);
    for (auto [x, scale] : {std::pair{860, 0.36}, {960, 0.28}, {1630, 0.3}, {1730, 0.38}})
        scene.putFarAway(scenery::tree(), x, 610, scale);
    scene.land(tint(green, 0.25), 640, 20);
    // Each pass plants two palms: one at x, and a flipped twin equally far from the right edge, at
    // frame.width - x.
    for (auto [x, scale] : {std::pair{130, 0.85}, {470, 1.0}}) {
        scene.stand(scenery::palm(), x, 700, scale);
        scene.stand(scenery::palm().flipped(), scenery::frame.width - x, 700, scale);
    }
    for (double x : {300, 600, 1960, 2280})
        scene.stand(scenery::bush(), x, 725, 0.8);
    scene.strew({scenery::flower(pink), scenery::grass(), scenery::tulip(), scenery::flower(yellow)},
                {0, keyboardTop - 22, scenery::frame.width, 20}, 22);
    scene.animate(scenery::cloud(), 860, 150, moves::drift(50));
    scene.animate(scenery::cloud().scaled(0.7), 1480, 90, moves::drift(40, 1, 0.4));
    scene.roam(picture("butterfly", 70), 760, 380);
    scene.roam(picture("honeybee", 60), 1800, 400);

    // What moves in the clearing keeps the beat of the hand that shows the way, so that a piano waiting for a touch
    // paints only on that beat.
    constexpr int beat = gameBeat.frames, danceFrames = 56;
    Clip still = scene.finish();
    Clip place;
    place.add(still.onBeat(beat));
    for (int index = 0; const Character& dancer : {sheep(), frog(), goat()}) {
        // The index rises only in the loop's last statement, so spot and dance agree: 0, 1 and 2
        // stand at x 1080, 1280 and 1480.
        const Point spot{1080.0 + 200 * index, 668};
        place.add(widgets::groundShadow(110)).at(spot);
        // Half size also halves the distance down to the soles, so lifting by soles * 0.5 sets the
        // feet on the spot. danceFrames / beat is a whole-number division: a beat that does not
        // divide 56 would lose its remainder.
        place.add(perform(dancer, danceFrames, danceFrames / beat, dance(index++)).onBeat(beat))
            .scaled(0.5)
            .at(spot - Point{0, soles * 0.5});
    }
    return place;
}

Art pawPrint(Color color)
{
    // Two toes on the right become four by mirroring. The pad's path is already symmetric, so it
    // stays outside.
    const Art toes = fill(ellipse({15, -30}, 12, 16), color) + fill(ellipse({40, -8}, 11, 14), color);
    return withMirrorImage(toes) + fill(svg("M0 -6 C18 -6 40 24 28 36 C18 44 8 36 0 36 C-8 36 -18 44 -28 36 "
                                            "C-40 24 -18 -6 0 -6z"),
                                        color);
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games045_New_Purchase/";
    // The trim's 16 dots start at x -900 and step by 120, so the last is at -900 + 15 * 120 = 900
    // and the row is centred. The ten animals here are the ones that do not dance in clearing().
    Clip clip = jumpingPiano({.place = clearing(),
                              .casing = Color::rgb(0xD9955A),
                              .trim = repeated(fill(circle({-900, 28}, 9), cream), 16, {120, 0}),
                              .keys = {rainbow.begin(), rainbow.end()},
                              .emblem = [](int) { return pawPrint(cream); },
                              .ofOddKeys = {lion(), dog(), tiger(), monkey(), bear()},
                              .ofEvenKeys = {cat(), elephant(), hippo(), cow(), pig()}});
    // The music has to be on the clip before studio.clip() is given it.
    addMusic(studio, clip, folder + "Music/AnimalPianoBG.mp3",
             tune(clearingTune, {.lead = Instrument::Kalimba, .style = Style::Island, .loop = true}));
    studio.clip(folder + "SWF/AnimalPiano", clip);
}

const Recipe recipe{"AnimalPiano", cook};
const Cover cover{"Music_games", "AnimalPiano", [] {
                      return keyboardCover({portrait(lion()), portrait(elephant(), Face::Laugh)}, brown,
                                           {red, orange, yellow, green, blue, purple});
                  }};

} // namespace
} // namespace studio::pianos
