// The symbols that the shell and the games make by name.

#include "studio/kit/Recipe.h"
#include "studio/kit/clip/Screen.h"
#include "studio/services/Symbols.h"
#include "studio/shell/Captions.h"
#include "studio/shell/Corner.h"
#include "studio/shell/HomeBeat.h"
#include "studio/shell/Particles.h"
#include "studio/shell/Promotions.h"
#include "studio/shell/Splash.h"

namespace studio::shell {
namespace {

using namespace palette;
using widgets::Glyph;

// The language button, the rows of its list and the list's background are all scaled to one width.
constexpr double languageWidth = 840;
constexpr double languageHeight = 120;
/// The row that is cut short shows that the list scrolls.
constexpr double languagesInView = 3.5;

Clip rateButton()
{
    Clip clip;
    clip.add(widgets::button(Glyph::Star, orange).height(124).at(0, -32) +
             widgets::slab(176, 58, orange, 28).at(0, 50));
    addCaption(clip, "txt", {-78, 21, 156, 50}, white);
    return clip;
}

/// Its origin is its bottom-left corner.
Clip homePromotion()
{
    const Promotion promotion = nurseryRhymes();
    Clip clip;
    clip.add(widgets::card(190, 180, promotion.color).at(115, -108));
    // It waits on the home screen, which the shell gives it at the same time, and so keeps the screen's beat.
    clip.add(Clip::looping(promotion.emblem.hero.fitted(124, 110).centred(), 120, moves::rounded(moves::bob(4)))
                 .onBeat(homeBeat.frames))
        .at(115, -110);
    clip.add(advertTag().height(40).at(190, -194));
    clip.pinBounds({0, -216, 236, 216});
    return clip;
}

constexpr double languageRim = 6;

Art languageField(const Rect& area)
{
    return fill(box(area, 44), tint(purple, 0.3)) + fill(box(area.grown(-languageRim), 38), white);
}

/// The list's background hangs from its origin. Its "inside", within the rim, is where the rows scroll, so that the
/// row that is cut short ends at the rim rather than over it.
Clip languageDropDown()
{
    const Rect area{-languageWidth / 2, 0, languageWidth, languageHeight * languagesInView};
    Clip clip;
    clip.add(languageField(area));
    clip.add("inside", touchArea(box(area.grown(-languageRim))));
    return clip;
}

Clip languageSelector()
{
    Clip clip;
    clip.add(languageField(Rect::around({}, languageWidth, languageHeight)) +
             picture("globe-showing-europe-africa", 80).at(-350, 0) +
             widgets::glyph(Glyph::Down, purple).width(56).at(350, 0));
    addCaption(clip, "languageTextBox", Rect::around({}, 590, 100), ink);
    return clip;
}

/// A row hangs from its origin, as the list's background does.
Clip languageOption()
{
    Clip clip;
    clip.add(touchArea(box({-languageWidth / 2, 0, languageWidth, languageHeight})) +
             fill(box({-370, languageHeight - 4, 740, 4}, 2), tint(purple, 0.75)));
    addCaption(clip, "languageText", {-295, 6, 590, 106}, ink);
    clip.add("tickMarkContainer", widgets::button(Glyph::Tick).height(76)).at(345, 58);
    return clip;
}

void cook(Studio& studio)
{
    using enum Corner;
    std::map<std::string, Clip> symbols{
        {"backBtn", Clip::holding(cornerButton(Glyph::Back, TopLeft))},
        {"homeBtn", Clip::holding(cornerButton(Glyph::Home, TopLeft))},
        {"btnhome2", Clip::holding(cornerButton(Glyph::Back, TopLeft))},
        {"settingBtn", Clip::holding(cornerButton(Glyph::Settings, TopRight))},
        {"btnPause", Clip::holding(cornerButton(Glyph::Pause, TopRight))},
        {"nextBtn", Clip::holding(cornerButton(Glyph::Next, BottomRight))},
        {"prevBtn", Clip::holding(cornerButton(Glyph::Previous, BottomLeft))},
        {"btnResume", Clip::holding(widgets::button(Glyph::Play).anchored(0, 0))},
        {"CameraButton", Clip::holding(widgets::button(Glyph::Camera))},
        {"_CoverNew", Clip::holding(widgets::veil(wholeScreen))},
        {"SplashScreen", splashScreen()},
        {"rateUs", rateButton()},
        {"tavvyPromo", homePromotion()},
        {"LanguageSelector", languageSelector()},
        {"LanguageOption", languageOption()},
        {"LanguageDropDown", languageDropDown()},
        {"Particle", Clip::holding(widgets::sparkle())},
        {"mask_mc", Clip::holding(fill(box({0, 0, 100, 100}), ink))},
    };
    for (const auto& [name, art] : particles())
        symbols.emplace(name, Clip::holding(art));
    symbols.merge(services::librarySymbols());
    studio.clip("Library", Clip{}, symbols);
}

const Recipe recipe{"library", cook};

} // namespace
} // namespace studio::shell
