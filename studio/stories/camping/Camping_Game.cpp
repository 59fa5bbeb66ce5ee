// Plum and Mango go camping. Two little dinosaurs follow them all day, and stay for the night.

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/stories/Storybook.h"
#include "studio/stories/camping/Camp.h"
#include "studio/stories/camping/Dinosaurs.h"
#include "studio/stories/camping/Tasks.h"

namespace studio::stories::camping {
namespace {

using namespace palette;
using cast::Eyes;
using cast::Mouth;

// Where everything is on the clearing, scene after scene.
constexpr Point tentPlace{-450, 270};
constexpr double tentScale = 0.72;
constexpr Point firePlace{130, 440};
constexpr double fireScale = 0.85;

constexpr Point plumsPlace{-210, 440};
constexpr Point mangosPlace{480, 440};
constexpr Point overPlum{-170, -40};

Role plumAt(Point feet = plumsPlace)
{
    return {plum, feet, camper(plum)};
}

Role mangoAt(Point feet = mangosPlace)
{
    return {mango, feet, camper(mango)};
}

Role hiker(cast::Member member, Point feet)
{
    const Color color = member == plum ? red : teal;
    cast::Costume costume = camper(member);
    costume.back = (fill(box({-85, -90, 170, 190}, 44), color) + fill(box({-98, -10, 60, 80}, 18), shade(color)) +
                    fill(box({-100, -140, 190, 62}, 31), yellow) + stroke(circle({-68, -109}, 14), orange, 7))
                       .at(member == plum ? -135 : -105, -60);
    return {member, feet, costume};
}

cast::Acting wondering()
{
    return holding({.rightArm = -70, .armsInFront = true, .gaze = {0.8, -0.9}, .turn = 0.5, .lean = -3});
}

Art pitchedTent()
{
    return pennant().at(0, -490) + tent();
}

void pitchTent(Cartoon& scene)
{
    scene.add(pitchedTent()).at(tentPlace).scaled(tentScale);
}

Cartoon camp(Hour hour, int frames = 1)
{
    Cartoon scene(clearing(hour), frames);
    pitchTent(scene);
    return scene;
}

/// A dinosaur leans out from behind the tent from frame `first` to `last`.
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
    pitchTent(scene);
    return scene.hear(first, effect(Effect::Squeak, int(dino)).quieter(6));
}

void lightFire(Cartoon& scene)
{
    scene.add(campfire()).at(firePlace).scaled(fireScale);
}

Cartoon byTheFire(int frames = 1)
{
    Cartoon scene = camp(Hour::Night, frames);
    lightFire(scene);
    return scene;
}

/// A dinosaur looks over a bush from frame `first` to `last`.
void peek(Cartoon& scene, Dino dino, Point place, int first, int last)
{
    Clip hideout(scene.frames());
    hideout.add(wakeful(dino))
        .scaled(place.x < 0 ? -0.62 : 0.62, 0.62)
        .key(first, {.y = 230})
        .key(first + 8, {.y = -36}, Ease::BackOut)
        .key(last - 5, {.y = -36})
        .key(last, {.y = 230}, Ease::QuadIn);
    scene.add(hideout.confineTo(box({-125, -380, 250, 320}))).at(place);
    scene.add(scenery::bush(Color::rgb(0x3FAE7A)).width(300)).at(place);
    scene.hear(first, effect(Effect::Squeak, int(dino)).quieter(6));
}

/// Things that float up from a place and fade, one after the other.
void floatUp(Cartoon& scene, const std::vector<Art>& things, Point from, int first, int interval)
{
    constexpr int life = 30;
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

Cartoon hikingIn()
{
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
    scene.play(hiker(plum, plumsPlace).does(wondering(), 48));
    scene.play(hiker(mango, mangosPlace).does(Act::Idle));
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
    scene.add(bundle)
        .at(900, -40)
        .during(1, 49)
        .move(1, 29, moves::slide({}, {-440, 0}, Ease::Linear))
        .move(34, 49,
              [](double t) { return Pose{.x = -460 * t, .y = 340 * t - 1100 * t * (1 - t), .rotation = -360 * t}; });
    scene.add(widgets::splash(white, 260, 14)).at(landing - Point{0, 50}).during(49, 62);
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
    scene.play(plumAt().does(wondering(), 48));
    scene.play(mangoAt().does(shivering(), 48));
    return scene.hear(14, voice("Let's make a fire!"));
}

Role woodCarrier(cast::Member member, Point feet)
{
    cast::Costume costume = camper(member);
    costume.hat = firewood().at(-50, -24) + firewood().at(60, -24) + firewood().at(0, -80);
    return {member, feet, costume};
}

Cartoon fetchingWood()
{
    Cartoon scene = watchedCamp(Hour::Dusk, 104, Dino::Puddle, 10, 64);
    scene.play(woodCarrier(plum, {900, 390}).walksTo(plumsPlace.x, 68, Act::Carry).does(Act::Jump));
    scene.play(woodCarrier(mango, {1450, 400}).walksTo(mangosPlace.x, 68, Act::Carry).does(Act::Sway));
    scene.add(firePit(0)).at(firePlace).scaled(fireScale);
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6))
        .hear(14, voice("Heave ho! Heave ho!", Speaker::RoundMonster));
}

Cartoon warmAgain()
{
    Cartoon scene = byTheFire(84);
    const cast::Acting warming =
        holding({.rightArm = 85, .mouth = Mouth::Grin, .eyes = Eyes::Happy, .turn = 1, .lean = 7});
    scene.play(plumAt().does(Act::Cheer).does(Act::Clap, 8).does(warming, 40));
    scene.play(mangoAt().does(Act::Jump, 44).does(mirrored(warming), 40));
    floatUp(scene, std::vector(3, fill(heart({}, 80), pink)), {130, 60}, 34, 9);
    return scene.hear(44, voice("Nice and warm!", Speaker::RoundMonster));
}

Cartoon singing()
{
    constexpr int rumble = 84;
    Cartoon scene = watchedCamp(Hour::Night, 140, Dino::Fern, 24, rumble);
    lightFire(scene);
    scene.play(plumAt().does(Act::Sing, rumble).does(Act::Surprised, 20).does(Act::Hungry));
    scene.play(mangoAt().does(Act::Sway, rumble).does(Act::Surprised, 16).says("I'm hungry!", 40, Act::Hungry));
    floatUp(scene, {musicNote(yellow), musicNote(pink), musicNote(teal), musicNote(white), musicNote(orange)},
            {-120, 20}, 4, 12);
    const Sound la = voice("[l aa1]", Speaker::RoundMonster);
    for (int frame = 2; int pitch : {0, 2, 4, 0, 4, 7}) {
        scene.hear(frame, la.pitched(pitch));
        frame += 13;
    }
    return scene.hear(rumble, effect(Effect::Bubbles).pitched(-9).lasting(0.8));
}

Cartoon thinkingOfMarshmallows()
{
    Cartoon scene = byTheFire();
    scene.play(plumAt().does(wondering(), 48));
    scene.play(mangoAt().does(Act::Hungry));
    return scene.hear(14, voice("Let's roast marshmallows!"));
}

Clip roastingWish()
{
    Clip wish(36);
    wish.add(campfire()).at(-50, 130).scaled(0.55);
    wish.add(marshmallowOnStick(0.8).rotated(-65)).at(-40, -90).loop(moves::bob(12));
    return wish;
}

Cartoon fillingTheSticks()
{
    constexpr Point bagPlace{-230, 440};
    Cartoon scene = byTheFire(104);
    scene.play(plumAt({-520, 440}).does(Act::PointRight, 30).does(Act::Clap));
    const cast::Stance reaching{.leftArm = 100, .mouth = Mouth::Grin, .gaze = {-0.8, -0.7}, .turn = -0.6};
    const cast::Stance drooling{
        .leftArm = reaching.leftArm, .rightArm = 130, .mouth = Mouth::Lick, .eyes = Eyes::Happy};
    scene.play(mangoAt().does([=](double) { return reaching; }, 72).does([=](double) { return drooling; }, 32));
    scene.hear(72, voice("Yummy!", Speaker::WobblyMonster));

    const Point hand = mangosPlace + cast::anatomy(mango, reaching).leftHand;
    scene.add(stroke(polyline({{0, 30}, {0, -370}}), wood, 14)).at(hand).rotated(-14);
    for (int i = 0; i < 3; ++i) {
        const int first = 16 + i * 16;
        const Point place = polar(hand, 120 + i * 90, -104);
        scene.add(marshmallow(0).scaled(0.75))
            .at(place)
            .rotated(-14)
            .from(first)
            .move(first, first + 20, moves::hop(bagPlace - Point{0, 120} - place, {}, 330));
        scene.hear(first, effect(Effect::Boing, i).quieter(3));
    }
    const Art bag = fill(polygon({{-95, -200}, {95, -200}, {80, 0}, {-80, 0}}, 16), pink) +
                    fill(box({-102, -212, 204, 36}, 14), tint(pink)) + fill(circle({0, -90}, 58), teal) +
                    marshmallow(0).scaled(0.6).rotated(12).at(0, -90);
    scene.add(bag).at(bagPlace).move(1, 10, moves::popIn()).move(12, 60, moves::breathe(0.1, 3));
    return scene;
}

Cartoon thinkingOfSupper()
{
    Cartoon scene = byTheFire();
    scene.play(plumAt().does(Act::Hungry));
    scene.play(mangoAt().does(Act::Clap));
    return scene.hear(14, voice("Time to eat!"));
}

Art supperWish()
{
    return scenery::plate(460).at(0, 70) + picture("hot-dog", 190).at(-130, -10) +
           picture("red-apple", 140).at(140, 10) + marshmallow(1).scaled(1.1).at(10, 20);
}

constexpr Point fernsPlace{385, 490};
constexpr Point puddlesPlace{550, 350};
constexpr double dinoScale = 0.72;
constexpr Point besidePlum{-520, 450};

Cartoon theVisitors()
{
    constexpr int arrival = 52;
    Cartoon scene = byTheFire(150);
    const cast::Acting full = holding({.leftArm = -40,
                                       .rightArm = -40,
                                       .armsInFront = true,
                                       .mouth = Mouth::Lick,
                                       .eyes = Eyes::Happy,
                                       .squash = 0.08});
    scene.play(mangoAt(besidePlum).does(full, arrival + 14).does(Act::Surprised).does(Act::Clap));
    scene.play(plumAt().does(full, arrival + 12).does(Act::Surprised).says("Hello, dinosaurs!", 50, Act::Wave));
    for (auto [dino, place, first] :
         {std::tuple{Dino::Puddle, puddlesPlace, arrival - 8}, {Dino::Fern, fernsPlace, arrival - 16}}) {
        const int landed = first + 36;
        scene.add(wakeful(dino))
            .at(place)
            .scaled(dinoScale)
            .during(first, landed + 24)
            .move(first, landed, moves::hop({1050, 0}, {}, 110, 3));
        scene.add(dinosaur(dino, Mood::Happy)).at(place).scaled(dinoScale).from(landed + 25).loop(moves::bounce(40, 3));
    }
    return scene.hear(32, effect(Effect::Burp).quieter(4))
        .hear(arrival - 4, effect(Effect::Boing).quieter(4))
        .hear(arrival + 12, call(Animal::Dinosaur).pitched(8));
}

Cartoon thinkingOfBed()
{
    Cartoon scene = byTheFire();
    scene.play(mangoAt(besidePlum).does(Act::Idle));
    scene.play(plumAt().does(wondering(), 48));
    scene.add(sleepy(Dino::Puddle)).at(puddlesPlace).scaled(dinoScale);
    scene.add(sleepy(Dino::Fern)).at(fernsPlace).scaled(dinoScale);
    return scene.hear(14, voice("The dinosaurs are sleepy."));
}

Clip bedWish()
{
    Clip wish;
    wish.add(tuckedIn(Dino::Fern)).at(-110, 0).scaled(0.38);
    wish.add(tuckedIn(Dino::Puddle)).at(110, 0).scaled(0.38);
    return wish;
}

Cartoon offToBed()
{
    Cartoon scene = camp(Hour::Night, 116);
    scene.play(Role(mango, {590, 250}, camper(mango), 0.75).does(Act::Wave));
    for (auto [dino, start, first] :
         {std::tuple{Dino::Puddle, Point{250, 300}, 30}, {Dino::Fern, Point{-40, 300}, 12}}) {
        const int inside = first + 66;
        scene.add(sleepy(dino))
            .at(tentPlace)
            .scaled(dinoScale)
            .during(1, inside + 10)
            .move(first, inside, moves::hop(start - tentPlace, {}, 50, 5))
            .key(inside - 30, {})
            .key(inside, {.scale = 0.55})
            .move(inside, inside + 10, moves::fadeOut());
    }
    lightFire(scene);
    scene.play(plumAt({440, 520}).says("Time for bed!", 40, Act::PointLeft).does(Act::Wave));
    return scene.hear(44, effect(Effect::Footsteps, 2).quieter(6)).hear(88, effect(Effect::Zip));
}

Cartoon sweetDreams()
{
    Cartoon scene(insideTheTent(), 104);
    scene.add(tuckedIn(Dino::Fern)).at(-320, 10);
    scene.add(tuckedIn(Dino::Puddle)).at(320, 10).startingAt(25);
    scene.add(picture("teddy-bear", 190))
        .at(-400, 40)
        .rotated(-10)
        .from(22)
        .move(22, 40, moves::hop({400, 300}, {}, 260));
    scene.add(picture("teddy-bear", 190).tinted(white, 0.35))
        .at(400, 40)
        .rotated(10)
        .from(34)
        .move(34, 52, moves::hop({-400, 300}, {}, 260));
    cast::Costume nightwear{.hat = cast::nightcap(), .shadow = false};
    scene.play(
        Role(plum, {0, 530}, nightwear).does(Act::PopUp).does(Act::Jump, 32).says("Sweet dreams!", 50, Act::Wave));
    floatUp(scene, std::vector(3, fill(heart({}, 80), red)), {0, 60}, 52, 10);
    return scene.hear(38, effect(Effect::Squeak).quieter(5)).hear(50, effect(Effect::Squeak, 1).quieter(5));
}

Cartoon goodNight()
{
    Cartoon scene = byTheFire(144);
    scene.add(snores(white)).at(tentPlace + Point{60, -330});
    scene.play(Role(plum, plumsPlace, {.hat = cast::nightcap()}).does(Act::Sleep));
    scene.play(Role(mango, mangosPlace, {.hat = cast::nightcap(teal)}).does(Act::Wave));
    const Art shootingStar =
        fill(polygon({{0, -16}, {-300, 0}, {0, 16}}), white.withAlpha(0.5)) + widgets::goldStar(70);
    scene.add(shootingStar)
        .rotated(14)
        .during(1, 36)
        .move(1, 36, moves::slide({-800, -500}, {500, -180}, Ease::Linear))
        .move(1, 5, moves::fadeIn())
        .move(28, 36, moves::fadeOut());
    return scene.hear(1, call(Animal::Owl).quieter(4)).hear(80, voice("Good night!"));
}

Clip fireWish()
{
    Clip wish;
    wish.add(campfire()).at(0, 110).scaled(0.9);
    return wish;
}

void cook(Studio& studio)
{
    Storybook("Camping_Game")
        .scene(hikingIn())
        .cloud(thinkingOfTheTent(), {pitchedTent().fitted(420, 310).centred(), overPlum})
        .scene(unpacking())
        .game("mainMovieClip", tentGame())
        .scene(theWindRises())
        .cloud(thinkingOfAFire(), {fireWish(), overPlum})
        .scene(fetchingWood())
        .game("activity_mc", fireGame())
        .scene(warmAgain())
        .scene(singing())
        .cloud(thinkingOfMarshmallows(), {roastingWish(), overPlum})
        .scene(fillingTheSticks())
        .game("mainMovieClip", roastingGame())
        .cloud(thinkingOfSupper(), {supperWish(), overPlum})
        .game("mainAct", supperGame())
        .scene(theVisitors())
        .cloud(thinkingOfBed(), {bedWish(), overPlum})
        .scene(offToBed())
        .game("mainMovieClip", bedtimeGame())
        .scene(sweetDreams())
        .scene(goodNight())
        .write(studio);

    studio.sound("ExtraSounds/FireIgnition1.mp3", effect(Effect::Sizzle).lasting(1.5));
    studio.sound("ExtraSounds/SfxWindChime1.mp3", jingle(Jingle::Lullaby));
    studio.sound("ExtraSounds/SnoringLow1.mp3", effect(Effect::Snore).quieter(6).then(silence(0.6)));
}

const Recipe recipe{"Camping_Game", cook};
const Cover cover{"GV_storygames", "Camping_Game", [] {
                      const cast::Stance waving{.leftArm = 130, .mouth = Mouth::Grin};
                      return pitchedTent().at(-70, -30) +
                             cast::portrait(plum, waving, camper(plum)).scaled(0.85).at(230, 50) +
                             (firePit(7) + flames().still().scaled(0.9)).scaled(0.7).at(-260, 50);
                  }};

} // namespace
} // namespace studio::stories::camping
