/*
 * Runs a column of category buttons and the two ways its options can come in. A tap goes through
 * `open`, which closes `m_category`, and with it everything of the last opening, then hands that
 * same scope to the `Reveal`; once the options may show, the `Reveal` calls back into `arrive`,
 * which shows them. `m_open` holds the open category and must be set before `armButtons` runs,
 * which reads it to choose the buttons that take taps. The scopes are closed and filled again at
 * each opening.
 */
#include "GamesAS/kit/OptionPicker.h"

#include "GamesAS/kit/Tinting.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale {
namespace {

// Takes what follows the last underscore, so "item_2_13" gives 13. That text must start with a
// number, or `std::stoi` throws.
int numberOf(const Node& option)
{
    return std::stoi(option.name().substr(option.name().rfind('_') + 1));
}

} // namespace

OptionPicker::Column::Column(NodePtr column, Point closedAt, Point openAt, Duration time, Ease ease)
    : m_column(std::move(column)), m_closedAt(closedAt), m_openAt(openAt), m_time(time), m_ease(ease)
{
}

// Every opening starts from the closed place, even if the column is still sliding out for another
// category. The tween belongs to `opening`, so a change of category cuts it short.
void OptionPicker::Column::open(Scope&, Scope& opening, int, Action arrived)
{
    m_column->setPosition(m_closedAt);
    m_column->show();
    opening.tween(m_column, m_time).moveTo(m_openAt).ease(m_ease).then(std::move(arrived));
}

void OptionPicker::Column::hide()
{
    m_column->hide();
}

OptionPicker::Panels::Panels(Setup setup) : m_setup(std::move(setup))
{
    // Remembered once, as a scrolling panel is moved to the origin and `hide` has to put it back.
    for (const auto& [category, panel] : m_setup.panels)
        m_places[category] = panel->position();
}

void OptionPicker::Panels::open(Scope& picker, Scope& opening, int category, Action arrived)
{
    // Also brings the panels home, so that `scrollArea` is asked about a panel at its own place.
    hide();
    const auto ready = [this, &opening, category, arrived = std::move(arrived)] {
        show(opening, category);
        arrived();
    };
    // True from the first opening on, not from the end of the slide: a second tap during the slide
    // shows its panel at once in the moving container.
    if (std::exchange(m_in, true)) {
        ready();
        return;
    }
    // The container goes on to its place whatever is tapped meanwhile; the panel that is open by then shows.
    picker.tween(m_setup.container, m_setup.time).x(m_setup.openX).ease(m_setup.ease).then(opening.once<>(ready));
}

void OptionPicker::Panels::show(Scope& opening, int category)
{
    // A category without a panel shows nothing, but its `arrived` still runs.
    const auto found = m_setup.panels.find(category);
    if (found == m_setup.panels.end())
        return;
    const ClipPtr& panel = found->second;
    if (const std::optional<Rect> area = m_setup.scrollArea ? m_setup.scrollArea(category, *panel) : std::nullopt) {
        // The area now sets the place of the panel; its own offset would be added to that.
        panel->setPosition({});
        Utilities::addScroll(opening,
                             {.content = panel, .container = m_setup.container, .area = *area, .axis = Axis::Vertical});
    }
    panel->show();
}

void OptionPicker::Panels::hide()
{
    for (const auto& [category, panel] : m_setup.panels) {
        // A scroll area takes its panel with it when it goes.
        if (panel->parent() != m_setup.container) {
            m_setup.container->add(panel);
            panel->setPosition(m_places.at(category));
        }
        panel->hide();
    }
}

// `m_unopened` copies from `m_setup`, since `setup` has been moved from by then.
OptionPicker::OptionPicker(Scope& owner, Setup setup)
    : m_setup(std::move(setup)), m_unopened(m_setup.buttons), m_picker(owner)
{
    m_setup.reveal->hide();
    for (int category = 1; const ClipPtr& button : m_setup.buttons) {
        button->gotoAndStop(1);
        button->setAnswersForChildren(true);
        if (m_setup.options)
            for (const ClipPtr& option : m_setup.options(category))
                option->hide();
        ++category;
    }
    // `m_open` is still 0, which no category equals, so without `takesTaps` even `false` arms
    // every button.
    if (!m_setup.asleep)
        armButtons(false);
}

ClipPtr OptionPicker::option(int category, int number) const
{
    for (const ClipPtr& each : m_setup.options(category))
        if (numberOf(*each) == number)
            return each;
    return nullptr;
}

// A number that no option has, such as 0, clears the mark from the whole category.
void OptionPicker::markOption(int category, int number) const
{
    for (const ClipPtr& each : m_setup.options(category))
        setMarked(*each, numberOf(*each) == number);
}

void OptionPicker::wake()
{
    for (const ClipPtr& button : m_setup.buttons)
        button->show();
    armButtons(true);
}

void OptionPicker::close()
{
    m_category.close();
    m_open = 0;
    m_setup.reveal->hide();
    for (const ClipPtr& button : m_setup.buttons)
        button->gotoAndStop(1);
    armButtons(true);
}

void OptionPicker::putAway()
{
    // Hides the options and gives them their scale back through the handlers set in `showOptions`.
    m_category.close();
    m_buttonTaps.close();
    m_open = 0;
    m_setup.reveal->hide();
    for (const ClipPtr& button : m_setup.buttons) {
        button->gotoAndStop(1);
        button->hide();
    }
}

void OptionPicker::armButtons(bool everyOne)
{
    m_buttonTaps.close();
    for (int category = 1; const ClipPtr& button : m_setup.buttons) {
        // `takesTaps` overrules `everyOne` altogether. Without it, four buttons with category 2
        // open leave 1, 3 and 4 armed for `false`, and all four for `true`.
        if (m_setup.takesTaps ? m_setup.takesTaps(category, m_open) : everyOne || category != m_open)
            m_buttonTaps.onTap(button, [this, category] { open(category); });
        ++category;
    }
}

void OptionPicker::open(int category)
{
    m_category.close();
    m_open = category;
    // Categories count from 1, the vector from 0.
    const ClipPtr& tapped = m_setup.buttons[std::size_t(category - 1)];
    std::erase(m_unopened, tapped);
    if (m_setup.onOpen)
        m_setup.onOpen(category);
    for (const ClipPtr& button : m_setup.buttons)
        button->gotoAndStop(button == tapped && !m_setup.marksOnArrival ? 2 : 1);
    // Closed here, the taps come back in `arrive`.
    if (m_setup.waitsForOptions)
        m_buttonTaps.close();
    else
        armButtons(false);
    m_setup.reveal->open(m_picker, m_category, category, [this, category] { arrive(category); });
}

void OptionPicker::arrive(int category)
{
    m_setup.buttons[std::size_t(category - 1)]->gotoAndStop(2);
    if (m_setup.waitsForOptions)
        armButtons(false);
    if (m_setup.options)
        showOptions(category);
    if (m_setup.onShow)
        m_setup.onShow(category);
}

void OptionPicker::showOptions(int category)
{
    const Pop& pop = m_setup.pop;
    for (const ClipPtr& option : m_setup.options(category)) {
        // Read before `setScale` shrinks the option. If one at rest at 0.8 is put away at 0.3, the
        // handler below sets 0.8 again; otherwise the next opening would take 0.3 as its goal.
        const double scale = pop.to.value_or(option->scaleX());
        // An option that is put away while it pops up must not stay small.
        m_category.onClose([option, scale] {
            option->hide();
            option->setScale(scale);
        });
        option->show();
        option->setAnswersForChildren(true);
        option->setScale(pop.from);
        m_category.tween(option, pop.time).scaleTo(scale).ease(pop.ease);
        if (m_setup.onPick)
            m_category.onTap(option, [this, category, option] { m_setup.onPick(category, numberOf(*option)); });
    }
}

} // namespace pipkinvale
