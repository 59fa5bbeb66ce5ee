// Three pictures to lay on their shadows, in five subjects. The shell opens the vehicles; the game loads each
// next subject itself.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr double targetSize = 270;
constexpr double optionSize = 220;
constexpr std::array<double, 3> across{-430, 0, 430};

struct Subject {
    std::string name;
    std::array<std::string, 6> pictures;
    Clip (*place)(int variant);
    Color panel;
};

/// Pictures whose outlines say what they are: a boxy one, such as a bus, would cast a shadow that is only a box.
std::vector<Subject> subjects()
{
    return {
        {"Vehicles_ShadowMatch",
         {"automobile", "motorcycle", "bicycle", "airplane", "helicopter", "tractor"},
         scenery::town,
         blue},
        {"Space_ShadowMatch",
         {"rocket", "ringed-planet", "flying-saucer", "satellite", "comet", "crescent-moon"},
         scenery::space,
         purple},
        {"Gifts_ShadowMatch",
         {"wrapped-gift", "teddy-bear", "kite", "yo-yo", "balloon", "drum"},
         scenery::partyRoom,
         pink},
        {"Birds_ShadowMatch", {"parrot", "owl", "penguin", "duck", "flamingo", "eagle"}, scenery::forest, orange},
        {"Dino_ShadowMatch",
         {"sauropod", "t-rex", "dragon", "lizard", "crocodile", "nest-with-eggs"},
         scenery::jungle,
         teal},
    };
}

/// The true shadow of the picture: its own outline, evenly dark.
Art shadowOf(const Art& art)
{
    return silhouette(art, ink.withAlpha(0.7));
}

/// Frame 1 the shadow, frame 3 the picture that comes alive; the drop zone spans them all.
Clip targetLook(const std::string& name)
{
    const Art art = picture(name, targetSize);
    Clip look(3);
    look.add(shadowOf(art)).during(1, 2);
    look.add("real", Clip::looping(art, 24, moves::wobble(8))).onFrame(3);
    look.add("hitArea_1", touchArea(box(Rect::around({}, targetSize * 0.8, targetSize * 0.8)))).deaf();
    return look.stopAt(1);
}

/// One frame for each kind, holding `mc`.
Clip byKind(const Subject& subject, const std::function<Clip(const std::string&)>& look)
{
    std::vector<Clip> looks;
    for (const std::string& name : subject.pictures)
        looks.push_back(look(name));
    return kindsHolding(looks);
}

Clip optionLook(const std::string& name)
{
    return Clip::holding(picture(name, optionSize));
}

Clip backgrounds(const Subject& subject)
{
    Clip clip(2);
    clip.add(aboutMiddle(subject.place(0))).onFrame(1);
    clip.add(aboutMiddle(subject.place(1))).onFrame(2);
    return clip.stopAt(1);
}

Clip scene(const Subject& subject)
{
    Clip clip = screenClip();
    clip.add("bg", backgrounds(subject));
    addPairBoard(clip, {.target = byKind(subject, targetLook),
                        .option = byKind(subject, optionLook),
                        .targetSize = targetSize,
                        .shadowDrop = 0.52,
                        .tray = subject.panel,
                        .across = across});
    return clip;
}

Clip game(const Subject& subject)
{
    return pairGame(scene(subject));
}

void cook(Studio& studio)
{
    const std::string tune = std::string(matchingGames) + "Music/bg3.mp3";
    for (const Subject& subject : subjects()) {
        Clip clip = game(subject);
        nameMusic(clip, tune);
        studio.clip("ExtraSounds/Matching Games/SWF/" + subject.name, clip);
        if (subject.name == "Vehicles_ShadowMatch")
            studio.clip(std::string(matchingGames) + "SWF/" + subject.name, clip);
    }
    studio.sound(tune, music::backing(Tune::Clouds, Instrument::Celesta, -1));
}

const Recipe recipe{"ShadowMatching", cook};
const Cover cover{"Matching_games", "ShadowMatching", [] {
                      const Art plane = picture("airplane", 200);
                      return shadowOf(plane).at(60, 40) + plane.at(-60, -40);
                  }};

} // namespace
} // namespace studio::sorting
