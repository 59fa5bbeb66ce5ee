// Fish to colour, and the tank on the sideboard in which they live.

#include "studio/coloring/Desk.h"
#include "studio/coloring/aquarium/Fish.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/widgets/Photo.h"
#include "studio/shell/Logo.h"

namespace studio::coloring::aquarium {
namespace {

using namespace palette;
using widgets::Glyph;

// The line width also sets the rim of the open eye and the stroke of the shut one, so that they
// match the outlines.
constexpr LineArtStyle style{.lineWidth = 11, .fingerWidth = 50};
constexpr Rect glass{-540, -270, 1080, 540};
constexpr Rect water{-522, -212, 1044, 456};

/// The game picks its starting colour among the first eight, by name.
constexpr std::array fishPaints{Color::rgb(0xF30202), Color::rgb(0xFF5400), Color::rgb(0xFFE000), Color::rgb(0x1AD200),
                                Color::rgb(0x00CDFF), Color::rgb(0x1100FF), Color::rgb(0x9D00FF), Color::rgb(0xFF00EE),
                                Color::rgb(0xFFA3C7), Color::rgb(0x38D9C0)};

LineArt linesOf(const Fish& fish)
{
    return fish.body.regions(box(fishBox.grown(20)), style);
}

Art openEye()
{
    return fill(circle({}, 58), ink) + fill(circle({}, 58 - style.lineWidth), white) + fill(circle({-8, 2}, 30), ink) +
           fill(circle({-17, -10}, 10), white);
}

Clip fishClip(const Fish& fish, int number)
{
    const LineArt page = linesOf(fish);
    Clip clip;
    clip.add(touchArea(box(fishBox))).deaf();
    // These two empty clips hold only a place: the top and bottom of the box, at -370 and 370.
    clip.add("upper", Clip{}).at(0, fishBox.y);
    clip.add("lower", Clip{}).at(0, fishBox.bottom());
    int parts = 0;
    // One child for each region, from body1 onwards, so that each can take its own colour. A shape
    // added to a sketch can renumber those after it.
    for (const FillRegion& region : page.regions)
        clip.add("body" + std::to_string(++parts), fill(region.path, white));

    // The eye shuts for the last three frames of each loop. Fish 1 stays awake for 87 of 90 frames
    // and fish 8 for 136 of 139, so they don't all keep blinking together. Frames count from 1, so
    // the lid begins at awake + 1, just after the open eye ends.
    const int awake = 80 + 7 * number;
    Clip lines(awake + 3);
    lines.add(page.ink());
    lines.add(openEye()).at(fish.eye).during(1, awake);
    lines.add(stroke(arc({0, -24}, 50, 30, 150), ink, style.lineWidth)).at(fish.eye).from(awake + 1);
    clip.add("lines", lines).deaf();
    return clip;
}

Clip food()
{
    constexpr int frames = 22;
    Clip flakes(frames);
    // Five flakes stand 72 degrees apart and pop out three frames after each other. The last is
    // done at frame 20, within the 22.
    for (int i = 0; i < 5; ++i) {
        const Art flake = fill(regularPolygon({}, 16, 5, 5), white) + fill(regularPolygon({}, 13, 5, 4), nth(i % 3));
        flakes.add(flake).at(polar({}, 20, 72 * i)).move(2 + 3 * i, 8 + 3 * i, moves::popOut());
    }
    return flakes;
}

Clip weeds()
{
    Clip bed(96);
    // The remainder is taken before the subtraction, so the heights come out as 250, 197, 144, 201
    // and 148. The wobble's last argument differs too, so that the plants don't sway as one.
    for (int i = 0; const double x : {-450.0, -380.0, -90.0, 330.0, 440.0}) {
        bed.add(scenery::seaweed(i % 2 ? green : teal).height(250 - i * 53 % 110))
            .at(x, 215)
            .loop(moves::wobble(4, 1, 0.23 * i));
        ++i;
    }
    const Art keep = fill(box({-46, -150, 92, 150}), tint(purple, 0.45)) +
                     fill(polygon({{0, -226}, {64, -146}, {-64, -146}}, 8), pink) +
                     fill(svg("M-20 0 V-40 C-20 -70 20 -70 20 -40 V0z"), shade(purple)) +
                     fill(circle({0, -108}, 14), shade(purple));
    // The side tower is mirrored while the castle still stands about its own origin, and moved
    // afterwards. Mirrored after the move, the copy would land on the far side of the tank.
    bed.add(withMirrorImage(keep.scaled(0.64).at(68, 0)).at(160, 208) + keep.at(160, 208) +
            scenery::coral(orange).height(120).at(-250, 212));
    // Six bubbles share one loop, each a sixth further on: for i = 3 at t = 0.75, risen is 0.25
    // and the bubble 72.5 up. It climbs from 100 to -190, short of the surface at -212, and fades
    // in over the first sixth, which softens the jump back down.
    for (int i = 0; i < 6; ++i)
        bed.add(widgets::bubble(9 + i % 3 * 4)).at(i % 2 ? -250 : 260, 100).loop([i](double t) {
            const double risen = std::fmod(t + i / 6.0, 1.0);
            return Pose{.x = 12 * std::sin(risen * 12 + i), .y = -290 * risen, .alpha = std::min(1.0, 6 * risen)};
        });
    return bed;
}

Clip tank()
{
    const Path inside = box({water.x, glass.y + 20, water.width, water.bottom() - glass.y - 20}, 24);
    const Art rays =
        repeated(fill(polygon({{0, -212}, {70, -212}, {-40, 240}, {-170, 240}}), white.withAlpha(0.13)), 4, {260, 0});
    const Art sand = scenery::hills(Color::rgb(0xFFE3A3), 180, 12, 0, water.width).at(water.x, 0).clippedTo(inside);
    Art pebbles;
    // The remainder varies the heights from 214 to 231, so with a radius of 8 the pebbles stay
    // above the water's bottom at 244.
    for (int i = 0; i < 16; ++i)
        pebbles += fill(ellipse({-480.0 + i * 64, 214.0 + i * 7 % 18}, 13, 8), tint(nth(i), 0.25));
    const Art frame = widgets::slab(glass.width, 40, purple, 18);

    Clip clip;
    clip.add("cover", fill(box({-530, -260, 1060, 520}, 26), tint(blue, 0.88)) +
                          fill(box(water, 12),
                               linearGradient({0, water.y}, tint(blue, 0.62), {0, water.bottom()}, tint(blue, 0.2))) +
                          rays.at(-330, 0).clippedTo(box(water, 12)));
    clip.add("outline", stroke(box({-526, -256, 1052, 512}, 26), white, 10) + frame.at(0, glass.y + 20));
    clip.add("sand", sand + pebbles);
    clip.add("last", weeds());
    clip.add("food", food()).stopped().hidden();
    // Lies within the water: 12 in from each side, 7 below its surface and 49 above its bottom.
    clip.add("lmt", touchArea(box({-510, -205, 1020, 400})));
    clip.add("rock", scenery::rock().width(150).at(-410, 240) + scenery::rock(tint(purple)).width(100).at(420, 240) +
                         picture("spiral-shell", 56).at(-40, 206) + frame.at(0, glass.bottom() - 20) +
                         stroke(svg("M-490 -170 v110 m0 36 v20"), white.withAlpha(0.55), 12));
    return clip;
}

/// The tank comes to stand on the table.
Clip room()
{
    constexpr double tableTop = 900;
    Clip place(96);
    place.add(scenery::backdrop(yellow, scenery::Pattern::Stripes).still() + scenery::bunting(740).at(720, -16) +
              scenery::tableTop(2560, 1080 - tableTop).at(0, tableTop) +
              scenery::framed(picture("spouting-whale"), blue).at(460, 330) +
              scenery::framed(picture("crab"), pink).at(2110, 290) + scenery::pottedPlant().at(2130, 950) +
              scenery::books().at(2400, 950) + scenery::pottedPlant(teal).at(190, 950));
    place.add(cast::act(cast::Minty, cast::Act::Sway)).scaled(0.46).at(440, 960);
    // The bounds are fixed to the frame first, so that the swaying figure and things that overhang
    // the frame have no say in where the middle lies.
    place.pinBounds(scenery::frame);
    return aboutMiddle(place);
}

Clip button(const Art& face, Color color)
{
    const Art art = widgets::roundButton(face, color).centred();
    // Both frames keep the full-size reach, so the button doesn't shrink from under the finger.
    const Art reach = touchArea(box(art.bounds()));
    return Clip::ofFrames({reach + art, reach + art.scaled(0.86).tinted(white, 0.35)});
}

/// Flakes fall towards a fish's open mouth.
Art hungryFish()
{
    // The wedge cuts a mouth open on the left, and the later turn by 35 points it up towards the
    // flakes.
    const Path body = subtract(ellipse({}, 32, 25), polygon({{-14, 0}, {-44, -22}, {-44, 16}}));
    const Art fish =
        fill(body, white) + fill(polygon({{20, 0}, {52, -20}, {52, 20}}, 4), white) + fill(circle({-6, -11}, 5), ink);
    return fish.rotated(35).at(4, 10) +
           fill(discs({{{-32, -18}, 7}, {{-16, -38}, 7}, {{4, -32}, 5}}), shade(palette::wood, 0.4));
}

Art anotherFish()
{
    return fill(ellipse({-12, 12}, 32, 23), white) + fill(polygon({{8, 12}, {42, -8}, {42, 34}}, 4), white) +
           fill(circle({-26, 7}, 5), ink) + widgets::glyph(Glyph::Plus).scaled(0.4).at(12, -30);
}

Clip pallete()
{
    Clip panel;
    panel.add(paletteColumn(blue, 320));
    // Even paints go left and odd ones right, 40 lower. i / 2 is an integer division, so each pair
    // shares a row: i = 5 lands at (68, -450 + 316 + 40) = (68, -94).
    for (std::size_t i = 0; i < fishPaints.size(); ++i)
        panel.add(swatchName(fishPaints[i]), paintSwatch(fishPaints[i]))
            .at(i % 2 == 0 ? -64 : 68, -450 + 158 * double(i / 2) + (i % 2 == 0 ? 0 : 40))
            .scaled(0.86);
    panel.add("dragFish", button(widgets::glyph(Glyph::Tick), green)).height(180).at(4, 420);
    return panel;
}

Clip game()
{
    Clip clip;
    clip.add("bg", room());
    clip.add("tank", tank());
    clip.add("star", Clip::looping(widgets::goldStar(), 24, moves::pulse(0.12)));
    int number = 0;
    // The number starts at 1 and sets both the child's name and its blink, so mc_1 is the
    // goldfish.
    for (const Fish& fish : shoal()) {
        ++number;
        clip.add("mc_" + std::to_string(number), fishClip(fish, number)).hidden();
    }
    clip.add("pallete", pallete());
    clip.add("feed", button(hungryFish(), orange));
    clip.add("addFish", button(anotherFish(), green));
    clip.add("savebtn", button(widgets::glyph(Glyph::Camera), blue));
    clip.add("dragHand", widgets::stillHand()).deaf();

    // The game puts it half a button to the right of the one that it means.
    Clip arrow;
    // The offset sits on a child, so it still holds when the game sets the place of tapArrow
    // itself.
    arrow.add(pointingArrow()).at(-80, 0);
    clip.add("tapArrow", arrow);
    clip.add("buck", picture("bucket")).hidden();
    clip.add("duroririzLogo", shell::watermark()).hidden();
    clip.add("noTapArea", widgets::photoBlocker()).hidden();
    clip.add("savePop", widgets::savedMessage()).hidden();
    clip.add("errorMsg", widgets::errorMessage("tick")).hidden();
    return clip;
}

Sound music()
{
    // Two beats to the bar at 66 a minute make the fourteen bars last about 25 seconds. Each bar
    // must add up to six eighths, and the closing rest leaves a breath before the loop comes
    // round.
    return tune(R"(M:6/8
L:1/8
Q:3/8=66
K:Eb
"Eb"G2 B e2 B | "Ab"c2 e "Eb"B3 | "Fm"A2 c "Eb"G2 B | "Bb"F2 G F3 | "Eb"G2 B e2 g | "Ab"f2 e c3 | "Bb"B2 A F2 D | "Eb"E3 z3 |
"Cm"c2 G c2 e | "Gm"d2 B G3 | "Ab"A2 c "Eb"B2 G | "Bb"F2 A B3 | "Ab"c2 e "Bb"d2 f | "Eb"e3 z3 |])",
                {.lead = Instrument::Marimba, .style = Style::Lullaby, .loop = true});
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Games090_New_Purchase/";
    Clip clip = game();
    // Both paths must match entries in the list of sounds below, which get the same folder and
    // ending. Naming comes before studio.clip, so that the clip is complete when handed over.
    nameMusic(clip, folder + "Music/FishAquariumColoring.mp3");
    nameAmbience(clip, folder + "Music/fish tank bg.mp3");
    studio.clip(folder + "SWF/FishAquariumColoring", clip);
    // The first of each pair becomes a file name, so its odd spelling and spacing have to stay as
    // they are.
    const std::pair<const char*, Sound> sounds[]{
        {"FishAquariumColoring", music()},
        {"click menu", effect(Effect::Tap, 1)},
        {"click fish", effect(Effect::Bubble, 1)},
        {"next button", jingle(Jingle::Success, 2)},
        {"Drag The fish to theaqua ON DLOAD", voice("Drag the fish to the aquarium!")},
        {"fish tank bg",
         sequence({effect(Effect::Bubbles), effect(Effect::Bubbles, 1), effect(Effect::Bubbles, 2)}, 0.5)
             .then(silence(0.4))
             .quieter(12)},
        {"food shake", effect(Effect::Rattle, 2)},
        {"fish eat", effect(Effect::Chew, 3).pitched(4).then(effect(Effect::Gulp, 2))},
        {"add fish", effect(Effect::Splash, 2)},
        {"cameraclick", effect(Effect::Camera, 1)},
    };
    for (const auto& [name, sound] : sounds)
        studio.sound(folder + "Music/" + name + ".mp3", sound);
}

Art halfColouredFish()
{
    // Copied out, because the list is a temporary: a reference to its front would dangle after
    // this line.
    const Fish fish = shoal().front();
    const LineArt page = linesOf(fish);
    Art art;
    // Every fourth region, i = 3, 7 and so on, stays white. The ink goes over the fills
    // afterwards, and the eye last of all.
    for (int i = 0; const FillRegion& region : page.regions) {
        art += fill(region.path, i % 4 == 3 ? white : nth(i + 1));
        ++i;
    }
    return fill(box({-600, -500, 1200, 1000}, 120), tint(blue, 0.5)) + widgets::bubble(50).at(-490, -230) +
           widgets::bubble(70).at(-420, -380) + art + page.ink() + openEye().at(fish.eye);
}

const Recipe recipe{"FishAquariumColoring", cook};
const Cover cover{"Coloring_games", "FishAquariumColoring", halfColouredFish};

} // namespace
} // namespace studio::coloring::aquarium
