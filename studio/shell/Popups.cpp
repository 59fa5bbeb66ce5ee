// The settings popup and the rating popup.

#include "studio/kit/Recipe.h"
#include "studio/kit/cast/Cast.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Tiles.h"

namespace studio::shell {
namespace {

using namespace palette;
using widgets::Glyph;

/// The shell scales a popup to the height of the screen.
constexpr Rect popupBounds{-720, -540, 1440, 1080};

Clip link()
{
    Clip clip;
    clip.add(fill(box({-215, -44, 430, 88}, 44), tint(purple, 0.8)));
    addCaption(clip, "txt", {-190, -42, 380, 84}, shade(purple, 0.45));
    return clip;
}

/// The shell lays its language button, up to 1030 wide, just above the middle, and the list of languages from there
/// down to about 260 below the middle on the widest screens. The card has a row at the bottom for the links and the
/// consent button; "compact" is the shorter card for when none of them shows. There the music switch and the rating
/// button stand lower, halfway between the language button and the card's foot, yet where the list still covers them
/// whole on a screen of 16:9 or wider.
Clip settingsPanel()
{
    constexpr double buttonsRow = 68;
    constexpr double compactButtonsRow = 115;
    const Art badge = widgets::button(Glyph::Settings).height(170).at(0, -345);
    Clip panel(2);
    // It opens over a category list, and keeps the list's beat. It waves for half the time and stands at ease for the
    // rest, when only its blinks and glances are painted.
    panel.add(cast::actInTurn(listBeat, cast::Berry, cast::Act::Wave, {.of = 2, .loop = 120}, {.shadow = false}))
        .scaled(0.6)
        .at(-400, -270);
    panel.add(widgets::panel(1240, 780, purple).at(0, 40) + badge).onFrame(1);
    panel.add(widgets::panel(1240, 680, purple).at(0, -10) + badge).onFrame(2);
    panel.label(1, "full").label(2, "compact").stopAt(1);
    const Pose compactRow{.y = compactButtonsRow - buttonsRow};
    panel
        .add("SoundBtn", Clip::ofFrames({widgets::button(Glyph::Music, green).height(180),
                                         widgets::button(Glyph::MusicOff, Color::rgb(0xA9A3B8)).height(180)}))
        .at(-140, buttonsRow)
        .key(1, {})
        .key(2, compactRow)
        .solid();
    panel.add("RateBtn", widgets::button(Glyph::Star, orange).height(180))
        .at(140, buttonsRow)
        .key(1, {})
        .key(2, compactRow);
    panel.add("privacypolicy", link()).at(-310, 305).solid();
    panel.add("termsofservice", link()).at(310, 305).solid();
    panel.add("UMPBtn", widgets::button(Glyph::Lock, blue).height(120)).at(0, 305);
    panel.add("CloseBtn", widgets::button(Glyph::Close)).at(590, -325);
    panel.pinBounds(popupBounds);
    return panel;
}

Clip captionedButton(const std::string& field, Color color, const Art& sign)
{
    Clip button;
    button.add(widgets::pill("", color, 490, 136) + sign.fitted(64, 58).centred().at(-176, -6));
    addCaption(button, field, {-126, -58, 336, 104}, white);
    return button;
}

Clip ratingStar()
{
    const Path shape = star({}, 92, 50, 5, 14);
    const Art reach = touchArea(circle({}, 92));
    return Clip::ofFrames(
        {reach + fill(shape, Color::rgb(0xE4DCCB)), reach + fill(shape, orange).at(0, 7) + fill(shape, yellow)});
}

Clip ratingPanel()
{
    const Art envelope =
        fill(box({-32, -24, 64, 48}, 9), white) + stroke(polyline({{-22, -13}, {0, 4}, {22, -13}}), blue, 6);
    // The three change their poses together, on every other frame.
    constexpr Beat onTwos{.rate = framesPerSecond, .frames = 2};
    Clip panel;
    panel.add(cast::actAt(onTwos, cast::Mango, cast::Act::Sway, {.shadow = false})).scaled(0.62).at(-320, -195);
    panel.add(cast::actAt(onTwos, cast::Minty, cast::Act::Sway, {.shadow = false}))
        .scaled(0.62)
        .at(320, -195)
        .startingAt(13); // an odd frame, on which the beat falls too
    panel.add(cast::actAt(onTwos, cast::Pixie, cast::Act::Wave, {.shadow = false})).scaled(0.78).at(0, -185);
    panel.add(widgets::panel(1200, 660, pink).at(0, 90));
    addCaption(panel, "descriptionTxt", {-520, -170, 1040, 130}, ink);
    for (int number = 1; number <= 5; ++number)
        panel.add("star_" + std::to_string(number), ratingStar()).at((number - 3) * 196, 70).solid();
    panel.add("FeedbackBtn", captionedButton("feedbackTxt", blue, envelope)).at(-268, 275).solid();
    panel.add("RateBtn", captionedButton("rateTxt", emerald, widgets::glyph(Glyph::Star))).at(268, 275).solid();
    panel.pinBounds(popupBounds);
    return panel;
}

const Recipe recipe{"popups", [](Studio& studio) {
                        studio.clip("InApp/SettingPopUpGP", Clip::holding("mc", settingsPanel()));
                        Clip rating = Clip::holding("mc", ratingPanel());
                        // The shell puts it half its height below the top edge; hanging lower leaves a margin.
                        rating.add("CloseBtn", widgets::button(Glyph::Close).at(-10, 24));
                        studio.clip("InApp/RatingPopUp", rating);
                    }};

} // namespace
} // namespace studio::shell
