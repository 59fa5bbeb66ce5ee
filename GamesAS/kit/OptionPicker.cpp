#include "GamesAS/kit/OptionPicker.h"

#include "GamesAS/kit/Tinting.h"

namespace pipkinvale {
namespace {

constexpr Duration slideTime = 500ms;

int numberOf(const Node& option)
{
    return std::stoi(option.name().substr(option.name().rfind('_') + 1));
}

} // namespace

OptionPicker::OptionPicker(Scope& owner, Setup setup)
    : m_setup(std::move(setup)), m_unopened(m_setup.buttons), m_picker(owner)
{
    m_setup.column->hide();
    for (int category = 1; const ClipPtr& button : m_setup.buttons) {
        button->gotoAndStop(1);
        button->setAnswersForChildren(true);
        m_picker.onTap(button, [this, category] { open(category); });
        for (const ClipPtr& option : m_setup.options(category++))
            option->hide();
    }
}

ClipPtr OptionPicker::option(int category, int number) const
{
    for (const ClipPtr& each : m_setup.options(category))
        if (numberOf(*each) == number)
            return each;
    return nullptr;
}

void OptionPicker::markOption(int category, int number) const
{
    for (const ClipPtr& each : m_setup.options(category))
        setMarked(*each, numberOf(*each) == number);
}

void OptionPicker::open(int category)
{
    if (category == m_open)
        return;
    m_category.close();
    m_open = category;
    const ClipPtr& tapped = m_setup.buttons[std::size_t(category - 1)];
    std::erase(m_unopened, tapped);
    for (const ClipPtr& button : m_setup.buttons)
        button->gotoAndStop(button == tapped ? 2 : 1);

    m_setup.column->setPosition(m_setup.closedAt);
    m_setup.column->show();
    m_category.tween(m_setup.column, slideTime).moveTo(m_setup.openAt).then([this] { showOptions(); });
    m_setup.onOpen(category);
}

void OptionPicker::showOptions()
{
    for (const ClipPtr& option : m_setup.options(m_open)) {
        // An option that is put away while it pops up must not stay small.
        m_category.onClose([option, scale = option->scaleX()] {
            option->hide();
            option->setScale(scale);
        });
        option->show();
        option->setAnswersForChildren(true);
        m_category.tween(option, m_setup.popTime).scaleFrom(0).ease(m_setup.popEase);
        m_category.onTap(option, [this, option] { m_setup.onPick(m_open, numberOf(*option)); });
    }
    m_setup.onShow(m_open);
}

} // namespace pipkinvale
