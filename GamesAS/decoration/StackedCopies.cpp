#include "GamesAS/decoration/StackedCopies.h"

#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

constexpr const char* categorySound = "CommonSounds/Sfx/SfxMechanicalPull6.mp3";
constexpr const char* arrivalSound = "CommonSounds/Sfx/Sfx Plungepop.mp3";
constexpr const char* emptySound = "CommonSounds/Sfx/Sfx wrong.mp3";

/// The scan looks at these numbers of stacks and copies.
constexpr int mostNumbers = 11;
constexpr double buttonHeight = 0.13;
constexpr Duration barTime = 1s;
constexpr Duration panelTime = 500ms;
constexpr Duration popTime = 300ms;

std::string copyName(int category, int stack, int copy)
{
    return "shape" + std::to_string(category) + "_" + std::to_string(stack) + "_" + std::to_string(copy);
}

std::string signName(int category, int stack)
{
    return "shape" + std::to_string(category) + "_" + std::to_string(stack) + "_tint";
}

} // namespace

StackedCopies::StackedCopies(Scope& owner, Setup setup) : m_setup(std::move(setup)), m_owner(owner)
{
    const ClipPtr& screen = m_setup.screen;
    const double width = Global::width(), height = Global::height();
    m_bar = screen->child("objContainer");
    m_panel = screen->child("shpContainer");
    Utilities::layOut(m_bar, 1.01, {width + m_bar->width() / 2, height / 2});
    const double barStop = m_setup.barStop ? m_setup.barStop(*m_bar) : width;
    m_arrival.tween(m_bar, barTime).x(barStop).ease(Ease::QuintOut);
    Utilities::layOut(m_panel, m_setup.panelHeight, {width + m_panel->width() / 2, height / 2});

    const double barWidth = m_bar->width();
    for (std::size_t category = 1; category <= m_setup.categories.size(); ++category) {
        const ClipPtr button = screen->child("shape" + std::to_string(category));
        const double rows = double(m_setup.categories.size());
        Utilities::layOut(button, buttonHeight, {width + barWidth / 2, double(2 * category - 1) * height / (2 * rows)});
        Tween slide = m_arrival.tween(button, barTime).x(width - barWidth / 2).ease(Ease::QuintOut);
        if (category == m_setup.categories.size())
            slide.then([this] { m_picker->wake(); });
        m_buttons.push_back(button);
    }
    scan();

    // Stretched to the screen's height as it opens, the panel keeps its width, and so its places.
    const Point closed = m_panel->position();
    const double stop = m_setup.panelStop(barStop, *m_bar, *m_panel);
    m_picker.emplace(m_owner, OptionPicker::Setup{
                                  .buttons = m_buttons,
                                  .reveal = std::make_shared<OptionPicker::Column>(
                                      m_panel, closed, Point{stop, closed.y}, panelTime, Ease::QuintOut),
                                  .asleep = true,
                                  .waitsForOptions = true,
                                  .marksOnArrival = m_setup.marksOnArrival,
                                  .onOpen = [this](int category) { open(category); },
                                  .onShow = [this](int category) { show(category); },
                              });
}

void StackedCopies::scan()
{
    const ClipPtr& screen = m_setup.screen;
    for (int category = 1; category <= int(m_setup.categories.size()); ++category) {
        std::vector<Stack>& stacks = m_stacks.emplace_back();
        for (int number = 0; number <= mostNumbers; ++number) {
            const ClipPtr first = screen->find(copyName(category, number, 1));
            if (!first)
                continue;
            Stack& stack = stacks.emplace_back();
            for (int copy = 0; copy <= mostNumbers; ++copy) {
                const ClipPtr found = screen->find(copyName(category, number, copy));
                if (!found)
                    continue;
                found->gotoAndStop(1);
                Utilities::scalingHeight(found, copyHeight(category));
                found->hide();
                stack.copies.push_back(found);
                m_places[found.get()] = {category, int(stacks.size())};
            }
            stack.scale = first->scaleX();
            stack.sign = screen->find(signName(category, number));
            if (stack.sign)
                stack.sign->hide();
        }
    }
    m_homesSet.assign(m_stacks.size(), false);
}

std::pair<int, int> StackedCopies::whereFrom(const Node& copy) const
{
    const auto found = m_places.find(&copy);
    return found == m_places.end() ? std::pair{0, 0} : found->second;
}

ClipPtr StackedCopies::button(int category) const
{
    return m_buttons.at(std::size_t(category - 1));
}

StackedCopies::Stack& StackedCopies::stackOf(int category, int number) const
{
    return m_stacks.at(std::size_t(category - 1)).at(std::size_t(number - 1));
}

double StackedCopies::copyHeight(int category) const
{
    return m_setup.categories.at(std::size_t(category - 1)).copyHeight;
}

void StackedCopies::wakeButtons()
{
    m_picker->wake();
}

void StackedCopies::closeCategory()
{
    m_picker->close();
    m_open = 0;
    hideStacks();
}

void StackedCopies::putAway()
{
    m_arrival.close();
    m_picker->putAway();
    m_open = 0;
    m_bar->hide();
    for (std::vector<Stack>& stacks : m_stacks)
        for (Stack& stack : stacks)
            if (stack.sign)
                stack.sign->hide();
}

void StackedCopies::hideStacks()
{
    for (std::vector<Stack>& stacks : m_stacks)
        for (Stack& stack : stacks) {
            for (const ClipPtr& copy : stack.copies) {
                copy->hide();
                copy->gotoAndStop(1);
            }
            if (stack.sign)
                stack.sign->hide();
        }
}

void StackedCopies::open(int category)
{
    m_open = 0;
    sounds().playSound(m_owner, categorySound);
    if (m_setup.onTap)
        m_setup.onTap(category);
    hideStacks();
    m_panel->setScaleY(m_panel->scaleY() * Global::height() / m_panel->height());
}

void StackedCopies::show(int category)
{
    sounds().playSound(m_owner, arrivalSound);
    m_open = category;

    std::vector<Stack>& stacks = m_stacks.at(std::size_t(category - 1));
    const Point centre = m_panel->position();
    const double width = m_panel->width(), height = Global::height();
    const bool column = m_setup.categories.at(std::size_t(category - 1)).oneColumn;
    const double count = double(stacks.size());
    const double rows = std::ceil(count / 2);
    const double top = centre.y - height / 2;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        Stack& stack = stacks[i];
        if (m_setup.homeOf) {
            if (!m_homesSet[std::size_t(category - 1)])
                stack.home = m_setup.homeOf(category, int(i), int(count), Rect::around(centre, width, height));
            for (const ClipPtr& copy : stack.copies)
                copy->setPosition(stack.home);
        } else if (column) {
            // Each copy takes one band of the panel, in stack order.
            stack.home = {centre.x, top + double(2 * i + 1) * height / (2 * count)};
            for (const ClipPtr& copy : stack.copies)
                copy->setPosition(stack.home);
        } else if (!m_homesSet[std::size_t(category - 1)]) {
            const double x = centre.x + (i % 2 == 0 ? -width / 4 : width / 4);
            stack.home = {x, top + double(2 * (i / 2) + 1) * height / (2 * rows)};
        }
        if (!column && !m_setup.homeOf)
            for (const ClipPtr& copy : stack.copies)
                copy->setPosition(stack.home);
        if (stack.copies.empty())
            showSign(stack, category);
        else
            popIn(stack, stack.copies.front(), category, false);
    }
    m_homesSet[std::size_t(category - 1)] = true;
    if (m_setup.onShow)
        m_setup.onShow(category);
}

void StackedCopies::popIn(Stack& stack, const ClipPtr& copy, int category, bool refreshing)
{
    copy->setPosition(stack.home);
    copy->gotoAndStop(m_setup.frameOf ? m_setup.frameOf(category, refreshing) : m_setup.shownFrame);
    copy->show();
    copy->raise();
    copy->setScale(0);
    m_owner.tween(copy, popTime).scaleTo(stack.scale).ease(Ease::BackOut);
    m_owner.onPress(copy, [this, copy] {
        const bool tapOnly = m_setup.categories.at(std::size_t(whereFrom(*copy).first - 1)).tapOnly;
        if ((tapOnly || !m_locked) && m_setup.onPress)
            m_setup.onPress(copy);
    });
    stack.topShown = true;
    if (stack.sign)
        stack.sign->hide();
}

void StackedCopies::showSign(Stack& stack, int category)
{
    if (!stack.sign)
        return;
    Utilities::layOut(stack.sign, copyHeight(category), stack.home);
    stack.sign->show();
    stack.sign->raise();
    m_owner.onPress(stack.sign, [this] { sounds().playSound(m_owner, emptySound); });
}

void StackedCopies::take(const ClipPtr& copy)
{
    const auto [category, number] = whereFrom(*copy);
    if (category == 0)
        return;
    Stack& stack = stackOf(category, number);
    if (std::erase(stack.copies, copy) > 0)
        stack.topShown = false;
}

void StackedCopies::putBack(const ClipPtr& copy)
{
    const auto [category, number] = whereFrom(*copy);
    if (category == 0)
        return;
    Stack& stack = stackOf(category, number);
    if (std::ranges::find(stack.copies, copy) == stack.copies.end())
        stack.copies.push_back(copy);
}

void StackedCopies::refresh(const ClipPtr& copy)
{
    const auto [category, number] = whereFrom(*copy);
    refreshStack(category, number);
}

void StackedCopies::refreshStack(int category, int number)
{
    if (category == 0 || category != m_open || number < 1 || number > stackCount(category))
        return;
    Stack& stack = stackOf(category, number);
    if (!stack.copies.empty() && !stack.topShown)
        popIn(stack, stack.copies.front(), category, true);
    else if (stack.copies.empty())
        showSign(stack, category);
}

} // namespace pipkinvale::decoration
