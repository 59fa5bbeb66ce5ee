/*
 * Plays the first chapter, from the walk through the forest to the wood for the fire, and hands it
 * to the book in telling order. Still scenes in which a camper has an idea carry a cloud with the
 * wish in it, and the next scene or game makes it come true. Sounds, moves and acts are tied
 * together by frame numbers alone, so a change to one length means moving whatever was timed to
 * it.
 */
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/stories/camping/Campsite.h"
#include "studio/stories/camping/Chapters.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;

Role hiker(cast::Member member, Point feet)
{
    const Color color = member == plum ? red : teal;
    cast::Costume costume = camper(member);
    costume.back = (fill(box({-85, -90, 170, 190}, 44), color) + fill(box({-98, -10, 60, 80}, 18), shade(color)) +
                    fill(box({-100, -140, 190, 62}, 31), yellow) + stroke(circle({-68, -109}, 14), orange, 7))
                       .at(member == plum ? -135 : -105, -60);
    return {member, feet, costume};
}

/// A dinosaur looks over a bush from frame `first` to `last`.
void peek(Cartoon& scene, Dino dino, Point place, int first, int last)
{
    // The hideout is as long as the scene and starts with it, so the keys below can use the
    // scene's own frame numbers.
    Clip hideout(scene.frames());
    hideout.add(wakeful(dino))
        .scaled(place.x < 0 ? -0.62 : 0.62, 0.62)
        .key(first, {.y = 230})
        .key(first + 8, {.y = -36}, Ease::BackOut)
        .key(last - 5, {.y = -36})
        .key(last, {.y = 230}, Ease::QuadIn);
    // The window ends 60 above the place. A dinosaur 420 high is about 260 high at this scale, so
    // at 230 down its top is still 30 below that place and nothing shows. At 36 up it rises to
    // about 296, inside the window's 380.
    scene.add(hideout.confineTo(box({-125, -380, 250, 320}))).at(place);
    scene.add(scenery::bush(Color::rgb(0x3FAE7A)).width(300)).at(place);
    scene.hear(first, effect(Effect::Squeak, int(dino)).quieter(6));
}

Cartoon hikingIn()
{
    // Both hikers' steps add up to the scene's 150 frames: 76 + 20 + 24 + 30 for mango and 70 + 34
    // + 16 + 30 for plum. Lengthen one step and another has to give.
    Cartoon scene(scenery::forest(), 150);
    peek(scene, Dino::Fern, {-520, 310}, 84, 140);
    peek(scene, Dino::Puddle, {-190, 300}, 94, 144);
    scene.play(hiker(mango, {-1330, 440}).walksTo(150, 76).does(Act::Idle, 20).does(Act::Cheer, 24).walksTo(760, 30));
    scene.play(hiker(plum, {-950, 450})
                   .walksTo(540, 70)
                   .says("Let's go camping!", 34)
                   .does(Act::PointRight, 16)
                   .walksTo(1150, 30));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(30, call(Animal::Bird).quieter(8));
}

Cartoon thinkingOfTheTent()
{
    Cartoon scene(clearing(Hour::Day));
    scene.playInTurns({hiker(plum, plumsPlace).does(wondering(), 48), hiker(mango, mangosPlace).does(Act::Idle)});
    return scene.hear(14, voice("Let's put up the tent!"));
}

Cartoon unpacking()
{
    constexpr Point landing{0, 350};
    Cartoon scene(clearing(Hour::Day), 104);
    const Art bundle =
        fill(box({-110, -50, 220, 100}, 46), red) + withMirrorImage(fill(box({40, -52, 24, 104}, 8), cream));
    scene.add(tent({0, 0, 0, 0})).at(landing).from(50).move(50, 60, moves::popIn());
    scene.play(plumAt({-440, 420}).does(Act::Idle, 46).does(Act::Surprised).says("Ta da!", 30, Act::Clap));
    scene.play(mangoAt({900, 420}).walksTo(460, 28, Act::Carry).does(Act::Jump, 16).does(Act::PointLeft));
    // The bundle first travels 440 left while mango walks in with it, then is thrown. Half way
    // through the throw it is 105 above its starting height, and at the end 340 below it. Together
    // that brings it from (900, -40) to (0, 300), where the splash appears on frame 49 and the
    // tent pops up on frame 50.
    scene.add(bundle)
        .at(900, -40)
        .during(1, 49)
        .move(1, 29, moves::slide({}, {-440, 0}, Ease::Linear))
        .move(34, 49,
              [](double t) { return Pose{.x = -460 * t, .y = 340 * t - 1100 * t * (1 - t), .rotation = -360 * t}; });
    scene.add(widgets::splash(white, 260, 14)).at(landing - Point{0, 50}).during(49, 62);
    // The hop's offset is counted from the thing's own place, so landing - place makes it start at
    // the tent. The peg begins (170, -140) away from (-170, 490), which is (0, 350).
    for (auto [thing, place, first] : {std::tuple{peg(), Point{-170, 490}, 58}, {mallet().rotated(80), {20, 480}, 64}})
        scene.add(thing)
            .at(place)
            .from(first)
            .move(first, first + 14, moves::hop(landing - place, {}, 240))
            .move(first, first + 6, moves::popIn());
    return scene.hear(34, effect(Effect::Whoosh))
        .hear(49, effect(Effect::Thud))
        .hear(58, effect(Effect::Pop))
        .hear(64, effect(Effect::Pop, 2));
}

Cartoon theWindRises()
{
    constexpr int gust = 48;
    Cartoon scene = camp(Hour::Day, 120);
    scene.play(plumAt().says("What a nice tent!", gust + 4, Act::Cheer).does(Act::Surprised, 18).does(shivering(), 48));
    scene.play(mangoAt().does(Act::Twist, gust).does(Act::Surprised, 18).does(shivering(), 48));
    const Art swirl = stroke(svg("M260 0 H-60 C-150 0 -150 -100 -80 -100 C-30 -100 -30 -44 -70 -44"), white, 12);
    const Art leaves[] = {picture("maple-leaf", 80), picture("fallen-leaf", 80)};
    for (int i = 0; i < 12; ++i) {
        const int first = gust - 10 + i * 3;
        // Every third one is a swirl and the rest are leaves. As 5 and 12 share no factor, the
        // twelve heights all differ: they begin -260, -10, 240, -110 and stay between -260 and
        // 290. The last starts on frame 71 and is across by 115, inside the scene's 120.
        Placement& blown = scene.add(i % 3 ? leaves[i % 2] : swirl).at(1500, -260 + i * 5 % 12 * 50);
        blown.during(first, first + 44).move(first, first + 44, moves::slide({}, {-3000, 0}, Ease::Linear));
        if (i % 3)
            blown.loop(moves::spin(-2)).loop(moves::bob(50, 2));
    }
    return scene.hear(gust - 8, effect(Effect::Wind).lasting(2.6))
        .hear(gust + 26, voice("Ooh, it's cold!", Speaker::WobblyMonster));
}

Cartoon thinkingOfAFire()
{
    Cartoon scene = camp(Hour::Dusk);
    scene.playInTurns({plumAt().does(wondering(), 48), mangoAt().does(shivering(), 48)});
    return scene.hear(14, voice("Let's make a fire!"));
}

Clip fireWish()
{
    Clip wish;
    wish.add(campfire()).at(0, 110).scaled(0.9);
    return wish;
}

Role woodCarrier(cast::Member member, Point feet)
{
    cast::Costume costume = camper(member);
    // The logs are worn as a hat, so they travel with the camper and need no moves of their own.
    costume.hat = firewood().at(-50, -24) + firewood().at(60, -24) + firewood().at(0, -80);
    return {member, feet, costume};
}

Cartoon fetchingWood()
{
    Cartoon scene = watchedCamp(Hour::Dusk, 104, Dino::Puddle, 10, 64);
    scene.play(woodCarrier(plum, {900, 390}).walksTo(plumsPlace.x, 68, Act::Carry).does(Act::Jump));
    scene.play(woodCarrier(mango, {1450, 400}).walksTo(mangosPlace.x, 68, Act::Carry).does(Act::Sway));
    // The empty pit takes the place and scale that lightFire uses, so the fire of later scenes
    // burns exactly where the pit was.
    scene.add(firePit(0)).at(firePlace).scaled(fireScale);
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6))
        .hear(14, voice("Heave ho! Heave ho!", Speaker::RoundMonster));
}

} // namespace

void writeDay(Storybook& book)
{
    book.scene(hikingIn())
        .cloud(thinkingOfTheTent(), {pitchedTent().fitted(420, 310).centred(), overPlum})
        .scene(unpacking())
        .game("mainMovieClip", tentGame())
        .scene(theWindRises())
        .cloud(thinkingOfAFire(), {fireWish(), overPlum})
        .scene(fetchingWood())
        .game("activity_mc", fireGame());
}

} // namespace studio::stories::camping
