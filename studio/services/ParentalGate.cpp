/*
 * Draws a popup with two states on one three-frame timeline: a keypad under a shut padlock on
 * frames 1 and 2, and a cheering monster with a tick under an open one on frame 3. Both states
 * start from the same board, so each has the close button in the same corner. The timeline stops
 * on frame 1, so the second state shows only once the clip is sent to frame 3.
 */
#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/clip/Screen.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Captions.h"

namespace studio::services {
namespace {

using namespace palette;
using widgets::Glyph;

constexpr double panelWidth = 1040;
constexpr double panelHeight = 820;

/// The panel under a padlock, which is shut or open.
Clip board(const std::string& padlock)
{
    // The origin is the panel's centre, so the white disc stands half above the top edge.
    Clip clip;
    clip.add(widgets::panel(panelWidth, panelHeight, purple) + fill(circle({0, -panelHeight / 2}, 84), white) +
             picture(padlock, 120).at(0, -panelHeight / 2));
    clip.add("cancelBtn", widgets::button(Glyph::Close)).at(panelWidth / 2 - 24, -panelHeight / 2 + 24);
    return clip;
}

Clip pad()
{
    constexpr std::array keys{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
    const Rect field = Rect::around({0, -78}, 420, 124);

    Clip clip = board("locked");
    shell::addCaption(clip, "title", Rect::around({0, -272}, 800, 90), shade(purple));
    shell::addCaption(clip, "birthTxt", Rect::around({0, -194}, 880, 70), ink);
    clip.add(fill(box(field, 40), tint(purple, 0.3)) + fill(box(field.grown(-6), 34), white));
    clip.add("wrongAnsTxt", TextBox{.box = field.grown(-10), .size = 84});
    clip.add("remove", widgets::button(Glyph::Back, orange).height(130)).at(310, field.centre().y);
    for (int key = 0; key < int(keys.size()); ++key) {
        // The digit must agree with the name at the same index: key 0 is "one" and shows 1, key 9
        // is "zero" and shows 10 % 10 = 0.
        const Art face = widgets::slab(156, 150, shade(blue, 0.1), 40) +
                         lettering(std::to_string((key + 1) % 10), 96, white).at(0, -6);
        // Five keys to a row: key 7, "eight", lands at x = (2 - 2) * 180 = 0 and y = 92 + 1 * 170
        // = 262.
        clip.add(keys[std::size_t(key)], face).at((key % 5 - 2) * 180, 92 + key / 5 * 170);
    }
    return clip;
}

Clip welcome()
{
    constexpr int frames = 28;
    // It has its own 28 frames, so the tick can pop in while the popup stands on its single frame
    // 3.
    Clip animation{frames};
    animation.add(cast::act(cast::Plum, cast::Act::Cheer)).at(-190, 270);
    animation.add(widgets::starBurst(300, frames)).at(210, 20);
    animation.add(widgets::button(Glyph::Tick, green).height(300)).at(210, 20).move(1, 10, moves::popIn());

    Clip clip = board("unlocked");
    clip.add("right_anim", animation).deaf();
    return clip;
}

void cook(Studio& studio)
{
    Clip popup = screenClip(3);
    popup.add("cover", widgets::veil(wholeScreen));
    popup.add("parental_lock", pad()).at(0, 36).during(1, 2);
    popup.add("parental_lock", welcome()).at(0, 36).onFrame(3);
    popup.stopAt(1);
    studio.clip("InApp/ParentalGate", Clip::holding("mc", popup));
}

const Recipe recipe{"parental gate", cook};

} // namespace
} // namespace studio::services
