// Plum and Mango build a house: they dig its footings, saw its wood and put it up. The child chooses its roof, door
// and windows, Rosie colours it, and Pickle helps to make the gardens pretty for a party.

#include "studio/kit/Kit.h"
#include "studio/stories/house/Games.h"
#include "studio/stories/house/Site.h"

namespace studio::stories::house {
namespace {

using namespace palette;
using namespace scenery;

// Where the thought appears in each of the three thinking scenes. It suits a builder who stands at
// x -360, so all of them must keep him there.
constexpr Point overBuilder{-170, -60};
/// Where the house stands in the scenes that show it.
constexpr Point housePlace{60, 400};

Clip houseOnItsPlot()
{
    // The extra layer gives the house the same path as in the front garden's game: a "House"
    // inside a "mainMovieClip".
    Clip holder;
    holder.add("House", houseClip());
    return holder;
}

Cartoon arriving()
{
    // Both walks take 80 frames, over 1340 and 1280 units, so the two arrive together just before
    // the cheer at 86. The builder's line then fills frames 81 to 120, and his jump the last ten.
    Cartoon scene(buildingSite(), 130);
    scene.play(worker(digger, {-1500, ground}).walksTo(-160, 80).does(Act::Cheer));
    scene.play(worker(builder, {-1800, ground}).walksTo(-520, 80).says("Let's build a house!", 40).does(Act::Jump));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(86, effect(Effect::Cheer).quieter(10));
}

// `others` is what the digger does while the builder thinks, so one function serves both the empty
// site and the finished house.
Cartoon thinkingOf(Act others, const Clip& place)
{
    Cartoon scene(place);
    scene.playInTurns(
        {worker(builder, {-360, ground}).does(wondering(), 48), worker(digger, {560, ground}, 0.85).does(others)});
    return scene;
}

Art spadeAndHole()
{
    return fill(ellipse({40, 110}, 150, 40), Color::rgb(0x6E4A33)) + spade().rotated(-20).scaled(0.75).at(-10, 150);
}

Cartoon markingOut()
{
    Cartoon scene(buildingSite(), 100);
    // Stuck in the ground beside the spot where the digger stomps, and jolted by each stomp.
    scene.add(spade().rotated(8))
        .at(150, 400)
        .key(1, {})
        .key(56, {})
        .key(59, {.rotation = 6})
        .key(64, {})
        .key(70, {})
        .key(73, {.rotation = -6})
        .key(78, {});
    // The earth it has turned up, in front of its blade.
    scene.add(fill(blob({{-56, 0}, {-20, -24}, {24, -22}, {56, 0}}), Color::rgb(0x9C6B48))).at(140, 452);
    // The walk ends at frame 50 and the stomps fill 51 to 80. The spade's jolts, which peak at 59
    // and 73, and the thuds at 56 and 70 are timed to them, so a longer walk means moving all of
    // these. The builder stops pointing and speaks just as the digger arrives.
    scene.play(worker(digger, {-900, ground}).walksTo(-120, 50).does(Act::Stomp, 30).does(Act::Cheer));
    scene.play(worker(builder, {600, ground}).does(Act::PointLeft, 50).says("Dig here!", 30).does(Act::Clap));
    return scene.hear(56, effect(Effect::Thud, 1)).hear(70, effect(Effect::Thud, 2));
}

Cartoon woodReady()
{
    Cartoon scene(buildingSite(true), 100);
    scene.add(plankPile()).at(0, 420);
    // Smaller, 120 higher and added second, so it lies on top of the first pile.
    scene.add(plankPile().scaled(0.8)).at(0, 300);
    scene.play(worker(digger, {-420, ground}).does(Act::Cheer, 60).does(Act::Clap));
    scene.play(worker(builder, {420, ground}).does(Act::Jump, 48).says("Now we build!", 30).does(Act::Cheer));
    return scene;
}

/// A cloth on two poles, tied with ropes, which hides the house while it goes up.
Art scaffold()
{
    // The origin is on the ground midway between the poles, as it is for the cloth, so both can be
    // put at the house's place. The poles' inner edges are at -404 and 404, which leaves the
    // cloth, 800 wide, a gap of 4 on each side.
    Art poles;
    for (const double x : {-420, 420})
        poles += fill(box({x - 16, -820, 32, 840}, 12), shade(wood, 0.2)) + fill(circle({x, -830}, 26), red);
    const Art rope = stroke(polyline({{-420, -800}, {420, -800}}), Color::rgb(0xC8955C), 12);
    return poles + rope;
}

Art cloth()
{
    // It reaches below the house's doorstep, and ends in scallops.
    std::string outline = "M-400 -790 H400 V20";
    // Draws the lower edge from right to left in eight scallops of 100. The first goes from x 400
    // to 300 with its control point at y 70, so it dips from 20 to 45 at its middle. The closing
    // "z" then draws the left edge.
    for (int x = 400; x > -400; x -= 100)
        outline += " Q" + std::to_string(x - 50) + " 70 " + std::to_string(x - 100) + " 20";
    const Path shape = svg(outline + "z");
    Art art = fill(shape, Color::rgb(0xFFE7A8));
    // The stripes reach down to y 90, below the lowest point of the scallops, and are cut to the
    // cloth's shape so that they follow its edge.
    for (int stripe = 0; stripe < 5; ++stripe)
        art += fill(box({-360 + stripe * 170.0, -790, 70, 880}), tint(orange, 0.45)).clippedTo(shape);
    for (const double x : {-300, 0, 300})
        art += fill(circle({x, -790}, 18), white) + fill(circle({x, -790}, 9), shade(wood, 0.2));
    return art + widgets::goldStar(120).at(0, -420);
}

Cartoon puttingItUp()
{
    // The cloth hides the house while it goes up, and drops once the house has its parts.
    constexpr int frames = 130;
    Cartoon scene(buildingSite(true), frames);
    scene.add("mainMovieClip", houseOnItsPlot()).at(housePlace);
    scene.add(scaffold()).at(housePlace).during(1, 70).move(62, 70, moves::fadeOut());
    // The cloth scales about the ground, so it falls instead of shrinking to its middle. At frame
    // 62 its top edge has gone from -790 to about -16, and the drop of 40 brings it to 24. It
    // leaves after frame 64, while the scaffold is fading out from 62 to 70.
    scene.add(cloth())
        .at(housePlace)
        .during(1, 64)
        .loop(moves::wobble(1.5, 4))
        .key(46, {.scaleY = 1.02})
        .key(62, {.y = 40, .scaleY = 0.02}, Ease::QuadIn);
    // The bursts last 12 frames each and follow one another: 8 to 19, 20 to 31 and 32 to 43. The
    // hammer sounds below start on the same frames, 8, 20 and 32, and all end before the cloth
    // begins to fall at 46.
    for (int hit = 0; hit < 3; ++hit)
        scene.add(widgets::starBurst(120, 12))
            .at(-300 + hit * 300, 200 - hit * 120)
            .during(8 + hit * 12, 19 + hit * 12);
    scene.play(worker(builder, {-540, ground}, 0.8).does(Act::Stomp, 60).does(Act::Cheer));
    scene.play(worker(digger, {560, ground}, 0.8).does(Act::Stomp, 60).does(Act::Jump));
    scene.add(widgets::confettiBurst(500, 40)).at(housePlace + Point{0, -400}).during(66, 105);
    scene.hear(8, effect(Effect::Hammer)).hear(20, effect(Effect::Hammer, 1)).hear(32, effect(Effect::Hammer, 2));
    return scene.hear(62, effect(Effect::Whoosh)).hear(68, effect(Effect::Cheer).quieter(6));
}

Cartoon bringingPaint()
{
    // The walk and the line take 70 and 20 frames, which leaves 20 for the cheer.
    Cartoon scene(frontGarden(1), 110);
    const cast::Costume carrying{.hat = cast::cap(pink), .rightHand = paintPot(blue).scaled(0.5)};
    scene.play(Role(painter, {-1500, ground}, carrying).walksTo(-200, 70).says("Paint!", 20).does(Act::Cheer));
    scene.play(worker(builder, {500, ground}).does(Act::Clap, 60).does(Act::Jump));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6));
}

Cartoon dippingTheBrush()
{
    // Each part adds up to the whole scene, 40 + 56 and 50 + 46, so both figures reach their
    // places off the screen as it ends.
    Cartoon scene(frontGarden(1), 96);
    scene.add(paintPot(yellow)).at(-300, 420);
    scene.add(paintPot(pink)).at(-150, 430);
    const cast::Costume brush{.hat = cast::cap(pink), .rightHand = widgets::paintbrush(pink).rotated(-90).scaled(0.5)};
    scene.play(Role(painter, {-500, ground}, brush).does(Act::Wave, 40).walksTo(1500, 56));
    scene.play(worker(builder, {400, ground}).does(Act::PointRight, 50).walksTo(1600, 46));
    return scene.hear(20, effect(Effect::Splash, 1).quieter(4));
}

Art flowersAndCat()
{
    return picture("tulip", 150).at(-110, 40) + picture("sunflower", 170).at(10, 20) + picture("cat", 150).at(120, 60);
}

Cartoon admiringTheHouse()
{
    // The gardener arrives at frame 60, when the painter changes from clapping to waving, and has
    // spoken by 100, when the sparkle sounds with the cheer.
    Cartoon scene(frontGarden(), 120);
    scene.add("mainMovieClip", houseOnItsPlot()).at(housePlace);
    scene.add(widgets::sparkles(360)).at(housePlace + Point{0, -380});
    scene.play(Role(gardener, {-1400, ground}, {.hat = cast::strawHat(), .leftHand = picture("tulip", 120)})
                   .walksTo(-500, 60)
                   .says("What a lovely house!", 40)
                   .does(Act::Cheer));
    scene.play(Role(painter, {550, ground}, {.hat = cast::cap(pink)}, 0.85).does(Act::Clap, 60).does(Act::Wave));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6)).hear(100, effect(Effect::Sparkle).quieter(6));
}

Cartoon roundTheBack()
{
    // The painter sets off after 30 frames and the gardener after 40, so they leave one behind the
    // other. The gardener's walk ends on the last frame, 100.
    Cartoon scene(frontGarden(), 100);
    const cast::Costume balloons{.hat = cast::partyHat(), .leftHand = picture("balloon", 150)};
    scene.play(Role(painter, {-300, ground}, balloons).does(Act::Jump, 30).walksTo(1500, 60));
    scene.play(Role(gardener, {-620, ground}, {.hat = cast::strawHat()}).does(Act::Cheer, 40).walksTo(1500, 60));
    return scene.hear(1, voice("A party!", Speaker::LittleMonster)).hear(40, effect(Effect::Footsteps).quieter(6));
}

Art partyThings()
{
    return widgets::balloon(red).scaled(0.5).at(-110, 0) + widgets::balloon(yellow).scaled(0.6).at(-20, -20) +
           picture("wrapped-gift", 130).at(100, 60);
}

Cartoon thinkingOfAParty()
{
    // Written apart from thinkingOf, which has the digger as its second figure; here it is the
    // painter in a party hat.
    Cartoon scene(backGarden());
    scene.playInTurns({worker(builder, {-360, ground}).does(wondering(), 48),
                       Role(painter, {560, ground}, {.hat = cast::partyHat()}, 0.85).does(Act::Jump)});
    return scene;
}

Cartoon gettingReady()
{
    Cartoon scene(backGarden(), 100);
    scene.play(Role(painter, {-1300, ground}, {.hat = cast::partyHat()}).walksTo(-420, 60).does(Act::Cheer));
    scene.play(Role(gardener, {1400, ground}, {.hat = cast::strawHat()}).walksTo(120, 60).does(Act::Clap));
    scene.play(worker(digger, {540, ground}, 0.9).does(Act::Wave));
    return scene.hear(1, effect(Effect::Footsteps).quieter(6));
}

Cartoon partyAtHome()
{
    Cartoon scene(backGarden(true), 96);
    const cast::Member dancers[] = {digger, builder, painter, gardener};
    // `i` spaces the dancers 347 apart, at x -520, -173, 174 and 521, and also picks each one's
    // dance and hat. It goes up last, so that all three use the same number.
    for (int i = 0; const cast::Member member : dancers) {
        const double x = -520 + i * 347.0;
        scene.add(Clip::holding(cast::dance(member, i, {.hat = cast::partyHat(nth(i))}))).at(x, ground).scaled(0.9);
        ++i;
    }
    scene.add(widgets::confettiRain({-1280, -540, 2560, 600}, 50));
    return scene.hear(1, effect(Effect::PartyHorn)).hear(14, voice("Welcome to our new house!", Speaker::Child));
}

void cook(Studio& studio)
{
    Storybook book("Housebuilder_Game");
    book.music(storyMusic(5));
    // The order of these calls is the order of the story. Each game stands between the scenes that
    // lead into it and out of it, so a game can't be moved without its scenes.
    book.scene(arriving()).cloud(thinkingOf(Act::Idle, buildingSite()), {spadeAndHole(), overBuilder});
    book.scene(markingOut());
    writeDigging(book);
    writeSawing(book);
    book.scene(woodReady()).scene(puttingItUp());
    writeHouseParts(book);
    book.scene(bringingPaint()).scene(dippingTheBrush());
    writeColouring(book);
    book.cloud(thinkingOf(Act::Cheer, frontGarden()), {flowersAndCat(), overBuilder});
    book.scene(admiringTheHouse());
    writeGarden(book, 3, false);
    book.scene(roundTheBack()).cloud(thinkingOfAParty(), {partyThings(), overBuilder});
    book.scene(gettingReady());
    writeGarden(book, 6, true);
    book.scene(partyAtHome());
    // Comes after the last scene, since the book must be complete when it is written.
    book.write(studio);

    studio.sound("CommonSounds/Sfx/SfxSnowHit4.mp3",
                 effect(Effect::Crunch, 2).with(effect(Effect::Thud, 1).quieter(4)));
    studio.sound("CommonSounds/Sfx/Woodcutter.mp3", effect(Effect::Saw).repeated(3, 0.05));
}

// `cook` can't be named outside this file, so it is reached through this object. The book, the
// recipe and the cover all carry the same name, and a new name must go into all three.
const Recipe recipe{"Housebuilder_Game", cook};
const Cover cover{
    "GV_storygames", "Housebuilder_Game", [] {
        return houseArt(4, 2, 3).scaled(0.5).at(60, 170) +
               cast::portrait(builder, cast::cheering, {.hat = cast::hardHat()}).scaled(0.45).at(-170, 170) +
               picture("hammer", 110).rotated(-20).at(220, -90);
    }};

} // namespace
} // namespace studio::stories::house
