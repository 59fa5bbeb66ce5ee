// Three pictures to lay on their shadows, in five subjects. The shell opens the vehicles; the game loads each
// next subject itself.

#include "studio/sorting/Sorting.h"

namespace studio::sorting {
namespace {

using namespace palette;

constexpr double targetSize = 270;
constexpr double optionSize = 220;
constexpr double targetRow = -150;
constexpr double panelRow = 330;
constexpr std::array<double, 3> across{-430, 0, 430};

struct Subject {
    std::string name;
    std::array<std::string, 6> pictures;
    Clip (*place)(int variant);
    Color panel;
};

std::vector<Subject> subjects()
{
    return {
        {"Vehicles_ShadowMatch",
         {"automobile", "bus", "bicycle", "airplane", "helicopter", "tractor"},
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
    Clip clip(int(subject.pictures.size()));
    for (std::size_t k = 0; k < subject.pictures.size(); ++k)
        clip.add("mc", look(subject.pictures[k])).onFrame(int(k) + 1);
    return clip.stopAt(1);
}

Clip optionLook(const std::string& name)
{
    return Clip::holding(picture(name, optionSize));
}

Clip panel(const Subject& subject)
{
    Clip clip;
    clip.add(widgets::slab(1340, 300, subject.panel, 60));
    clip.add(fill(box(Rect::around({0, -6}, 1280, 236), 44), tint(subject.panel, 0.75)));
    for (std::size_t i = 0; i < across.size(); ++i)
        clip.add("o" + std::to_string(i + 1), byKind(subject, optionLook)).at(across[i], 0);
    return clip;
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
    for (std::size_t i = 0; i < across.size(); ++i) {
        clip.add(widgets::groundShadow(targetSize * 0.8)).at(across[i], targetRow + targetSize * 0.52);
        clip.add("o" + std::to_string(i + 1) + "Target", byKind(subject, targetLook)).at(across[i], targetRow);
    }
    clip.add("panel", panel(subject)).at(0, panelRow);
    clip.add("dummy", byKind(subject, optionLook)).hidden();
    clip.add("star", widgets::starBurst()).hidden().deaf();
    return clip;
}

Clip game(const Subject& subject)
{
    Clip clip;
    clip.add("mainAct", scene(subject));
    clip.add("dragHand", widgets::stillHand()).hidden().deaf();
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    return clip;
}

void cook(Studio& studio)
{
    for (const Subject& subject : subjects()) {
        studio.clip("ExtraSounds/Matching Games/SWF/" + subject.name, game(subject));
        if (subject.name == "Vehicles_ShadowMatch")
            studio.clip(std::string(matchingGames) + "SWF/" + subject.name, game(subject));
    }
}

const Recipe recipe{"ShadowMatching", cook};
const Cover cover{"Matching_games", "ShadowMatching", [] {
                      const Art bus = picture("bus", 200);
                      return shadowOf(bus).at(60, 40) + bus.at(-60, -40);
                  }};

} // namespace
} // namespace studio::sorting
