/*
 * Stages a farm song with two scenes for each of three animals: a one-line drive on a tractor,
 * then four lines in which the animal is met and its kind pops up all around. What differs between
 * verses is kept in a table, and the same two functions run for each row. Both spell the refrain
 * with letter blocks through one helper, which looks for the letters at the end of the lines it is
 * given. Calls and bubbles follow the animal's noise as it is sung.
 */
#include "platform/data/Strings.h"
#include "studio/kit/art/Arrange.h"
#include "studio/songs/Props.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

using namespace palette;
using cast::Act;

constexpr cast::Member farmer = cast::Cocoa;

struct Stock {
    std::string picture;
    // The word as it is sung, in lower case; meet looks it up in the lyrics and also makes the
    // bubble text from it.
    std::string noise;
    std::string sound;
    double size;
    Clip home;
    /// What the farmer stands on, where the ground will not do.
    Art footing = {};
};

Art emblem()
{
    return scenery::barn().at(60, -20) + picture("cow", 290).flipped().standing().at(-90, 30) +
           picture("pig", 180).standing().at(160, 34);
}

/// E-I-E-I-O closes each of these lines.
void spellRefrain(Scene& scene, const std::vector<int>& lines)
{
    std::vector<Art> blocks;
    std::vector<std::vector<int>> beats;
    // Looping over a std::string gives exactly five letters; the bare literal would also yield its
    // terminating zero and so a sixth block.
    for (int i = 0; const char letter : std::string("EIEIO")) {
        blocks.push_back(letterBlock(letter, letter == 'E' ? red : letter == 'I' ? blue : orange));
        beats.emplace_back();
        // i - 5 runs from -5 to -1, the last five syllables of the line. Each letter collects one
        // beat for each line.
        for (const int line : lines)
            beats.back().push_back(scene.at(line, i - 5));
        ++i;
    }
    // The blocks appear one syllable before the first letter is sung. The list of lines must not
    // be empty, as its first entry is read here.
    spellOut(scene, blocks, beats, scene.at(lines.front(), -6));
}

Clip wheel(double radius)
{
    const Art tyre = rosette(fill(box({-13, -108, 26, 30}, 6), ink), 12) + fill(circle({}, 96), ink) +
                     fill(circle({}, 60), yellow) + rosette(fill(circle({0, -36}, 8), orange), 5) +
                     fill(circle({}, 16), orange);
    // The treads reach 108 from the centre, so dividing by 108 makes the wheel exactly as large as
    // asked. The tractor relies on this: a wheel of radius 125 centred at y -125 touches the
    // ground.
    return Clip::looping(tyre.scaled(radius / 108), 40, moves::spin());
}

/// Faces right, with the farmer at the wheel.
Clip tractor(const Scene& scene, Color paint)
{
    Clip clip;
    const std::vector<Cue> cues{{1, Act::Drive}, {scene.at(0, -5), Act::Wave}};
    // The farmer goes in first, so the body hides his lower half and he seems to sit inside. He
    // waves from the first letter of the refrain.
    clip.add(scene.performance(farmer, cues, {.hat = cast::strawHat()})).at(-120, -190).scaled(0.85);
    clip.add(stroke(svg("M190 -250 V-360"), Color::rgb(0x9A96B0), 24) +
             stroke(svg("M70 -250 L40 -300 M10 -290 L66 -320"), ink, 13) +
             fill(polygon({{-260, -230}, {20, -230}, {50, -270}, {290, -255}, {300, -90}, {-260, -90}}, 26), paint) +
             stroke(svg("M150 -215 V-165 M185 -215 V-165 M220 -215 V-165"), shade(paint), 13) +
             fill(circle({292, -205}, 22), yellow));
    clip.add(wheel(125)).at(-140, -125);
    clip.add(wheel(76)).at(195, -76);
    return clip;
}

void driveRound(Scene& scene, Color paint)
{
    spellRefrain(scene, {0});
    scene.actor({"tractor", "14_CarHorn2", 600}, tractor(scene, paint))
        .at(0, floorLevel)
        .scaled(0.92)
        .move(1, scene.endOf(0), moves::slide({-620, 0}, {-30, 0}, Ease::SineOut));
    scene.animal({"rooster_ASYNC", "2_Rooster"}, picture("rooster", 220), scene.notes()).at(570, 340);
    for (const int chick : {0, 1})
        scene.animal({"chick" + std::to_string(chick), "2_Chick", 0, "rooster_ASYNC_TAP"}, picture("baby-chick", 100))
            .at(390 + 130 * chick, 430);
}

/// One animal is shown, others answer here and there, and then they are everywhere.
void meet(Scene& scene, const Stock& stock)
{
    const Art art = picture(stock.picture, stock.size);
    // Turns "moo" into "Moo!".
    const std::string word = platform::upper(stock.noise.substr(0, 1)) + stock.noise.substr(1) + "!";
    const auto popUp = [&](Point place, double scale, int frame, int callsUntil) {
        // The starting frame is part of the name, so the extra animals, which pop in at different
        // frames, do not share a role with each other or with the main one.
        const Role role{stock.picture + std::to_string(frame), stock.sound};
        scene.animal(role, place.x < 0 ? art.flipped() : art, scene.whenSung(stock.noise))
            .at(place)
            .scaled(scale)
            .move(frame, frame + 8, moves::popIn());
        // A callsUntil of 0 means no bubble. Otherwise the bubble sits 20 above the scaled
        // picture: for art 340 high at scale 0.64 and y 432, that is at about y 194.
        if (callsUntil > 0)
            scene.prop(saying(word), frame, callsUntil).at(place.x, place.y - art.bounds().height * scale - 20);
    };

    spellRefrain(scene, {0, 3});
    // Added from back to front: these small, distant animals first, then the farmer and the main
    // animal, and the large pair in the foreground last, although that pair appears earlier in the
    // song.
    popUp({-450, 160}, 0.38, scene.at(2, 2), 0);
    popUp({500, 160}, 0.38, scene.at(2, 5), 0);
    popUp({-10, 150}, 0.34, scene.at(2, 7), 0);
    scene.prop(stock.footing).at(-200, floorLevel);
    const std::vector<Cue> cues{{1, Act::PointRight},
                                {scene.at(1), Act::PointLeft},
                                {scene.at(1, 5), Act::PointRight},
                                {scene.at(2), Act::Twist},
                                {scene.at(3), Act::Stomp}};
    scene.monster(farmer, cues, {.hat = cast::strawHat()}).at(-210, floorLevel).scaled(0.85);
    scene.animal({stock.picture, stock.sound}, art, scene.whenSung(stock.noise))
        .at(220, floorLevel + 30)
        .move(1, scene.at(0, 7), moves::hop({900, 0}, {}, 60, 5));
    popUp({-540, 432}, 0.64, scene.at(1, 2), scene.at(2, 2));
    popUp({560, 432}, 0.64, scene.at(1, 7), scene.at(2, 5));
}

void stage(Show& show)
{
    const Art raft = repeated(fill(box({-170, -34, 340, 30}, 15), wood), 3, {-10, 26});
    const std::array<Stock, 3> stock{{{"cow", "moo", "2_Cow", 340, scenery::meadow()},
                                      {"pig", "oink", "2_Pig", 330, scenery::meadow(2)},
                                      {"duck", "quack", "2_Duck", 280, scenery::pond(), raft}}};
    // Indexed by verse along with the stock, so it needs at least as many entries.
    const std::array paints{red, blue, purple};
    for (std::size_t verse = 0; verse < stock.size(); ++verse) {
        driveRound(show.scene(1, scenery::farm(int(verse) * 2)), paints[verse]);
        meet(show.scene(4, stock[verse].home), stock[verse]);
    }
}

const Rhyme rhyme{"macdonald_monsrhymes", {ribbons::rust, emblem, "2_Cow", stage}};

} // namespace
} // namespace studio::songs
