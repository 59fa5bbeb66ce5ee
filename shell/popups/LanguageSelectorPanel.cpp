/*
 * Shows a button with the current language and, on a tap, swaps it for a scrolling list of the
 * available languages. Choosing a row makes its language current, puts the button back and tells
 * the owner through m_chosen. Button and list share m_scope, so putting up either one first closes
 * the other.
 */
#include "shell/popups/LanguageSelectorPanel.h"

#include "shell/shared/Library.h"
#include "shell/shared/SupportedLanguages.h"
#include "shell/shared/Utilities.h"
#include "shell/shared/loadFont.h"

namespace pipkinvale {
namespace {

constexpr double panelWidth = 0.4;
constexpr double buttonTextSize = 80;

ClipPtr makePart(const std::string& symbol, const std::string& instanceName)
{
    const ClipPtr part = EmbeddedAssets::create(symbol, instanceName);
    Utilities::scalingwidth(part, panelWidth);
    return part;
}

Caption nameOf(const std::string& code)
{
    return Language::textIn(code, Language::LANGUAGE, "Language");
}

} // namespace

ClipPtr LanguageSelectorPanel::addLanguageSelector(ClipPtr layer)
{
    destroyLanguageSelector();
    const ClipPtr button = makePart("LanguageSelector", "languageSelector");
    button->setPosition(Global::stageCenter() - Point{0, button->height()});
    Caption name = nameOf(Global::currentLanguage());
    name.size = buttonTextSize;
    loadFont::initFont(button->textField("languageTextBox"), name);
    m_scope.attach(button, layer);
    m_scope.onTap(button, [this, button] { show(button); });
    return button;
}

void LanguageSelectorPanel::show(const ClipPtr& button)
{
    // The button may still be sliding in; the list belongs where it comes to rest.
    const ClipPtr layer = button->parent();
    // At rest the button sits one height above the centre, and half a height more is its top edge
    // if its origin is its middle. A centre of 384 and a height of 101 give 232.5, floored to 232.
    const double top = std::floor(Global::stageCenter().y - 1.5 * button->height());
    destroyLanguageSelector();

    const ClipPtr background = makePart("LanguageDropDown", "languageDropDown");
    background->setPosition({Global::stageCenter().x, top});
    m_scope.attach(background, layer);

    const ClipPtr rows = Clip::make("languages");
    double bottom = 0;
    for (const char* code : SupportedLanguages::AVAILABLE_LANGUAGES) {
        const ClipPtr row = makeRow(code, layer);
        row->setPosition({std::floor(row->width() / 2), bottom});
        rows->add(row);
        bottom += row->height();
    }
    // The rows scroll within the list's rim, where the art has its inside.
    const ClipPtr inside = background->find("inside");
    const Rect field = inside ? inside->bounds() : background->localBounds();
    // Turns the field from the background's own coordinates into those of the layer: with x 400
    // and scale 0.5, a field from -100 that is 200 wide becomes 350 and 100.
    const Rect area{background->x() + field.x * background->scaleX(), background->y() + field.y * background->scaleY(),
                    field.width * background->scaleX(), field.height * background->scaleY()};
    Utilities::addScroll(m_scope, {.content = rows,
                                   .container = layer,
                                   .area = area,
                                   .axis = Axis::Vertical,
                                   .start = rows->child(Global::currentLanguage())->y()});
}

ClipPtr LanguageSelectorPanel::makeRow(const std::string& code, const ClipPtr& layer)
{
    // The code serves as the row's name, by which show finds the current language's row to start
    // the scroll there.
    const ClipPtr row = makePart("LanguageOption", code);
    row->child("tickMarkContainer")->setVisible(code == Global::currentLanguage());
    loadFont::initFont(row->textField("languageText"), nameOf(code));
    m_scope.onTap(row, [this, code, layer] {
        // Set first, because addLanguageSelector reads it for the new caption.
        Global::setCurrentLanguage(code);
        addLanguageSelector(layer);
        m_chosen();
    });
    return row;
}

} // namespace pipkinvale
