/*
 * Runs a bar of category buttons and a panel on which the open category's items lie as stacks of
 * copies, with a sign in place of a stack that has run out. The constructor slides the bar in,
 * scans the screen for the copies and gives the buttons to the picker, which calls back to clear
 * the panel as a category opens and to fill it on arrival. Each stack keeps two lists: one of the
 * copies still in it, which shrinks and grows as copies are taken and put back, and one of all its
 * copies, which stays as scanned. Taking a copy does not bring up the next; a refresh has to
 * follow. PartSwitch uses the stacks of one category as buttons that choose the frame of a single
 * part.
 */
#include "GamesAS/decoration/StackedCopies.h"

#include "GamesAS/decoration/Sounds.h"
#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

constexpr const char* categorySound = "CommonSounds/Sfx/SfxMechanicalPull6.mp3";
constexpr const char* arrivalSound = "CommonSounds/Sfx/Sfx Plungepop.mp3";

/// The scan looks at these numbers of stacks and copies.
constexpr int mostNumbers = 11;
constexpr double buttonHeight = 0.13;
constexpr Duration barTime = 1s;
constexpr Duration panelTime = 500ms;
constexpr Duration popTime = 300ms;
constexpr Duration fallTime = 300ms;
constexpr Duration hintTime = 2s;

// Category 2, stack 3, copy 1 is "shape2_3_1"; the category's button is plain "shape2".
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
        // Each button is centred in an equal band of the height: four categories on a screen 800
        // high stand at 100, 300, 500 and 700.
        Utilities::layOut(button, buttonHeight, {width + barWidth / 2, double(2 * category - 1) * height / (2 * rows)});
        Tween slide = m_arrival.tween(button, barTime).x(width - barWidth / 2).ease(Ease::QuintOut);
        // The picker starts asleep, so the buttons give nothing until the last one has its slide
        // behind it.
        if (category == m_setup.categories.size())
            slide.then([this] { m_picker->wake(); });
        m_buttons.push_back(button);
    }
    scan();

    // Stretched to the screen's height as it opens, the panel keeps its width, and so its places.
    const Point closed = m_panel->position();
    // The bar is still off the screen here, so the place where it will stop is passed along with
    // it.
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

// A stack is recognised by its copy 1, and gaps in the numbers are skipped. Stack numbers used
// elsewhere are therefore places in the list: if only "shape1_1_1" and "shape1_3_1" exist, the
// second is stack 2.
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
                stack.all.push_back(found);
                // The new stack is already in the list, so its size is the stack's number counted
                // from 1. The key is a bare pointer, and the stack's own lists hold the clip.
                m_places[found.get()] = {category, int(stacks.size())};
            }
            // Read after the loop has scaled copy 1 to its height, and before popIn sets any scale
            // to 0; popIn grows copies back to this value.
            stack.scale = first->scaleX();
            stack.sign = screen->find(signName(category, number));
            if (stack.sign)
                stack.sign->hide();
        }
    }
    m_homesSet.assign(m_stacks.size(), false);
}

// Gives {0, 0} for a clip that is in no stack; real categories and stacks count from 1.
std::pair<int, int> StackedCopies::whereFrom(const Node& copy) const
{
    const auto found = m_places.find(&copy);
    return found == m_places.end() ? std::pair{0, 0} : found->second;
}

ClipPtr StackedCopies::button(int category) const
{
    return m_buttons.at(std::size_t(category - 1));
}

// Both numbers count from 1. A 0 becomes a huge index, and at() throws.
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

// With m_open at 0, refreshes and the drag hint do nothing until another category is shown.
void StackedCopies::closeCategory()
{
    m_picker->close();
    m_open = 0;
    hideStacks();
}

void StackedCopies::putAway()
{
    // Ends the arrival first, as its last slide would otherwise wake the picker.
    m_arrival.close();
    m_picker->putAway();
    m_open = 0;
    m_bar->hide();
    for (std::vector<Stack>& stacks : m_stacks)
        for (Stack& stack : stacks)
            if (stack.sign)
                stack.sign->hide();
}

// Goes through the copies still in their stacks, so those already taken keep their place and frame
// on the scene.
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
    // Stays 0 while the panel moves, so that a copy put back meanwhile does not pop up before show
    // has run.
    m_open = 0;
    sounds().playSound(m_owner, categorySound);
    if (m_setup.onTap)
        m_setup.onTap(category);
    hideStacks();
    // Sets the height whatever the current scale: a panel 600 high on a screen of 900 is stretched
    // 1.5 times, and the next time the factor is 1.
    m_panel->setScaleY(m_panel->scaleY() * Global::height() / m_panel->height());
}

// Gives every stack of the category its home and brings up its front copy, or its sign if it is
// empty. Homes are worked out on the first showing and kept, except in a single column, where they
// are computed again each time.
void StackedCopies::show(int category)
{
    sounds().playSound(m_owner, arrivalSound);
    m_open = category;

    std::vector<Stack>& stacks = m_stacks.at(std::size_t(category - 1));
    const Point centre = m_panel->position();
    const double width = m_panel->width(), height = Global::height();
    const bool column = m_setup.categories.at(std::size_t(category - 1)).oneColumn;
    const double count = double(stacks.size());
    // Two stacks share a row, and an odd one has a row to itself: five stacks make three rows,
    // centred at 150, 450 and 750 on a screen 900 high.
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
            // Even indexes go left and odd ones right, so index 3 is on the right of the second
            // row.
            const double x = centre.x + (i % 2 == 0 ? -width / 4 : width / 4);
            stack.home = {x, top + double(2 * (i / 2) + 1) * height / (2 * rows)};
        }
        // In two columns the home is computed only once, but the copies have to be returned to it
        // at every showing.
        if (!column && !m_setup.homeOf)
            for (const ClipPtr& copy : stack.copies)
                copy->setPosition(stack.home);
        if (stack.copies.empty())
            showSign(stack, category);
        else
            popIn(stack, stack.copies.front(), category, false);
    }
    // Set after the loop, since each stack in it has to find the flag still false.
    m_homesSet[std::size_t(category - 1)] = true;
    if (m_setup.onShow)
        m_setup.onShow(category);
}

// Shows one copy at the stack's home, growing from nothing, and makes it answer presses.
// `refreshing` is false when the whole category is shown and true when a single stack is renewed,
// so frameOf can tell them apart.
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
        // While a copy of the open category falls, presses are ignored, except in categories that
        // are only tapped.
        if ((tapOnly || !m_locked) && m_setup.onPress)
            m_setup.onPress(copy);
    });
    // Keeps refreshStack from popping the same copy in again.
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
    m_owner.onPress(stack.sign, [this] { sounds().playSound(m_owner, sfx::wrong); });
}

// A copy counts as placed when it is visible and has left its stack. One that is falling does not,
// because fall puts it back first.
std::vector<ClipPtr> StackedCopies::placed(int category) const
{
    std::vector<ClipPtr> found;
    for (const Stack& stack : m_stacks.at(std::size_t(category - 1)))
        for (const ClipPtr& copy : stack.all)
            if (copy->isVisible() && std::ranges::find(stack.copies, copy) == stack.copies.end())
                found.push_back(copy);
    return found;
}

bool StackedCopies::inStack(const ClipPtr& copy) const
{
    const auto [category, number] = whereFrom(*copy);
    // The category is tested first because stackOf would throw for a clip that is in no stack.
    return category != 0 &&
           std::ranges::find(stackOf(category, number).copies, copy) != stackOf(category, number).copies.end();
}

void StackedCopies::fall(const ClipPtr& copy)
{
    putBack(copy);
    // Remembered from the start of the fall, so the lock is released at the end even if another
    // category has opened by then.
    const bool ofOpenCategory = whereFrom(*copy).first == m_open;
    if (ofOpenCategory)
        m_locked = true;
    // One copy's height under the screen's edge, in the parent's coordinates: a copy 100 high on a
    // screen of 800 goes to 900 on the stage.
    const double below = copy->parent()->fromStage({0, Global::height() + copy->height()}).y;
    m_owner.tween(copy, fallTime).y(below).ease(Ease::QuintOut).then([this, copy, ofOpenCategory] {
        copy->hide();
        if (!ofOpenCategory)
            return;
        m_locked = false;
        // Brings up the stack's front copy if none is showing; if a refresh has already done so,
        // nothing changes.
        refresh(copy);
    });
}

// Returns false, with no hand moved, if no category is open or the stack does not exist or is
// empty. The number counts from 1.
bool StackedCopies::glideHint(Scope& hint, const ClipPtr& hand, int number, const Node& target) const
{
    if (m_open == 0 || number > stackCount(m_open) || stack(m_open, number).copies.empty())
        return false;
    hand->raise();
    // The hand starts half its height lower than the copy's origin.
    const Point from = stack(m_open, number).copies.front()->toStage({}) + Point{0, hand->height() / 2};
    glideHand(hint, hand, from, target.toStage({}), hintTime).ease(Ease::Linear);
    return true;
}

void StackedCopies::take(const ClipPtr& copy)
{
    const auto [category, number] = whereFrom(*copy);
    if (category == 0)
        return;
    Stack& stack = stackOf(category, number);
    // Cleared only if the copy really was in the stack, so moving a placed copy again does not
    // make the stack pop in anew.
    if (std::erase(stack.copies, copy) > 0)
        stack.topShown = false;
}

void StackedCopies::putBack(const ClipPtr& copy)
{
    const auto [category, number] = whereFrom(*copy);
    if (category == 0)
        return;
    Stack& stack = stackOf(category, number);
    // A copy is never listed twice. It joins at the end, so with A taken from A and B and then
    // returned, B is still the next to show.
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
    // Category 0 needs its own test: it would equal m_open while nothing is open, and the lookup
    // would then throw.
    if (category == 0 || category != m_open || number < 1 || number > stackCount(category))
        return;
    Stack& stack = stackOf(category, number);
    if (!stack.copies.empty() && !stack.topShown)
        popIn(stack, stack.copies.front(), category, true);
    else if (stack.copies.empty())
        showSign(stack, category);
}

// Tests the copy's "hittingarea" child, not its whole shape, against "leaves1" up to the given
// number. Missing zones are skipped, and a copy without that child is on none.
bool onZones(const ClipPtr& copy, const ClipPtr& thing, int zones)
{
    const ClipPtr spot = copy->find("hittingarea");
    if (!spot)
        return false;
    for (int zone = 1; zone <= zones; ++zone)
        if (const ClipPtr leaves = thing->find("leaves" + std::to_string(zone)); leaves && spot->hitTestObject(*leaves))
            return true;
    return false;
}

PartSwitch::PartSwitch(Scope& owner, StackedCopies& stacks, int category, ClipPtr part, ClipPtr bare, Action onChoose)
    : m_stacks(stacks), m_category(category), m_part(std::move(part)), m_bare(std::move(bare)),
      m_onChoose(std::move(onChoose)), m_owner(owner)
{
    if (m_part) {
        // The resting frame is the last but one: a part with six frames rests on 5.
        m_part->gotoAndStop(m_part->totalFrames() - 1);
        m_part->hide();
    }
}

ClipPtr PartSwitch::buttonOf(int stack) const
{
    // Looks in the full list, so the button is found whether or not it is still in its stack.
    const std::vector<ClipPtr>& all = m_stacks.stack(m_category, stack).all;
    return all.empty() ? nullptr : all.front();
}

void PartSwitch::showMark(const ClipPtr& sign, Point at)
{
    sign->setPosition(at);
    sign->show();
    sign->raise();
    m_owner.onPress(sign, [this] { sounds().playSound(m_owner, sfx::wrong); });
}

// Has to run after the category has been shown, because that sets the homes used here and pops up
// the button that this hides.
void PartSwitch::showInUse()
{
    if (!m_part)
        return;
    // While the part is off, it rests on the frame of the last button.
    const int inUse = m_part->currentFrame();
    if (inUse > m_stacks.stackCount(m_category))
        return;
    const ClipPtr button = buttonOf(inUse);
    const ClipPtr sign = m_stacks.stack(m_category, inUse).sign;
    if (!button || !sign)
        return;
    button->hide();
    Utilities::scalingHeight(sign, m_stacks.copyHeight(m_category));
    showMark(sign, m_stacks.stack(m_category, inUse).home);
}

// The last stack takes the part off; any other chooses the frame of its own number. Closing
// m_press first drops the handler of an earlier press.
void PartSwitch::press(const ClipPtr& button)
{
    const int stack = m_stacks.whereFrom(*button).second;
    m_press.close();
    if (stack == m_stacks.stackCount(m_category)) {
        takeOff(button);
        return;
    }
    m_press.onRelease([this, button, stack](const TouchEvent& touch) {
        m_press.close();
        // Letting go outside the button cancels the choice.
        if (button->hitTestBox(touch.position))
            choose(button, stack);
    });
}

void PartSwitch::choose(const ClipPtr& button, int frame)
{
    sounds().playSound(m_owner, sfx::pick);
    // Called even when there is no part to switch.
    if (m_onChoose)
        m_onChoose();
    if (!m_part)
        return;
    // The bare clip and the part stand in for each other: one hides as the other shows.
    if (m_bare)
        m_bare->hide();
    m_part->show();
    m_part->gotoAndStop(frame);
    // Every button shows again, the one that takes the part off as well.
    for (int stack = 1; stack <= m_stacks.stackCount(m_category); ++stack) {
        if (const ClipPtr other = buttonOf(stack))
            other->show();
        if (const ClipPtr sign = m_stacks.stack(m_category, stack).sign) {
            Utilities::scalingHeight(sign, m_stacks.copyHeight(m_category));
            sign->hide();
        }
    }
    // Comes after the loop, which has just shown this button with the rest; its sign then takes
    // its place.
    button->hide();
    if (const ClipPtr sign = m_stacks.stack(m_category, frame).sign)
        showMark(sign, button->position());
}

void PartSwitch::takeOff(const ClipPtr& button)
{
    // Frame 2 lasts while the button is held; the release sets it back to 1.
    button->gotoAndStop(2);
    for (int stack = 1; stack <= m_stacks.stackCount(m_category); ++stack)
        if (const ClipPtr other = buttonOf(stack)) {
            other->show();
            // Raised above the signs, which showMark had brought to the front.
            other->raise();
        }
    // Unlike a choice, this takes effect wherever the finger is let go.
    m_press.onRelease([this, button](const TouchEvent&) {
        m_press.close();
        if (m_bare)
            m_bare->show();
        if (m_part) {
            m_part->hide();
            // Back on the resting frame, so that showInUse does not take the last choice for one
            // still in use.
            m_part->gotoAndStop(m_part->totalFrames() - 1);
        }
        sounds().playSound(m_owner, sfx::pick);
        button->gotoAndStop(1);
    });
}

} // namespace pipkinvale::decoration
