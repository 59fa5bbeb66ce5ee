// Three pairs in one scene: colours and the things that wear them, vegetables and their crates, workers and what
// they work with. The colour and vegetable clips have three templates, the others one.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

// The art of all three subjects is sized as a fraction of this, and the drop area is a square of
// it, so changing it rescales pots, crates, workers and drop areas together. The spacing in
// layout() is fixed and does not follow.
constexpr double lookSize = 230;

// The place of a pairing in its subject's list sets its place among the kinds in both target() and
// option(), which walk the same list in the same order.
struct Pairing {
    std::string label;
    /// Frame 1 of the target, and frame 2 once matched.
    Art target;
    Art matched;
    Art option;
    /// What the option shows, as it is called.
    std::string optionName;
};

struct Subject {
    std::string name;
    std::vector<Pairing> pairs;
    // The number of frames in the game clip, each laid out by layout(), which tells 1, 2 and 3
    // apart.
    int templates;
    Clip (*place)(int variant);
};

// Drawn upward from its origin, y from -160 to 0, so it stands where it is placed. The label is
// fitted to 104 by 104, whatever its own size, to sit on a disc 132 across.
Art crate(const Art& label)
{
    Art crate = fill(box({-130, -160, 260, 160}, 20), wood);
    for (int slat = 0; slat < 3; ++slat)
        crate += fill(box({-120.0, -146.0 + slat * 52, 240, 10}, 5), shade(wood, 0.25));
    return crate + fill(circle({0, -80}, 66), cream) + label.fitted(104, 104).at(0, -80);
}

Subject colours()
{
    const std::vector<std::pair<std::string, std::string>> rows{
        {"red", "red-apple"},    {"orange", "tangerine"}, {"yellow", "banana"}, {"green", "green-apple"},
        {"blue", "blueberries"}, {"purple", "grapes"},    {"pink", "flamingo"}, {"brown", "chestnut"}};
    // Read with the index of rows, so the two lists must keep the same order, and a new row needs
    // a paint at the same position.
    const std::array<Color, 8> paints{red, orange, yellow, green, blue, purple, pink, brown};
    Subject subject{"Color", {}, 3, scenery::partyRoom};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The pot is 184 high. Once matched, the thing shrinks to 0.6 and is centred 172.5 above
        // the ground, just below the top of the pot.
        const Art pot = widgets::paintPot(paints[i]).height(lookSize * 0.8).standing();
        const Art thing = picture(rows[i].second, lookSize * 0.8);
        subject.pairs.push_back(
            {rows[i].first, pot, pot + thing.scaled(0.6).at(0, -lookSize * 0.75), thing, rows[i].second});
    }
    return subject;
}

Subject vegetablesToCrates()
{
    Subject subject{"Vegetable", {}, 3, scenery::garden};
    for (const Thing& vegetable : vegetables()) {
        const Art shown = picture(vegetable.picture, lookSize * 0.7);
        // Both crates get the same height, so going from frame 1 to frame 2 swaps the silhouette
        // for the picture while the crate stays put. Inside this loop the name hides the box()
        // shape function.
        const Art box = crate(silhouette(shown, ink.withAlpha(0.6))).height(lookSize * 0.75);
        subject.pairs.push_back({vegetable.label, box,
                                 crate(shown).height(lookSize * 0.75) + shown.scaled(0.7).at(0, -lookSize * 0.7), shown,
                                 vegetable.label});
    }
    return subject;
}

Subject jobs()
{
    const std::vector<std::pair<std::string, std::string>> rows{
        {"firefighter", "fire-engine"}, {"farmer", "tractor"},     {"cook", "cooking"},
        {"health-worker", "ambulance"}, {"man-pilot", "airplane"}, {"man-teacher", "books"}};
    Subject subject{"Jobs", {}, 1, scenery::town};
    for (const auto& [worker, tool] : rows) {
        const Art person = picture(worker, lookSize).standing();
        // The tool is 195.5 in size as an option but 126.5 beside the matched worker, set off to
        // the right so that it doesn't cover the middle of the figure.
        subject.pairs.push_back({worker, person,
                                 person + picture(tool, lookSize * 0.55).at(lookSize * 0.45, -lookSize * 0.25),
                                 picture(tool, lookSize * 0.85), tool});
    }
    return subject;
}

Clip target(const Subject& subject)
{
    std::vector<Clip> looks;
    std::vector<std::string> labels;
    for (const Pairing& pair : subject.pairs) {
        Clip look(2);
        look.add(widgets::groundShadow(lookSize * 0.7)).at(0, 6);
        look.add(pair.target).onFrame(1);
        look.add(pair.matched).onFrame(2);
        looks.push_back(look.stopAt(1));
        labels.push_back(pair.label);
    }
    Clip clip = kindsHolding(looks, labels);
    // Added to the outer clip rather than to each look, so one area serves every kind. It reaches
    // from the origin up to y = -230, because targets stand on their origin.
    clip.add("hitObj", touchArea(box({-lookSize / 2, -lookSize, lookSize, lookSize}))).deaf();
    return clip;
}

Clip option(const Subject& subject)
{
    std::vector<Clip> looks;
    for (const Pairing& pair : subject.pairs) {
        Clip look(2);
        // Not tied to a frame, so the picture shows on both frames of the look.
        look.add(pair.optionName, pair.option);
        looks.push_back(look.stopAt(1));
    }
    return kindsHolding(looks);
}

/// Options and targets stand in two rows on the ground: the options at the foot of the wall or the fence, the
/// targets nearer, in line or staggered. A target stands on its origin, an option is drawn about it. The game
/// shows each matched pair in the middle, H/10 below the centre, which the rows leave clear.
std::pair<std::array<Point, 3>, std::array<Point, 3>> layout(int templateNumber)
{
    // Options are drawn about their middle, so their row is raised by half a height: 300 - 100
    // puts the centres at y = 200.
    constexpr double backRow = 300, frontRow = 505, optionHalf = 100;
    const auto row = [](std::array<double, 3> across, double y) {
        return std::array<Point, 3>{Point{across[0], y}, {across[1], y}, {across[2], y}};
    };
    // Columns are 460 apart, and options sit 230 to the right of the targets, halfway between
    // them: targets at -560 and -100, an option at -330. Template 3 is the mirror image.
    if (templateNumber == 2)
        return {row({-560, -100, 360}, frontRow), row({-330, 130, 590}, backRow - optionHalf)};
    if (templateNumber == 3)
        return {row({-360, 100, 560}, frontRow), row({-590, -130, 330}, backRow - optionHalf)};
    // Template 1, and any number other than 2 or 3, gets the two rows in line.
    return {row({-450, 0, 450}, frontRow), row({-450, 0, 450}, backRow - optionHalf)};
}

Clip scene(const Subject& subject, int templateNumber)
{
    Clip bg(3);
    for (int variant = 0; variant < 3; ++variant)
        bg.add(aboutMiddle(subject.place(variant))).onFrame(variant + 1);
    Clip clip = screenClip();
    clip.add("bg", bg.stopAt(1));
    // Both arrays have the same type, so swapping these names would compile and put the targets in
    // the back row.
    const auto [targets, options] = layout(templateNumber);
    for (std::size_t i = 0; i < targets.size(); ++i)
        clip.add("o" + std::to_string(i + 1) + "Target", target(subject)).at(targets[i]);
    // The places are rotated so that no option starts in its own target's column: o1 takes the
    // third place, o2 the first and o3 the second. Each place is still used once.
    for (std::size_t i = 0; i < options.size(); ++i)
        clip.add("o" + std::to_string(i + 1), option(subject)).at(options[(i + 2) % options.size()]);
    clip.add("star", widgets::starBurst()).hidden().deaf();
    return clip;
}

Clip game(const Subject& subject)
{
    Clip clip(subject.templates);
    // The frame number doubles as the template number, and the scene on each frame has the same
    // name.
    for (int frame = 1; frame <= subject.templates; ++frame)
        clip.add("mainAct", scene(subject, frame)).onFrame(frame);
    clip.add("dragHand", widgets::stillHand()).hidden().deaf();
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    return clip.stopAt(1);
}

void cook(Studio& studio)
{
    const std::string tune = std::string(matchingGames) + "Music/bg2.mp3";
    // Each subject becomes a clip of its own, named by its suffix, such as
    // ProfessionMatching_Color. All of them name the same tune, which is therefore written once,
    // after the loop.
    for (const Subject& subject : {colours(), vegetablesToCrates(), jobs()}) {
        Clip clip = game(subject);
        nameMusic(clip, tune);
        studio.clip(std::string(matchingGames) + "SWF/ProfessionMatching_" + subject.name, clip);
    }
    studio.sound(tune, music::backing(Tune::Treetops, Instrument::Kalimba, 1));
}

const Recipe recipe{"ProfessionMatching", cook};
// The second string repeats the clip name that cook() builds from the subject's name, so a renamed
// subject has to be changed here too.
const Cover colourCover{"Matching_games", "ProfessionMatching_Color", [] {
                            return widgets::paintPot(red).height(150).standing().at(60, 90) +
                                   picture("red-apple", 120).at(-70, -40);
                        }};
// The silhouette needs no size of its own, since crate() fits its label.
const Cover vegetableCover{"Matching_games", "ProfessionMatching_Vegetable", [] {
                               return crate(silhouette(picture("carrot"), ink.withAlpha(0.6))).height(140).at(60, 90) +
                                      picture("carrot", 130).at(-70, -40);
                           }};
const Cover jobsCover{"Matching_games", "ProfessionMatching_Jobs",
                      [] { return picture("firefighter", 180).at(-50, 10) + picture("fire-engine", 120).at(80, 60); }};

} // namespace
} // namespace studio::sorting
