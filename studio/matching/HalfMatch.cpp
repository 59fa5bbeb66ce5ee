// Half matching: three pictures show one half each, and the tray holds the halves that they miss. The shell opens
// the animals; the game loads each next subject itself.

#include "studio/sorting/Sorting.h"

namespace studio::matching {
namespace {

using namespace palette;

constexpr double pictureSize = 300;
constexpr double optionScale = 0.72;
constexpr std::array<double, 3> across{-450, 0, 450};

struct Thing {
    const char* picture;
    const char* label;
};

struct Subject {
    std::string name;
    std::array<Thing, 6> things;
    Clip (*place)(int variant);
    Color tray;
};

std::vector<Subject> subjects()
{
    return {
        {"Animal_HalfMatch",
         {{{"lion", "lion"},
           {"elephant", "elephant"},
           {"cow", "cow"},
           {"pig", "pig"},
           {"monkey", "monkey"},
           {"rabbit", "rabbit"}}},
         scenery::farm,
         orange},
        {"AquaticAnimals_HalfMatch",
         {{{"tropical-fish", "fish"},
           {"octopus", "octopus"},
           {"crab", "crab"},
           {"dolphin", "dolphin"},
           {"turtle", "turtle"},
           {"spouting-whale", "whale"}}},
         scenery::sea,
         teal},
        {"Food_HalfMatch",
         {{{"pizza", "pizza"},
           {"hamburger", "burger"},
           {"watermelon", "watermelon"},
           {"cupcake", "cupcake"},
           {"banana", "banana"},
           {"ice-cream", "ice cream"}}},
         scenery::kitchen,
         pink},
        {"Toys_HalfMatch",
         {{{"teddy-bear", "teddy"},
           {"robot", "robot"},
           {"kite", "kite"},
           {"rocket", "rocket"},
           {"guitar", "guitar"},
           {"balloon", "balloon"}}},
         scenery::room,
         purple},
        {"Transport_HalfMatch",
         {{{"bus", "bus"},
           {"automobile", "car"},
           {"tractor", "tractor"},
           {"fire-engine", "fire engine"},
           {"airplane", "airplane"},
           {"sailboat", "boat"}}},
         scenery::road,
         blue},
    };
}

/// The picture cut down its middle: half 1 is the left, half 2 the right.
Art halfOf(const Art& art, int half)
{
    const Rect all = art.bounds().grown(4);
    const Rect left{all.x, all.y, all.width / 2, all.height};
    const Rect right{all.x + all.width / 2, all.y, all.width / 2, all.height};
    return art.clippedTo(box(half == 1 ? left : right));
}

/// Where the missing half goes: its outline, pale, so that the child sees what is missing and not what it is.
Art missingHalf(const Art& art, int half)
{
    return halfOf(silhouette(art, white.withAlpha(0.55)), half);
}

/// Frames 1 and 2 show one half, frame 3 the whole picture, which comes alive.
Clip targetLook(const Thing& thing)
{
    const Art art = picture(thing.picture, pictureSize);
    Clip look(3);
    look.add(halfOf(art, 1) + missingHalf(art, 2)).onFrame(1);
    look.add(missingHalf(art, 1) + halfOf(art, 2)).onFrame(2);
    Clip alive(24);
    alive.add(art)
        .key(1, {})
        .key(8, {.scale = 1.12, .rotation = -6}, Ease::BackOut)
        .key(16, {.rotation = 5})
        .key(24, {});
    look.add("real", alive.stopAt(24)).onFrame(3);
    look.add("hitArea", touchArea(box(Rect::around({}, pictureSize * 0.8, pictureSize * 0.8)))).deaf();
    return look.stopAt(1);
}

/// Frames 1 and 2: the first or the second half, about the middle of the tray's place.
Clip optionLook(const Thing& thing)
{
    const Art art = picture(thing.picture, pictureSize);
    const double quarter = art.bounds().width / 4;
    Clip look(2);
    look.add(halfOf(art, 1).at(quarter, 0)).onFrame(1);
    look.add(halfOf(art, 2).at(-quarter, 0)).onFrame(2);
    return look.stopAt(1);
}

/// One frame for each kind, labelled with its name, holding `mc`.
Clip byKind(const Subject& subject, const std::function<Clip(const Thing&)>& look)
{
    std::vector<Clip> looks;
    std::vector<std::string> labels;
    for (const Thing& thing : subject.things) {
        looks.push_back(look(thing));
        labels.emplace_back(thing.label);
    }
    return sorting::kindsHolding(looks, labels);
}

Clip game(const Subject& subject)
{
    Clip scene = screenClip(subject.place(2));
    sorting::addPairBoard(scene, {.target = byKind(subject, targetLook),
                                  .option = byKind(subject, optionLook),
                                  .optionScale = optionScale,
                                  .targetSize = pictureSize,
                                  .shadowDrop = 0.55,
                                  .tray = subject.tray,
                                  .across = across});
    return sorting::pairGame(scene);
}

Sound halvesTune()
{
    return tune(R"(M:3/4
L:1/8
Q:1/4=132
K:D
"D"F2 A2 d2 | "D"f4 e2 | "G"d2 B2 G2 | "A"A6 |
"D"F2 A2 d2 | "Bm"f2 a2 f2 | "E"e2 ^d2 e2 | "A"A6 |
"G"B2 d2 g2 | "D"f2 d2 A2 | "Em"G2 B2 e2 | "A"c4 A2 |
"D"d2 f2 a2 | "G"g2 e2 B2 | "A"c2 e2 A2 | "D"d6 |])",
                {.lead = Instrument::Marimba, .style = Style::Island, .loop = true});
}

void cook(Studio& studio)
{
    const std::string music = "SWFandMusic/Matching Games/Music/bg1.mp3";
    for (const Subject& subject : subjects()) {
        Clip clip = game(subject);
        nameMusic(clip, music);
        studio.clip("ExtraSounds/Matching Games/SWF/" + subject.name, clip);
        if (subject.name == "Animal_HalfMatch")
            studio.clip("SWFandMusic/Matching Games/SWF/" + subject.name, clip);
    }
    studio.sound(music, halvesTune());
}

const Recipe recipe{"HalfMatch", cook};
const Cover cover{"Matching_games", "HalfMatch", [] {
                      const Art lion = picture("lion", 260);
                      return halfOf(lion, 1).at(-40, 0) + missingHalf(lion, 2).at(-40, 0) +
                             halfOf(lion, 2).rotated(12).at(120, 30);
                  }};

} // namespace
} // namespace studio::matching
