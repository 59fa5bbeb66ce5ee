/*
 * Plays a song by watching its scenes one after another until none is seen, and fails when fewer
 * than four went by. In each scene it keeps tapping characters in turn until the scene leaves the
 * stage. One tap answered by both movement and sound is enough for a scene to pass.
 */
#include "platform/audio/Mixer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int fewestScenes = 4;

ClipPtr sceneOnShow()
{
    const auto scenes = Child::seeAll([](const ClipPtr& clip) { return clip->name().starts_with("scene"); });
    return scenes.empty() ? nullptr : scenes.front();
}

/// False when nobody answered: a character on the move may slip from under the finger.
bool tapCharacter(Child& child, const ClipPtr& scene, std::size_t turn)
{
    const auto characters = Child::seeAll([&](const ClipPtr& clip) {
        return clip->isInside(*scene) && (clip->nameContains("_TAP") || clip->nameContains("_SYNC")) &&
               !clip->isPlaying() && Child::reach(clip);
    });
    if (characters.empty())
        return false;
    // With three characters free, turns 0 to 3 pick the first, second, third and first again.
    const ClipPtr character = characters[turn % characters.size()];
    // Sounds from before the tap must not count as its answer.
    mixer().forgetPlayed();
    child.tap(character);
    return child.waitUpTo(300ms, [&] { return character->isPlaying() && mixer().timesPlayed("CommonSounds/") > 0; });
}

void watchScene(Child& child, const ClipPtr& scene, int number)
{
    const auto isOver = [&] { return !scene->isOnStage(); };
    bool answered = false;
    // A scene that stays gets 62 waits of 1.2 s, about 74 seconds, before turn 61 gives up on it.
    for (std::size_t turn = 0; !child.waitUpTo(1200ms, isOver); ++turn) {
        if (turn > 60)
            throw Stuck(scene->name() + " never ends");
        if (turn == 2)
            child.admire(number == 2 ? "middle" : "scene" + std::to_string(number));
        answered |= tapCharacter(child, scene, turn);
    }
    if (!answered)
        throw Stuck("Nobody in " + scene->name() + " answers a tap by moving and sounding");
}

const Player player{{"MonsterRhymes_songs"}, [](Child& child, const ButtonRecord&) {
                        int scenes = 0;
                        while (const ClipPtr scene = sceneOnShow())
                            watchScene(child, scene, ++scenes);
                        if (scenes < fewestScenes)
                            throw Stuck("The song ended after " + std::to_string(scenes) + " scenes");
                    }};

} // namespace
} // namespace pipkinvale
