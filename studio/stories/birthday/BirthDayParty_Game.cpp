// It is Rosie's birthday. Plum and Mango get a present, her room, a cake and a card ready, and then surprise her.

#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/shell/Screen.h"
#include "studio/stories/birthday/Cake.h"
#include "studio/stories/birthday/Card.h"
#include "studio/stories/birthday/Furniture.h"
#include "studio/stories/birthday/PartyRoom.h"
#include "studio/stories/birthday/Present.h"

namespace studio::stories::birthday {
namespace {

using namespace palette;
using cast::Eyes;
using cast::Mouth;

constexpr Point left{-430, 460};
constexpr Point right{500, 460};
constexpr Point overLeft{-350, -20};
constexpr Point homeTable{30, 440};
constexpr Point onHomeTable{homeTable.x, homeTable.y - tableHeight + 14};
constexpr Point calendarPlace{homeTable.x, -280};
constexpr double presentScale = 0.62;
constexpr double cakeScale = 0.66;
/// From the feet of a monster to what it carries over its head.
constexpr Point overhead{0, -345};

Role plum(Point feet, const cast::Costume& costume = {})
{
    return {cast::Plum, feet, costume};
}

Role mango(Point feet, const cast::Costume& costume = {}, double scale = 1)
{
    return {cast::Mango, feet, costume, scale};
}

cast::Costume partyHat(Color color)
{
    return {.hat = cast::partyHat(color)};
}

cast::Acting thinking()
{
    return holding({.rightArm = -70, .armsInFront = true, .gaze = {0.8, -0.9}, .turn = 0.5, .lean = -3});
}

cast::Acting lookingLeft()
{
    return holding({.gaze = {-0.9, -0.2}, .turn = -0.5});
}

/// Pops up on that frame, with a pop.
void popUp(Cartoon& scene, const Piece& thing, Point place, int frame)
{
    scene.add(thing).at(place).from(frame).move(frame, frame + 8, moves::popIn());
    scene.hear(frame, effect(Effect::Pop, frame % 5).quieter(4));
}

/// The child's present, under the names by which the story finds it.
Clip ownPresent(const std::string& holder)
{
    return shell::holding(holder, shell::holding("overallView", present()));
}

Point cakeOn(Point tablePlace)
{
    return tablePlace + Point{0, 10 - tableHeight - dishDepth * cakeScale};
}

void standTable(Cartoon& scene, Color cloth, Point place = homeTable)
{
    scene.add(widgets::groundShadow(520) + table(cloth)).at(place);
}

// At home

Cartoon home(int frames = 1)
{
    Art days;
    for (int day = 0; day < 5; ++day)
        days += fill(circle({-104.0 + day * 52, -152}, 10), white);
    const Art leaf = widgets::slab(300, 370, white, 28) + fill(box({-150, -185, 300, 66}, 28), red) + days +
                     cast::portrait(cast::Rosie, {.mouth = Mouth::Grin}).height(250).at(-40, 150) +
                     picture("birthday-cake", 120).at(76, 94);
    Cartoon scene(scenery::room(1), frames);
    scene.add(leaf).at(calendarPlace);
    standTable(scene, teal);
    return scene;
}

Cartoon theBigDay()
{
    Cartoon scene = home(132);
    scene.add(stroke(ellipse({}, 215, 235), yellow, 16)).at(calendarPlace).from(36).move(36, 46, moves::popIn());
    sparkleAt(scene, calendarPlace, 38, 380);
    scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(36, effect(Effect::Ding));
    scene.play(plum({-1050, left.y})
                   .walksTo(left.x, 34)
                   .does(Act::Surprised, 16)
                   .says("It is Rosie's birthday!", 48, Act::PointRight)
                   .does(Act::Cheer));
    scene.play(mango(right)
                   .does(Act::Sleep, 52)
                   .does(Act::Surprised, 20)
                   .does(lookingLeft(), 24)
                   .says("Hooray!", 30, Act::Jump));
    return scene;
}

Cartoon thinkingOfAPresent()
{
    Cartoon scene(scenery::room(1));
    standTable(scene, teal);
    scene.play(plum(left).does(thinking(), 48));
    scene.play(mango(right).does(lookingLeft(), 48));
    return scene.hear(12, voice("She needs a present!"));
}

Cartoon fetchingToys()
{
    Cartoon scene = home(108);
    scene.play(plum(left).does(Act::PointRight, 62).says("Which toy?", 26).does(Act::Clap));
    scene.play(mango({1150, right.y}).walksTo(right.x, 30, Act::Carry).does(Act::Jump, 14).does(Act::Clap));
    const Point carried = right + overhead - onHomeTable;
    scene.add(openBox().scaled(0.55))
        .at(onHomeTable)
        .move(1, 31, moves::slide({1150 - right.x, 0}, {}, Ease::Linear))
        .move(33, 47, moves::hop(carried, {}, 140));
    scene.hear(1, effect(Effect::Footsteps, 1).quieter(6)).hear(44, effect(Effect::Thud));
    for (int which = 0; which < toyCount; ++which)
        popUp(scene, Clip::looping(toy(which).scaled(0.62), 24, moves::bounce(24, 1, which / 4.0)),
              {(which - 1.5) * 165 + homeTable.x - 20, 440}, 48 + which * 6);
    return scene;
}

Cartoon admiringThePresent()
{
    Cartoon scene = home(84);
    scene.add("sc1", ownPresent("sc5")).at(onHomeTable).scaled(presentScale).move(1, 60, moves::bounce(50, 3));
    scene.add(widgets::sparkles(240)).at(onHomeTable - Point{0, 170});
    scene.play(plum(left).does(Act::Cheer, 44).says("So pretty!", 30, Act::Clap));
    scene.play(mango(right).does(Act::Jump, 48).does(Act::Clap));
    return scene;
}

// At Rosie's

Cartoon goingToRosie()
{
    constexpr int walk = 84;
    constexpr Point start{-620, 450}, door{130, 450};
    Cartoon scene(scenery::meadow(), 120);
    const Art house = scenery::house(cream, pink).height(640) +
                      scenery::framed(cast::portrait(cast::Rosie), pink).scaled(0.8).at(0, -470);
    scene.add(widgets::groundShadow(700) + house).at(470, 360);
    scene.play(mango(start - Point{400, 0}).walksTo(door.x - 400, walk).does(Act::Idle, 12).does(Act::Clap));
    const cast::Acting lifting = holding({.leftArm = 150, .rightArm = 150, .mouth = Mouth::Grin, .turn = 0.5});
    scene.play(plum(start).walksTo(door.x, walk, Act::Carry).does(lifting, 36));
    scene.add("sc1", ownPresent("sc5"))
        .scaled(presentScale)
        .move(1, walk + 1, moves::slide(start + overhead, door + overhead, Ease::Linear))
        .move(1, walk + 1, moves::wobble(3, 5));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6))
        .hear(14, voice("Off to Rosie's house!"))
        .hear(walk + 2, effect(Effect::Doorbell));
}

Cartoon thinkingOfBalloons()
{
    Cartoon scene = bareRoom();
    scene.add(widgets::groundShadow(320)).at(40, 440);
    scene.add("sc5", shell::holding("overallView", present())).at(40, 440).scaled(presentScale);
    scene.play(plum(left).does(thinking(), 48));
    scene.play(mango(right).does(holding({.mouth = Mouth::Frown, .eyes = Eyes::Sad, .turn = -0.4}), 48));
    return scene.hear(12, voice("This room needs balloons!"));
}

Cartoon hidingThePresent()
{
    constexpr Point floor{40, 440};
    constexpr int picksUp = 12, leaves = 24, gone = 70;
    Cartoon scene = bareRoom(126);
    scene.play(mango(right).does(lookingLeft(), 44).does(Act::Surprised, 20).says("Let's decorate!", 40, Act::Jump));
    scene.play(plum(left)
                   .does(Act::PointRight, picksUp)
                   .walksTo(left.x, leaves - picksUp, Act::Carry)
                   .walksTo(-1520, gone - leaves, Act::Carry)
                   .walksTo(-560, 34)
                   .does(Act::Clap));
    scene.add("sc1", ownPresent("sc2"))
        .scaled(presentScale)
        .move(picksUp - 4, leaves, moves::hop(floor, left + overhead, 160))
        .move(leaves + 1, gone + 1, moves::slide({}, {-1520 - left.x, 0}, Ease::Linear));
    scene.hear(picksUp - 4, effect(Effect::Boing).quieter(4)).hear(leaves, voice("Hide it!", Speaker::RoundMonster));
    for (int i = 0; const Decoration thing : {Decoration::Pinata, Decoration::Balloons, Decoration::Parcels}) {
        popUp(scene, Clip::looping(decorationIcon(thing, 210, 260).standing(), 24, moves::bounce(30, 1, i / 3.0)),
              {-250.0 + i * 220, 450}, 52 + i * 7);
        ++i;
    }
    return scene;
}

Cartoon dancing()
{
    Cartoon scene = partyRoom(96, true);
    scene.play(plum({-330, 480}, partyHat(pink)).does(Act::Disco, 48).does(Act::Twist));
    scene.play(mango({430, 480}, partyHat(blue)).does(Act::Twist, 40).says("It looks great!", 36, Act::Cheer));
    scene.add(widgets::confettiRain({-900, -540, 1800, 1080}, 36));
    return scene.hear(1, effect(Effect::PartyHorn)).hear(14, jingle(Jingle::Success).quieter(6));
}

Cartoon thinkingOfACake()
{
    Cartoon scene = partyRoom(1, true);
    scene.play(mango({-380, 480}, partyHat(blue)).does(Act::Hungry));
    scene.play(plum({480, 480}, partyHat(pink)).does(lookingLeft(), 48));
    return scene.hear(12, voice("Now we need a cake!"));
}

// In the kitchen

Cartoon kitchen(int frames)
{
    Cartoon scene(scenery::kitchen(2), frames);
    standTable(scene, yellow);
    return scene;
}

Cartoon baking()
{
    constexpr int stirs = 54, baked = 92;
    Cartoon scene = kitchen(132);
    scene.play(mango(left, {.hat = cast::chefHat()})
                   .does(Act::PointRight, stirs)
                   .does(Act::Twist, baked - stirs)
                   .says("Ta da!", 30, Act::Cheer));
    scene.play(plum(right)
                   .does(lookingLeft(), stirs)
                   .does(Act::Hungry, baked - stirs)
                   .does(Act::Surprised, 18)
                   .does(Act::Clap));
    for (int start = 2; const char* food : {"egg", "glass-of-milk", "butter"}) {
        scene.add(picture(food, 170))
            .at(onHomeTable - Point{0, 90})
            .during(start, start + 19)
            .move(start, start + 4, moves::popIn())
            .move(start, start + 22, moves::hop({-290, -90}, {}, 300));
        scene.hear(start + 17, effect(Effect::Drip, start));
        start += 15;
    }
    const Art spoon = fill(box({-11, -250, 22, 220}, 11), brown);
    const Art bowl = fill(svg("M-180 -170 H180 C180 -60 130 -20 80 0 H-80 C-130 -20 -180 -60 -180 -170z"), red) +
                     fill(box({-194, -188, 388, 36}, 18), tint(red, 0.4)) +
                     repeated(fill(circle({-100, -96}, 18), white), 4, {66, 0});
    scene.add(spoon).at(onHomeTable - Point{0, 60}).during(stirs, baked).move(stirs, baked, moves::wobble(26, 4));
    scene.add(bowl).at(onHomeTable).during(1, baked).move(stirs, baked, moves::breathe(0.05, 4));
    scene.add(plainCake()).at(cakeOn(homeTable)).scaled(cakeScale).from(baked).move(baked, baked + 9, moves::popIn());
    scene.add(widgets::splash(white, 320, 14)).at(onHomeTable - Point{0, 130}).during(baked - 4, baked + 9);
    return scene.hear(stirs, effect(Effect::Squish).repeated(3).quieter(4)).hear(baked - 3, effect(Effect::Ding));
}

Cartoon admiringTheCake()
{
    Cartoon scene = kitchen(84);
    scene.add("sc1", shell::holding("mainTarget", cake()))
        .at(cakeOn(homeTable))
        .scaled(cakeScale)
        .move(1, 48, moves::breathe(0.04, 3));
    scene.add(widgets::sparkles(300)).at(cakeOn(homeTable) - Point{0, 170});
    scene.play(mango(left, {.hat = cast::chefHat()}).does(Act::Cheer, 48).does(Act::Clap));
    scene.play(plum(right).does(Act::Jump, 44).says("[y ah1 m iy0]!", 30, Act::Hungry));
    return scene;
}

Cartoon thinkingOfACard()
{
    constexpr Point aside{-420, 440};
    Cartoon scene(scenery::kitchen(2));
    standTable(scene, yellow, aside);
    scene.add("mainTarget", cake()).at(cakeOn(aside)).scaled(cakeScale);
    scene.play(plum({60, right.y}).does(thinking(), 48));
    scene.play(mango(right, {.hat = cast::chefHat()}, 0.85).does(lookingLeft(), 48));
    return scene.hear(12, voice("One more thing. A card!"));
}

// The party

Cartoon fetchingPencils()
{
    Cartoon scene = partyRoom(108, false);
    scene.add("sc1", shell::holding("mainTarget", cake())).at(cakeOn(partyTablePlace)).scaled(cakeScale);
    scene.play(mango({-380, 480}, partyHat(blue)).does(Act::Hungry, 36).does(Act::Surprised, 22).does(Act::Clap));
    cast::Costume artist = partyHat(pink);
    artist.leftHand = blankCard().scaled(0.26).rotated(-10).at(-10, -70);
    artist.rightHand = widgets::pencil(blue).scaled(0.6).rotated(104).at(20, -130);
    scene.play(plum({1150, 480}, artist).walksTo(500, 36, Act::Carry).says("Let's make a card!", 44, Act::Cheer));
    for (int i = 0; i < 4; ++i) {
        const Art crayon = widgets::crayon(nth(i * 2)).scaled(0.5).rotated(90).standing();
        popUp(scene, Clip::looping(crayon, 24, moves::bounce(26, 1, i / 4.0)), {-70.0 + i * 86, 500}, 74 + i * 5);
    }
    return scene.hear(1, effect(Effect::Footsteps, 1).quieter(6));
}

/// The victory clip joins it after 36 frames.
Cartoon surprise()
{
    Cartoon scene = partyRoom(168, false);
    scene.add("mainTarget", cake()).at(cakeOn(partyTablePlace)).scaled(cakeScale);
    cast::Costume withCard = partyHat(pink);
    withCard.leftHand = cardDesign(0).scaled(0.2).rotated(-10).at(-10, -20);
    scene.play(mango({590, 490}, partyHat(blue), 0.85).does(Act::Idle, 10).does(Act::Jump, 48).does(Act::Disco));
    scene.play(Role(cast::Plum, {300, 510}, withCard, 0.85).does(Act::Idle, 8).says("Surprise!", 30, Act::Cheer));
    scene.add("overallView", present()).at(-70, 510).scaled(0.5);
    scene.play(Role(cast::Rosie, {-860, 490}, {.hat = cast::crown()})
                   .walksTo(-400, 20)
                   .does(Act::Surprised, 22)
                   .does(Act::Jump, 72)
                   .says("Thank you!", 30, Act::Clap)
                   .does(Act::Twist));
    return scene.hear(1, effect(Effect::PartyHorn, 1).quieter(5)).hear(74, voice("Happy birthday, Rosie!"));
}

Art wishForDecorations()
{
    return decorationIcon(Decoration::Banner, 400, 140).at(0, -110) +
           decorationIcon(Decoration::Balloons, 200, 210).at(-100, 66) +
           decorationIcon(Decoration::Pinata, 170, 170).at(110, 66);
}

void cook(Studio& studio)
{
    const auto wish = [](const Art& art) { return art.centred().fitted(420, 320); };
    const Art cardWish = cardDesign(1).rotated(-6) + widgets::pencil(red).scaled(1.6).rotated(-50).at(250, 300);
    Storybook book("BirthDayParty_Game");
    book.scene(theBigDay())
        .cloud(thinkingOfAPresent(), {wish(samplePresent()), overLeft})
        .scene(fetchingToys())
        .game("overallView", packingGame())
        .scene(admiringThePresent())
        .scene(goingToRosie())
        .cloud(thinkingOfBalloons(), {wishForDecorations(), overLeft})
        .scene(hidingThePresent())
        .game("fullScene", decoratingGame())
        .withHidden("stars", starShower())
        .withHidden("confity", confetti())
        .withHidden("handInstruction", widgets::hand().scaled(0.8))
        .scene(dancing())
        .cloud(thinkingOfACake(), {wish(sampleCake()), {-260, -10}})
        .scene(baking())
        .game("mainMovieClip", cakeGame())
        .scene(admiringTheCake())
        .cloud(thinkingOfACard(), {wish(cardWish), {0, 40}, {260, -280}})
        .scene(fetchingPencils());
    writeCardGame(book);
    book.scene(surprise()).write(studio);
}

const Recipe recipe{"BirthDayParty_Game", cook};
const Cover cover{"GV_storygames", "BirthDayParty_Game", [] {
                      const cast::Stance cheering{.leftArm = 140, .rightArm = 140, .mouth = Mouth::Grin};
                      return cast::portrait(cast::Rosie, cheering, partyHat(blue)).at(-90, -90) +
                             sampleCake().scaled(0.5).at(90, 40) + samplePresent().scaled(0.36).at(-170, 90);
                  }};

} // namespace
} // namespace studio::stories::birthday
