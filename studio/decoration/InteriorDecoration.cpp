// Five rooms to furnish: pictures, clocks and garlands for the wall, sofas, beds and rugs for the floor, and plants,
// toys, lamps and pets for anywhere.

#include "studio/decoration/Decoration.h"
#include "studio/kit/Kit.h"
#include "studio/kit/art/Arrange.h"
#include "studio/kit/scenery/Furniture.h"
#include "studio/kit/widgets/Photo.h"

namespace studio::decoration {
namespace {

using namespace palette;

// One frame for each room. The list of places, the frames and the stops in room all count by it,
// so a larger value needs another place as well.
constexpr int rooms = 5;
/// Where the copies wait until they are dragged out, far from the room.
constexpr Point waitingPlace{6000, 6000};

constexpr const char* roomTune = R"(M:4/4
L:1/8
Q:1/4=104
K:C
"C"E2 G2 c2 G2 | "F"A2 c2 "C"G4 | "G"D2 F2 B2 A2 | "C"G2 E2 C4 |
"C"E2 G2 c2 e2 | "F"d2 c2 "C"G2 E2 | "G"F2 E2 D2 F2 | "C"E6 z2 |
"F"A2 A2 G2 F2 | "C"E2 E2 G4 | "G"F2 F2 E2 D2 | "C"E2 G2 C4 |
"F"A2 c2 "C"G2 E2 | "G"F2 D2 "C"E2 C2 | "G"D2 B,2 G,2 B,2 | "C"C6 z2 |)";

Art clock(Color color)
{
    // The one dot at y = -50 is repeated around the middle to give the twelve hour marks; the
    // hands are painted last, over the white face.
    return fill(circle({}, 76), color) + fill(circle({}, 62), white) + rosette(fill(circle({0, -50}, 5), ink), 12) +
           stroke(svg("M0 -38 V0 L26 14"), ink, 7);
}

Art mirror()
{
    return fill(ellipse({}, 70, 96), Color::rgb(0xE7B75A)) + fill(ellipse({}, 58, 84), tint(blue, 0.7)) +
           fill(ellipse({-18, -30}, 12, 26), white.withAlpha(0.6));
}

// The parameter hides the function shade used elsewhere, so in this body shade is a colour and
// cannot be called to darken another.
Art floorLamp(Color shade)
{
    return fill(box({-8, -300, 16, 300}), Color::rgb(0x9C8BB0)) + fill(ellipse({0, 0}, 60, 14), Color::rgb(0x7C6B90)) +
           fill(polygon({{-50, -400}, {50, -400}, {80, -300}, {-80, -300}}, 10), shade);
}

Art table(Color top)
{
    return fill(box({-150, -150, 300, 30}, 12), top) + fill(box({-130, -120, 20, 120}, 6), shade(top, 0.2)) +
           fill(box({110, -120, 20, 120}, 6), shade(top, 0.2));
}

// Names come from positions: the second item of the first group is "o1_2" in its panel and
// "o1_2_1" to "o1_2_3" among the copies, so a picture listed in two groups gets separate names.
// The loops take their counts from the lists, but a group must not be empty, because mainPalette
// uses its first item as the face of the button.
std::vector<std::vector<Art>> categories()
{
    return {
        {scenery::framed(picture("sunflower")), scenery::framed(picture("rainbow"), white),
         scenery::framed(picture("cat-face"), pink), scenery::framed(picture("rocket"), blue)},
        {clock(red), clock(teal), mirror(), scenery::window(false)},
        {scenery::sofa(teal), scenery::bed(pink), scenery::cupboard(tint(orange, 0.3), 2), scenery::sofa(purple)},
        {scenery::rug(pink, 500), scenery::rug(teal, 500), table(wood), picture("chair")},
        {scenery::pottedPlant(orange), scenery::pottedPlant(blue), picture("cactus"), picture("potted-plant")},
        {picture("teddy-bear"), picture("soccer-ball"), picture("kite"), picture("balloon")},
        {floorLamp(yellow), floorLamp(pink), picture("alarm-clock"), picture("couch-and-lamp")},
        {picture("cat"), picture("dog"), picture("rabbit"), picture("tropical-fish")},
        {scenery::bunting(360, 0), scenery::bunting(360, 3), fill(star({}, 70, 32, 5, 8), yellow),
         picture("mirror-ball")},
        {picture("guitar"), picture("drum"), picture("musical-keyboard"), picture("teddy-bear")},
    };
}

Art shadowed(const Art& art)
{
    // The shadow is the item's own outline, moved by 6 and 10 and painted beneath it, so it suits
    // things on the wall as well as on the floor.
    return silhouette(art, ink.withAlpha(0.18)).at(6, 10) + art;
}

Clip room()
{
    Clip clip(rooms);
    const std::array<Clip, rooms> places{scenery::room(0), scenery::bedroom(1), scenery::room(2), scenery::bedroom(0),
                                         scenery::room(4)};
    // Each place is tied to its own frame, while the two zones below are added without onFrame and
    // so serve all the rooms.
    for (int frame = 1; frame <= rooms; ++frame)
        clip.add(screenClip(places[std::size_t(frame - 1)])).onFrame(frame);
    // The wall down to the skirting, and the floor below it, in the room's own middle-centred units.
    clip.add("hitUp", touchArea(box({-1280, -470, 2560, 700}))).deaf();
    // The wall zone ends at -470 + 700 = 230 and this one starts at 270, so the strip of 40
    // between them belongs to neither. The floor runs on to 270 + 270 = 540.
    clip.add("hitDown", touchArea(box({-1280, 270, 2560, 270}))).deaf();
    // Sets the bounds to the screen, so that they do not depend on the artwork or on zones 2560
    // wide.
    clip.pinBounds(wholeScreen);
    // A stop on each frame keeps the chosen room on view; without them the clip would play on
    // through the others.
    for (int frame = 1; frame <= rooms; ++frame)
        clip.stopAt(frame);
    return clip;
}

Clip categoryButton(const Art& face, Color color)
{
    const Art button = widgets::roundButton(face.fitted(88, 88).centred(), color);
    return Clip::ofFrames({button, fill(circle({0, 4}, 80), yellow) + button});
}

Clip mainPalette(const std::vector<std::vector<Art>>& all)
{
    Clip clip;
    clip.add(widgets::slab(90, 1000, Color::rgb(0x7A5BD6), 30).at(-45, 0));
    Clip column;
    // Ten buttons 60 high at a pitch of 66 leave 6 between them and fill a column of 660: the last
    // has its centre at 33 + 594 = 627 and ends at 657. The colour is picked by position too.
    for (std::size_t i = 0; i < all.size(); ++i)
        column.add("o" + std::to_string(i + 1), categoryButton(all[i][0], nth(int(i))))
            .at(40, 33 + 66.0 * double(i))
            .height(60);
    column.add(touchArea(box({0, 0, 80, 66.0 * double(all.size())}))).deaf();
    // -85 + 40 = -45 brings the buttons to the middle of the slab, and the column of 660 runs from
    // -235 to 425, inside the slab's lower end at 500.
    clip.add("mc", column).at(-85, -235);
    return clip;
}

Clip subPanel(const std::vector<Art>& items, int category)
{
    Clip clip;
    clip.add(touchArea(box({0, 0, 90, 90.0 * double(items.size())}))).deaf();
    // Discs of radius 42 at a pitch of 90 stay 6 apart. Four items have their centres at 45, 135,
    // 225 and 315 in a touch area 360 high. category counts from 1, as in the names of the
    // buttons.
    for (std::size_t i = 0; i < items.size(); ++i)
        clip.add("o" + std::to_string(category) + "_" + std::to_string(i + 1),
                 Clip::holding(fill(circle({}, 42), white.withAlpha(0.65)) + items[i].fitted(70, 70).centred()))
            .at(45, 45 + 90.0 * double(i));
    return clip;
}

Clip panels(const std::vector<std::vector<Art>>& all)
{
    Clip clip;
    clip.add(widgets::slab(100, 1000, wood, 30).at(-50, 0) + fill(box({-94, -420, 88, 840}, 20), Color::rgb(0xFFF4E2)));
    // The panels share one place and start hidden, with their items at -95 + 45 = -50, the middle
    // of the slab.
    for (std::size_t i = 0; i < all.size(); ++i)
        clip.add("o" + std::to_string(i + 1), subPanel(all[i], int(i + 1))).at(-95, -190).hidden();
    return clip;
}

Clip screen()
{
    // One list feeds the panels, the palette and the copies, which keeps their numbering in step.
    const auto all = categories();
    Clip root;
    root.add("bg", room()).hidden();
    root.add("shpContainer", panels(all)).hidden();
    root.add("objContainer", mainPalette(all)).hidden();
    // Ten groups of four items with three copies each make 120 clips. They are not hidden like the
    // panels but placed out of sight. Each item is centred before it gets its shadow, so the
    // origin is the middle of the item itself and the shadow does not shift it.
    for (std::size_t group = 0; group < all.size(); ++group)
        for (std::size_t item = 0; item < all[group].size(); ++item)
            for (int copy = 1; copy <= 3; ++copy)
                root.add("o" + std::to_string(group + 1) + "_" + std::to_string(item + 1) + "_" + std::to_string(copy),
                         Clip::holding(shadowed(all[group][item].centred())))
                    .at(waitingPlace);
    root.add("savebtn", cameraButton(0, 1));
    widgets::addPhotoParts(root);
    return root;
}

void cook(Studio& studio)
{
    const std::string folder = "SWFandMusic/Decoration Games/";
    // The clip goes through addMusic before it is handed to the studio under its path, so the
    // order of these steps should stay.
    Clip clip = screen();
    addMusic(studio, clip, folder + "Music/bgInt.mp3",
             tune(roomTune, {.lead = Instrument::Vibraphone, .style = Style::Gentle, .loop = true}));
    studio.clip(folder + "SWF/InteriorDecoration", clip);
    studio.sound(folder + "Music/object fall.mp3",
                 effect(Effect::SlideDown, 1).lasting(0.3).then(effect(Effect::Boing, 2).quieter(3), -0.05));
}

const Recipe recipe{"InteriorDecoration", cook};
const Cover cover{"Decoration_games", "InteriorDecoration", [] {
                      // Painted from back to front: the rug comes first so that the sofa, the
                      // plant and the bear stand on it.
                      return scenery::rug(tint(pink, 0.4), 700).at(0, 40) + scenery::sofa(teal).at(-40, 0) +
                             scenery::pottedPlant(orange).at(300, 10) +
                             scenery::framed(picture("sunflower")).at(-40, -360) +
                             picture("teddy-bear", 120).at(-300, -40);
                  }};

} // namespace
} // namespace studio::decoration
