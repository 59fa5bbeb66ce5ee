/*
 * Builds what surrounds a lesson: the table, buttons, crayon tray, cover and notice, together with
 * a confetti shower and the sounds. cook() hands them over as the Tools clip with its named
 * children, the Confity clip, and one sound for each name. The children of Tools are added without
 * a position, so each lies about its own origin: the tray to the left of it, the cover centred on
 * it.
 */
#include "platform/core/Random.h"
#include "studio/coloring/Desk.h"
#include "studio/coloring/lesson/Folder.h"
#include "studio/coloring/lesson/TableTop.h"
#include "studio/kit/Kit.h"
#include "studio/kit/widgets/Photo.h"
#include "studio/shell/Logo.h"

namespace studio::lesson {
namespace {

using namespace palette;
using widgets::Glyph;

// swatchName gets each crayon's clip name from its colour, so changing a value here can also
// change the name the crayon goes by.
constexpr std::array crayonColors{Color::rgb(0xCC0000), Color::rgb(0xFF922B), Color::rgb(0x37B24D),
                                  Color::rgb(0x3D9DF6), Color::rgb(0x9775FA), Color::rgb(0xF783AC),
                                  Color::rgb(0x3B2F4A)};

/// It lies to the left of its origin; the last tenth is off the screen, as are the lowest 20 units.
Clip crayonTray()
{
    // The rows fall at y 78, 210 and so on to 870 for the seventh crayon, and the eraser gets
    // 1002. Its row ends at 1068, just above the part that is off the screen; an eighth colour
    // would push the eraser out of the tray.
    constexpr double width = 290, height = 1100, row = 132, firstRow = 78;
    // As high as a row, so neighbouring areas meet without a gap. It is in both frames below, so
    // the place to touch stays the same when the crayon grows and slides out.
    const Art reach = touchArea(box({-width + 40, -row / 2, width - 40, row}));
    Clip tray;
    tray.add(coloring::paletteColumn(green, 220).scaled(1, height / 1080).anchored(1, 0));
    double y = firstRow;
    for (Color color : crayonColors) {
        const Art crayon = widgets::crayon(color);
        tray.add(coloring::swatchName(color),
                 Clip::ofFrames({reach + crayon.scaled(0.86).at(-190, 0), reach + rimmed(crayon, 7).at(-width + 9, 0)}))
            .at(0, y);
        y += row;
    }
    tray.add("eraser", coloring::eraserButton()).at(-132, y);
    tray.pinBounds({-width, 0, width, height});
    return tray;
}

/// Its middle stays clear for the video and the notice.
Clip cover()
{
    // Moving the backdrop by minus the frame's centre puts its middle on the origin, about which
    // the rest of the cover is laid out.
    Art desk = scenery::backdrop(green, scenery::Pattern::Dots).still().at(-scenery::frame.centre());
    desk += scenery::tableTop(2560, 200).at(-1280, 340) + scenery::bunting(2560).at(-1280, -540);
    for (int i = 0; i < 6; ++i)
        desk += widgets::crayon(nth(i))
                    .scaled(0.62)
                    .rotated(i % 2 ? -14 : 10)
                    .at(i < 3 ? -900 + 235 * i : 220 + 235 * (i - 3), 470);
    Clip clip;
    clip.add(desk);
    clip.add(cast::act(cast::Plum, cast::Act::PointRight)).scaled(0.85).at(-570, 400);
    clip.add(cast::act(cast::Sunny, cast::Act::Idle)).scaled(0.7).at(570, 400);
    clip.pinBounds(Rect::around({}, scenery::frame.width, scenery::frame.height));
    return clip;
}

Clip tools()
{
    Clip root;
    root.add("tableTop", tableTop());
    root.add("previous", widgets::button(Glyph::Previous));
    root.add("_next", widgets::button(Glyph::Next));
    root.add("hitCheck", touchArea(box(Rect::around({}, 100, 100))));
    root.add("center", touchArea(box(Rect::around({}, 2, 100)))).deaf();
    root.add("hand", widgets::stillHand());
    root.add("pallete_holder", crayonTray());
    root.add("home", widgets::button(Glyph::Home));
    root.add("camera_button", widgets::button(Glyph::Camera));
    // It is placed one width and one height away from the screen's corner.
    root.add("Logo", shell::watermark().anchored(0.06, 0.2));
    root.add("cover", cover());
    root.add("permission_popup", widgets::errorMessage("close"));
    root.add("play_button", Clip::ofFrames({widgets::button(Glyph::Play), widgets::button(Glyph::Pause)}));
    return root;
}

/// One shower down the whole screen, at 60 frames a second.
Clip confetti()
{
    constexpr int frames = 200, fall = 130;
    const std::array<Art, 3> scraps{fill(box({-15, -9, 30, 18}, 4), white), fill(circle({}, 12), white),
                                    fill(star({}, 21, 10, 5, 2), white)};
    // A fixed seed gives the same shower each time it is built. The order of the draws below is
    // part of that pattern: an extra one would change all the scraps after it.
    platform::Random random(7);
    Clip clip(frames);
    for (int i = 0; i < 90; ++i) {
        // At most 200 - 130 = 70, so that even the last scrap ends its fall within the clip.
        const int start = random.range(1, frames - fall);
        const double phase = random.unit();
        clip.add(scraps[i % scraps.size()].tinted(nth(i), 1).rotated(360 * phase))
            .at(wholeScreen.x + wholeScreen.width * random.unit(), wholeScreen.y - 30)
            .deaf()
            .during(start, start + fall)
            .move(start, start + fall, moves::slide({}, {0, wholeScreen.height + 60}, Ease::Linear))
            .loop(moves::drift(30, 2, phase));
    }
    clip.pinBounds(wholeScreen);
    return clip;
}

void recordSounds(Studio& studio)
{
    // A map holds one sound for a name, so of two entries with the same name one would be dropped
    // silently.
    const std::map<std::string, Sound> sounds{
        {"LearnToDraw_BgMusic", music::backing(Tune::Doodle).repeated(3, 0)},
        {"ButtonClick", effect(Effect::Tap, 2)},
        {"confetti chime", effect(Effect::Pop, 2).with(effect(Effect::Magic, 3), 0.05).quieter(3)},
        {"Good", effect(Effect::Ding, 1).quieter(4).lasting(0.3).then(voice("Very good!"), 0)},
        {"Lovely", effect(Effect::Ding, 2).quieter(4).lasting(0.3).then(voice("Lovely!"), 0)},
        {"Tick", effect(Effect::Correct, 1).quieter(3).lasting(0.5)},
        {"Amazing_Velko", voice("Amazing!")},
        {"Awesome_Velka(long)", voice("That is awesome!", Speaker::Child)},
        {"Perfect_Velka", voice("Perfect!", Speaker::Child)},
        {"Well done_Velko", voice("Well done!")},
        {"Wonderful_Velko", voice("Wonderful!")}};
    for (const auto& [name, sound] : sounds)
        studio.sound(soundPath(name), sound);
}

void cook(Studio& studio)
{
    studio.clip(clipPath("Tools"), tools());
    Clip shower;
    shower.add("confity", confetti());
    studio.clip(clipPath("Confity"), shower);
    recordSounds(studio);
}

// Nothing here calls cook; building this object as the program starts is what ties it to its name.
const Recipe recipe{"lesson-tools", cook};

} // namespace
} // namespace studio::lesson
