/*
 * Builds the clearing on which the scenes are played, as a cartoon that callers go on adding to.
 * The tent, the fire and a dinosaur behind the tent are put in step by step, and what goes in
 * later is painted over what is already there.
 */
#include "studio/stories/camping/Campsite.h"

#include "studio/kit/Kit.h"

namespace studio::stories::camping {
namespace {

void pitchTent(Cartoon& scene)
{
    scene.add(pitchedTent()).at(tentPlace).scaled(tentScale);
}

} // namespace

Role plumAt(Point feet)
{
    return {plum, feet, camper(plum)};
}

Role mangoAt(Point feet)
{
    return {mango, feet, camper(mango)};
}

Art pitchedTent()
{
    return pennant().at(0, -490) + tent();
}

Cartoon camp(Hour hour, int frames)
{
    Cartoon scene(clearing(hour), frames);
    pitchTent(scene);
    return scene;
}

Cartoon watchedCamp(Hour hour, int frames, Dino dino, int first, int last)
{
    Cartoon scene(clearing(hour), frames);
    const Pose hidden{.scale = 0.6}, leaning{.x = -90, .y = -110, .rotation = -20};
    scene.add(wakeful(dino))
        .at(tentPlace)
        .scaled(-0.7, 0.7)
        .during(first, last)
        .key(first, hidden)
        .key(first + 8, leaning, Ease::BackOut)
        .key(last - 5, leaning)
        .key(last, hidden, Ease::QuadIn);
    // The tent must go in after the dinosaur, or it could not hide it before and after it leans
    // out.
    pitchTent(scene);
    return scene.hear(first, effect(Effect::Squeak, int(dino)).quieter(6));
}

void lightFire(Cartoon& scene)
{
    scene.add(campfire()).at(firePlace).scaled(fireScale);
}

Cartoon byTheFire(int frames)
{
    Cartoon scene = camp(Hour::Night, frames);
    lightFire(scene);
    return scene;
}

void floatUp(Cartoon& scene, const std::vector<Art>& things, Point from, int first, int interval)
{
    constexpr int life = 30;
    // The things drift right and left in turn. With a first frame of 34 and an interval of 9,
    // three of them start at 34, 43 and 52, and the last is gone by 82.
    for (double side = 1; const Art& thing : things) {
        scene.add(thing)
            .at(from)
            .during(first, first + life)
            .move(first, first + 7, moves::popIn())
            .move(first, first + life, moves::slide({}, {side * 110, -240}, Ease::Linear))
            .move(first + life - 8, first + life, moves::fadeOut());
        first += interval;
        side = -side;
    }
}

} // namespace studio::stories::camping
