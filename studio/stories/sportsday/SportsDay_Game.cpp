// Plum, Mango, Minty and Berry spend a sports day together: a hurdle race, baskets, a fruit run and a tug of war.

#include "studio/kit/Kit.h"
#include "studio/stories/sportsday/Field.h"
#include "studio/stories/sportsday/Games.h"

namespace studio::stories::sportsday {
namespace {

using namespace palette;
using namespace scenery;

// Where the feet stand, measured from the frame's middle: 540 + 420 = 960 from the top, just in
// front of the track, whose lower edge is at 950.
constexpr double trackY = 420;
// One place serves all four thought clouds, since thinkingOf() stands the runner at the same spot
// each time.
constexpr Point overPlum{-170, -60};
// Ends in a slash because file names are appended to it as they are.
const std::string music = "SWFandMusic/StoryGames/Music/";

Cartoon onTheField(int frames = 1)
{
    return Cartoon(sportsField(), frames);
}

Art podium()
{
    Art art;
    // Position, height, colour and number of each step. The steps are 260 wide and 260 apart, so
    // they touch. They rise from y = 0, and medals() works out where the winners stand from these
    // heights.
    const std::tuple<double, double, Color, const char*> steps[] = {
        {-260, 150, blue, "2"}, {0, 230, yellow, "1"}, {260, 110, red, "3"}};
    for (auto [x, height, colour, number] : steps)
        art += fill(box({x - 130, -height, 260, height}, 16), colour) +
               lettering(number, 80, shade(colour, 0.45)).at(x, -height / 2 + 8);
    return art;
}

Cartoon arriving()
{
    Cartoon scene = onTheField(140);
    // Strung across the field from beyond both edges of the widest screen.
    scene.add(bunting(2700, 1)).at(-1350, -500);
    // The line turns round on the way in: the rival starts furthest left and ends furthest right.
    // He covers 2060 in 80 frames while the runner covers 340 in 70, so their strides differ
    // widely.
    scene.play(athlete(rival, {-1500, trackY}).walksTo(560, 80).does(Act::Wave));
    scene.play(athlete(teammate, {-1250, trackY}).walksTo(230, 80).does(Act::Jump, 24).does(Act::Clap));
    scene.play(athlete(shooter, {-1000, trackY}).walksTo(-120, 80).does(Act::Cheer));
    scene.play(athlete(runner, {-800, trackY}).walksTo(-460, 70).says("It's sports day!", 36).does(Act::Cheer));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(20, effect(Effect::Cheer).quieter(12));
}

// `others` is given to the shooter alone; the teammate idles whatever is passed.
Cartoon thinkingOf(Act others)
{
    Cartoon scene = onTheField();
    scene.playInTurns({athlete(runner, {-360, trackY}).does(wondering(), 48),
                       athlete(shooter, {200, trackY}).does(others), athlete(teammate, {500, trackY}).does(Act::Idle)});
    return scene;
}

Cartoon onYourMarks()
{
    Cartoon scene = onTheField(110);
    scene.add(hurdle()).at(300, trackY + 20);
    scene.add(hurdle()).at(800, trackY + 20);
    scene.play(athlete(shooter, {-560, trackY}).does(Act::Idle, 30).says("Ready, steady...", 40).does(Act::Cheer));
    // 70 frames of waiting, 16 of jumping and 24 of running fill the scene's 110 exactly. The
    // shooter's line also ends at 70, so the whistle on 72 and the "Go!" on 76 follow it and fall
    // within the jump. Change one of these times and the others must follow.
    scene.play(athlete(runner, {-280, trackY}).does(Act::Idle, 70).does(Act::Jump, 16).walksTo(1300, 24, Act::Walk));
    return scene.hear(72, effect(Effect::Whistle)).hear(76, voice("Go!", Speaker::RoundMonster));
}

Cartoon offToTheCourt()
{
    Cartoon scene = onTheField(96);
    // The last steps end on frame 90 (30 + 60 and 40 + 50), so everyone has left before the
    // scene's 96 are over.
    scene.play(athlete(runner, {-460, trackY}).does(Act::Cheer, 30).walksTo(1400, 60));
    scene.play(athlete(shooter, {-120, trackY}).does(Act::Talk, 40).walksTo(1500, 50));
    scene.play(athlete(teammate, {260, trackY}).does(Act::Clap, 34).walksTo(1600, 50));
    return scene.hear(40, effect(Effect::Footsteps).quieter(6));
}

Cartoon atTheCourt()
{
    Cartoon scene(court(), 96);
    scene.add(basketballArt()).at(-120, 250).key(1, {.x = 0}).key(30, {.x = 120, .rotation = 200});
    // He arrives on frame 40 and points until 64, and the voice on 52 falls within that.
    scene.play(athlete(shooter, {-1400, trackY}).walksTo(-280, 40).does(Act::PointRight, 24).does(Act::Jump));
    scene.play(athlete(runner, {-1700, trackY}).walksTo(-550, 50).does(Act::Clap));
    return scene.hear(52, voice("Let's shoot!", Speaker::BigMonster));
}

Cartoon threeBaskets()
{
    Cartoon scene(court(), 96);
    // He and the runner stand where atTheCourt() left them, at -280 and -550, so the story picks
    // up after the game with nobody out of place.
    scene.play(athlete(shooter, {-280, trackY}).does(Act::Cheer, 50).does(Act::Talk));
    scene.play(athlete(runner, {-550, trackY}).does(Act::Jump, 40).does(Act::Clap));
    scene.add(widgets::confettiBurst(300, 30)).at(hoop).during(1, 30);
    return scene;
}

Art fruitBasket()
{
    return picture("red-apple", 120).at(-70, -40) + picture("banana", 120).at(50, -50) +
           picture("basket", 230).at(0, 40);
}

Cartoon readyToRun()
{
    Cartoon scene = onTheField(100);
    for (int i = 0; i < 4; ++i)
        scene.add(picture(i % 2 ? "pear" : "strawberry", 120)).at(300 + i * 200, trackY + 60).loop(moves::bob(8));
    // All three act for 40 frames and then run for 50, so they set off together and are gone by
    // frame 90 of 100.
    scene.play(athlete(teammate, {-760, trackY}).does(Act::Jump, 40).walksTo(1400, 50));
    scene.play(athlete(runner, {-480, trackY}).says("Fruit! Let's run!", 40).walksTo(1500, 50));
    scene.play(athlete(shooter, {-200, trackY}).does(Act::Cheer, 40).walksTo(1600, 50));
    return scene;
}

Cartoon fruitPicnic()
{
    Cartoon scene = onTheField(96);
    scene.add(fruitBasket().scaled(1.3)).at(40, trackY - 100);
    scene.play(athlete(teammate, {-470, trackY}).does(Act::Chew, 40).does(Act::Cheer));
    scene.play(athlete(runner, {-210, trackY}).does(Act::Cheer));
    scene.play(athlete(shooter, {300, trackY}).says("Yummy!", 30).does(Act::Chew));
    return scene.hear(10, effect(Effect::Crunch));
}

Cartoon pickingUpTheRope()
{
    Cartoon scene = onTheField(100);
    scene.play(athlete(rival, {1500, trackY}).walksTo(540, 50).says("Pull!", 20).does(Act::Stomp));
    scene.play(athlete(shooter, {1300, trackY}).walksTo(290, 50).does(Act::Stomp));
    scene.play(athlete(runner, {-1300, trackY}).walksTo(-290, 50).does(Act::Stomp));
    scene.play(athlete(teammate, {-1500, trackY}).walksTo(-540, 50).does(Act::Stomp));
    // The rope appears on frame 50, as the last walk ends, and fades in over the next few. It
    // hangs 150 above the feet and is centred on 0, so its ribbon is midway between the pairs at
    // 290 and 540 on either side.
    scene.add(rope({-760, trackY - 150}, {760, trackY - 150})).from(50).move(50, 58, moves::fadeIn());
    return scene.hear(1, effect(Effect::Footsteps).quieter(6));
}

Cartoon medals()
{
    Cartoon scene = onTheField(96);
    scene.add(podium()).at(0, trackY + 30);
    scene.add(waitingBeatOf(Clip::floating(picture("trophy", 200), 48))).at(0, -360);
    // The three on the podium wear their medals on their bibs, so that each hangs on its chest as it moves.
    const auto medalled = [](cast::Member member, Point feet) {
        // The medal goes onto a copy of the vest, so the rival, who gets the plain kit through
        // athlete(), wears none.
        cast::Costume costume = kit(member);
        costume.body += picture("sports-medal", 80).at(34, 10);
        return Role(member, feet, costume);
    };
    // The feet rest on the steps: the podium stands at trackY + 30, so the middle top is at 30 -
    // 230 = -200 from trackY, the left at 30 - 150 = -120 and the right at 30 - 110 = -80. New
    // step heights need new numbers here.
    scene.play(medalled(runner, {0, trackY - 200}).does(Act::Cheer));
    scene.play(medalled(shooter, {-260, trackY - 120}).does(Act::Clap));
    scene.play(medalled(teammate, {260, trackY - 80}).does(Act::Wave));
    scene.play(athlete(rival, {560, trackY}).does(Act::Clap));
    return scene.hear(1, effect(Effect::Applause).quieter(4)).hear(20, voice("Hooray for everyone!", Speaker::Child));
}

void cook(Studio& studio)
{
    // Pages follow in the order of these calls, and each game's writer adds to the same book, so
    // it must be called at its place in the story. Before each game a cloud shows what it is
    // about: a hurdle, a ball, fruit or a rope.
    Storybook book("SportsDay_Game");
    book.music(music + "storybg.mp3");
    book.scene(arriving()).cloud(thinkingOf(Act::Idle), {hurdle().scaled(1.6).at(0, 120), overPlum});
    book.scene(onYourMarks());
    writeRelay(book);
    book.cloud(thinkingOf(Act::Cheer), {basketballArt(220), overPlum});
    book.scene(offToTheCourt()).scene(atTheCourt());
    writeBasketball(book);
    book.scene(threeBaskets()).cloud(thinkingOf(Act::Clap), {fruitBasket(), overPlum});
    book.scene(readyToRun());
    writeFruitRun(book);
    book.scene(fruitPicnic()).cloud(thinkingOf(Act::Jump), {rope({-180, 0}, {180, 0}), overPlum});
    book.scene(pickingUpTheRope());
    writeTugOfWar(book);
    book.scene(medals());
    book.write(studio);

    studio.sound(music + "storybg.mp3", music::backing(Tune::Race));
    // Counting every scene, cloud and game above as one, offToTheCourt() is the sixth and
    // threeBaskets() the ninth, which fits the numbers in these two names. A page added or removed
    // before them shifts that count.
    studio.sound(music + "SportsDay_frame6.mp3", voice("Now, basketball!"));
    studio.sound(music + "SportsDay_frame9.mp3", voice("Three baskets! Now, the fruit race!"));
    studio.sound(music + "basketballbounce.mp3", effect(Effect::Thud, 2).quieter(4));
    studio.sound(music + "basketnet.mp3", effect(Effect::Swish, 1));
    studio.sound(music + "basketballbouncewrong.mp3", effect(Effect::Thud, 1).then(effect(Effect::Thud, 3), 0.2));
    // The voice joins the swish almost at once, whereas `then` in the sounds around it lines up
    // one effect after another.
    studio.sound(music + "tugofwarpull.mp3", effect(Effect::Swish).with(voice("Heave!", Speaker::RoundMonster), 0.05));
    studio.sound(music + "ropebreak.mp3", effect(Effect::Snap).then(effect(Effect::Thud), 0.1));
}

// Carries the same name as the Storybook in cook() and the cover below; keep the three alike.
const Recipe recipe{"SportsDay_Game", cook};
const Cover cover{"GV_storygames", "SportsDay_Game", [] {
                      const cast::Stance leaping{.leftArm = 150, .rightArm = 120, .mouth = cast::Mouth::Grin};
                      // The hurdle comes first in the sum, so the runner is drawn in front of it.
                      return hurdle().scaled(1.3).at(-40, 140) +
                             cast::portrait(runner, leaping, kit(runner)).scaled(0.8).at(-60, 20) +
                             basketballArt(150).at(250, -80) + picture("trophy", 150).at(-280, -60);
                  }};

} // namespace
} // namespace studio::stories::sportsday
