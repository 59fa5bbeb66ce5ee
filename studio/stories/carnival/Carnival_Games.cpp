// Plum and Mango spend an evening at the carnival: coins, ducks, moles, and cotton candy to finish.

#include "studio/kit/Kit.h"
#include "studio/stories/Storybook.h"
#include "studio/stories/carnival/Fair.h"
#include "studio/stories/carnival/Games.h"

namespace studio::stories::carnival {
namespace {

using namespace palette;

Cartoon atTheGate()
{
    Cartoon scene(fairAtDusk(), 132);
    // Walking, surprise and speech take 60, 16 and 36 frames, which leaves 20 of the scene's 132
    // for the jump.
    scene.play(plumArrives(-160, 60).does(Act::Surprised, 16).says("The carnival!", 36, Act::Cheer).does(Act::Jump));
    scene.play(mangoArrives(220, 70).does(Act::Cheer, 30).does(Act::Clap));
    // The balloons set off 8 frames apart, from frame 40 to 72, but all arrive on frame 132, so
    // the later ones rise faster: the last has 60 frames for the way that takes the first 92.
    for (int i = 0; i < 5; ++i)
        scene.add(widgets::balloon(nth(i)))
            .at(-700 + i * 320, 600)
            .move(40 + i * 8, 132, moves::slide({}, {40, -1300}, Ease::Linear));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(70, effect(Effect::PartyHorn).quieter(4));
}

Cartoon thinking(int variant, Act friendActs)
{
    Cartoon scene(fairAtDusk(variant));
    // The voice below starts on frame 10, well inside the 48 frames that Plum spends wondering.
    scene.playInTurns({Role(plum, {-210, ground}).does(wondering(), 48), Role(mango, {260, ground}).does(friendActs)});
    return scene.hear(10, voice("What shall we do next?"));
}

Clip coinWish()
{
    Clip wish;
    wish.add(goldCoin()).at(-90, 20);
    wish.add(silverCoin()).at(60, -10);
    wish.add(ticket().scaled(0.5)).at(0, 100);
    return wish;
}

Clip duckWish()
{
    Clip wish;
    wish.add(duck()).at(0, 40);
    return wish;
}

Clip moleWish()
{
    Clip wish;
    wish.add(fill(ellipse({0, 90}, 130, 40), Color::rgb(0x5A3A20)));
    wish.add(mole().scaled(0.8)).at(0, 10);
    wish.add(picture("hammer", 150).rotated(-30)).at(140, -60);
    return wish;
}

Clip candyWish()
{
    Clip wish;
    // The fluff sits 150 above the candy's origin, which is 135 at this scale, so setting it down
    // by 120 brings the fluff close to the middle of the wish.
    wish.add(cottonCandy(pink).scaled(0.9)).at(0, 120);
    return wish;
}

/// The friends walk up to a stall whose keeper waves them over.
Cartoon toTheStall(Color stripes, int variant, const std::string& greeting)
{
    Cartoon scene(fairAtDusk(variant), 108);
    scene.add(stall(stripes)).at(380, ground - 20).scaled(0.9);
    // The keeper waves for 40 frames and then speaks, just as Plum arrives after 44 and Mango
    // after 48. Added after the stall, the keeper stands in front of the counter.
    scene.play(Role(stallKeeper, {420, ground}, {}, 0.8).does(Act::Wave, 40).says(greeting, 40).does(Act::Idle));
    scene.play(plumArrives(-120, 44).does(Act::PointRight));
    scene.play(mangoArrives(-420, 48).does(Act::Idle));
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6));
}

/// They cheer over what they won.
Cartoon winning(int variant, const Art& prize)
{
    Cartoon scene(fairAtDusk(variant), 84);
    cast::Costume proud;
    // Held at the size in which it is passed, so the caller scales it to fit a hand: the ticket,
    // 400 wide, comes at 0.35 and is then 140 wide.
    proud.rightHand = prize;
    scene.play(Role(plum, {-200, ground}, proud).does(Act::Cheer, 40).does(Act::Jump));
    scene.play(Role(mango, {250, ground}).does(Act::Clap, 40).does(Act::Disco));
    scene.add(widgets::confettiBurst(520, 40)).at(0, -200).during(4, 44);
    return scene;
}

Cartoon moleField()
{
    // The variant is fixed at 3 to match the thinking scene before it and the winning scene after
    // the game, which show the same fair.
    Cartoon scene(fairAtDusk(3), 96);
    scene.add(fill(ellipse({330, ground - 10}, 150, 46), Color::rgb(0x5A3A20))).deaf();
    // As long as the scene, so that the mole's keys count in the scene's own frames and it comes
    // up once.
    Clip peek(96);
    peek.add(mole())
        .key(30, {.y = 200})
        .key(40, {.y = -40}, Ease::BackOut)
        .key(70, {.y = -40})
        .key(80, {.y = 200}, Ease::QuadIn);
    // Only what is above the middle of the hole shows. The mole reaches 118 up from its centre, so
    // at y = 200 its top is at 82 and it is wholly hidden; at -40 its head and chest stand out.
    // The boing on frame 40 falls where the rise ends.
    scene.add(peek.confineTo(box({-200, -400, 400, 400}))).at(330, ground - 10);
    scene.play(plumArrives(-150, 50).does(Act::Surprised, 30).does(Act::Cheer));
    scene.play(mangoArrives(-460, 48).does(Act::Clap));
    return scene.hear(40, effect(Effect::Boing)).hear(48, effect(Effect::Giggle));
}

Cartoon goodEvening()
{
    Cartoon scene(fairAtDusk(4), 144);
    cast::Costume pinkCandy, blueCandy;
    pinkCandy.rightHand = cottonCandy(pink).scaled(0.6);
    blueCandy.leftHand = cottonCandy(Color::rgb(0x6EC6FF)).scaled(0.6);
    scene.play(Role(plum, {-200, ground}, pinkCandy).does(Act::Sway, 60).says("Yummy!", 30).does(Act::Cheer));
    scene.play(Role(mango, {250, ground}, blueCandy).does(Act::Sway, 60).does(Act::Jump));
    // The bursts start on frames 20, 38, 56 and 74, alternately at heights -300 and -220. The two
    // firework sounds go with the first and the third, so a change of the spacing here means
    // moving them too.
    for (int i = 0; i < 4; ++i)
        scene.add(widgets::starBurst(200, 24)).at(-600 + i * 400, -300 + i % 2 * 80).during(20 + i * 18, 44 + i * 18);
    return scene.hear(20, effect(Effect::Firework)).hear(56, effect(Effect::Firework, 1)).hear(70, voice("Yummy!"));
}

void cook(Studio& studio)
{
    Storybook book("Carnival_Games");
    book.music(storyMusic(3));
    // The calls follow the order of the story. Each round goes from a wish in the cloud to a stall
    // or the mole field, then the game and the prize, and keeps to one variant of the fair. The
    // first wish alone stays at the gate's variant 0.
    book.scene(atTheGate())
        .cloud(thinking(0, Act::Idle), {coinWish(), overPlum})
        .scene(toTheStall(orange, 1, "Sort my coins!"))
        .game("bg", sortingCoins())
        .scene(winning(1, ticket().scaled(0.35)))
        .cloud(thinking(2, Act::Sway), {duckWish(), overPlum})
        .scene(toTheStall(blue, 2, "Catch a duck!"))
        .game("mainMovieClip", fishingDucks())
        .scene(winning(2, duck().scaled(0.8)))
        .cloud(thinking(3, Act::Clap), {moleWish(), overPlum})
        .scene(moleField())
        .game("mainMovieClip", whackingMoles())
        .withHidden("Confity", confetti())
        .scene(winning(3, picture("hammer", 120)))
        .cloud(thinking(4, Act::Hungry), {candyWish(), overPlum})
        .scene(toTheStall(pink, 4, "Cotton candy!"))
        .game("AllObject", makingCandy());
    // These pieces belong beside the candy game, so they are added straight after it and before
    // the closing scene.
    for (const auto& [name, piece] : makingCandyParts())
        book.with(name, piece);
    book.scene(goodEvening());
    book.write(studio);

    studio.sound("CommonSounds/other sounds/coinsdrag.mp3", effect(Effect::Coin));
    studio.sound("CommonSounds/boing/boing hit.mp3", effect(Effect::Thud, 2).with(effect(Effect::Boing, 6), 0.04));
    studio.sound("CommonSounds/Sfx/flavour.mp3", effect(Effect::Pour).lasting(1.2));
    studio.sound("CommonSounds/Sfx/inductionswitch.mp3", effect(Effect::Click, 3));
    // Both sounds last 2.5 and start together, so the engine's hum ends with the spinning.
    studio.sound("CommonSounds/Sfx/cotton candy machine.mp3",
                 effect(Effect::Spin).lasting(2.5).with(effect(Effect::Engine, 2).lasting(2.5).quieter(8), 0));
    studio.sound("CommonSounds/Sfx/Super Duper.mp3", voice("Super Duper!", Speaker::Child));
}

// Hands cook over under the story's name, which is the same string as in the Storybook and on the
// cover.
const Recipe recipe{"Carnival_Games", cook};
const Cover cover{"GV_storygames", "Carnival_Games", [] {
                      return stall(pink).scaled(0.5).at(-150, 160) + cottonCandy(pink).scaled(1.1).at(-150, 60) +
                             duck().scaled(0.9).at(170, 120) +
                             cast::portrait(plum, cast::cheering).scaled(0.6).at(200, 40);
                  }};

} // namespace
} // namespace studio::stories::carnival
