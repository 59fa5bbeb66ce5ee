/*
 * Runs a sorting game in which clips are dragged by proxy: the pressed picture or placed copy is
 * hidden, and m_dummy, showing the same frame, is dragged in its stead. setHome wires the presses
 * once, and startGame picks two categories and deals the pictures. A drag then runs from onDown to
 * onUp and ends in onRight or wrongTween. Frame labels decide what is right, so areas, pictures
 * and m_dummy must share their labels, and pictures, copies and m_dummy their frame numbers. The
 * last right drop goes through starAnimation and victoryAnimation back to startGame.
 */
#include "GamesAS/sorting/SortByCategory_Vehicles.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/sorting/Shake.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "shell/shared/Game.h"

#include <algorithm>

namespace pipkinvale::sorting {
namespace {

constexpr double panelHeight = 2.01;
constexpr double pictureHeight = 0.25;
constexpr double handHeight = 0.1;
constexpr double areaHeight = 1.01;
/// Of the height of the panel's pictures, in the panel's own units.
constexpr double scrollAreaShare = 0.46;
const Point dragHandStart{0.45, 0.9};
constexpr double dragHandTop = 0.6;
constexpr Duration handGlide = 1s;
constexpr Duration dragHandRise = 1500ms;

/// One of Zabrin's lines, each as likely.
template <std::size_t count>
std::string anyOf(const std::array<const char*, count>& lines)
{
    return sortByCategorySound(lines[std::size_t(Utilities::randomRange(0, int(count) - 1))]);
}

/// The label placed on the clip's present frame itself, or none.
const std::string& labelHere(const ClipPtr& clip)
{
    return clip->frameLabel();
}

} // namespace

void SortByCategory_Vehicles::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    m_panel = clip->child("panel");
    m_mc = m_panel->child("mc");
    m_dummy = clip->child("dummy");
    m_hand = clip->child("hand");
    m_dragHand = clip->child("dragHand");
    m_star = clip->child("star");
    m_confetti = clip->child("confety");
    for (const ClipPtr& hint : {m_hand, m_dragHand, m_dummy, m_star}) {
        hint->hide();
        hint->setIgnoresPointer(true);
    }
    m_confetti->hide();
    Utilities::scalingHeight(m_hand, handHeight);
    Utilities::scalingHeight(m_dummy, pictureHeight);
    Utilities::layOut(m_dragHand, handHeight, Global::at(dragHandStart.x, dragHandStart.y));
    Utilities::scalingHeight(m_panel, panelHeight);
    // The panel is placed by its left edge: on a screen 1000 wide, a panel 200 wide goes to x =
    // 400.
    m_panel->setPosition({(Global::width() - m_panel->width()) / 2, 0});

    setBgs();
    m_pictures = m_mc->clips("obj");
    // These handlers serve all rounds, so acceptsPress has to turn away pictures already sorted
    // and copies not yet free to move.
    for (const ClipPtr& item : m_pictures)
        m_game.onPress(item, [this, item] {
            if (acceptsPress(item))
                onDown(item);
        });
    for (const ClipPtr& copy : m_copies)
        m_game.onPress(copy, [this, copy] {
            if (acceptsPress(copy))
                onDown(copy);
        });
    // The first startGame finds no scroller and skips the jump to the top. addScroll then measures
    // the panel with its pictures dealt and stores the top position for later rounds.
    startGame();
    addScroll();
    sounds().playBG(m_game, musicOf(*m_clip));
}

void SortByCategory_Vehicles::removeAllStuff()
{
    sounds().stopAllSounds();
    m_game.close();
    m_scroller.reset();
}

void SortByCategory_Vehicles::setBgs()
{
    // The labels of bg1 serve both areas, so bg2 needs the same ones, and there must be at least
    // two different labels. Repeats are dropped, or startGame could give both areas one category.
    for (const Label& label : m_clip->child("bg1")->labels())
        if (std::ranges::find(m_bgCategories, label.text) == m_bgCategories.end())
            m_bgCategories.push_back(label.text);
    m_areas = {m_clip->child("bg1"), m_clip->child("bg2")};
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        Utilities::layOut(m_areas[i], areaHeight, Global::stageCenter());
        m_shakes[i] = std::make_unique<Scope>(m_game);
    }
    m_copies = m_clip->clips("correct");
    for (const ClipPtr& copy : m_copies)
        Utilities::scalingHeight(copy, pictureHeight);
}

void SortByCategory_Vehicles::addScroll()
{
    const Rect area{0, 0, m_panel->width(), scrollAreaShare * m_mc->height()};
    m_scroller =
        Utilities::addScroll(m_game, {.content = m_mc, .container = m_panel, .area = area, .axis = Axis::Vertical});
    m_scrollTop = m_scroller->position();
}

void SortByCategory_Vehicles::startGame()
{
    m_hand->hide();
    Utilities::ShuffleArray(m_bgCategories);
    m_areas[0]->gotoAndStop(m_bgCategories[0]);
    m_areas[1]->gotoAndStop(m_bgCategories[1]);
    fillArray();
    if (m_scroller)
        m_scroller->jumpTo(m_scrollTop);
}

void SortByCategory_Vehicles::fillArray()
{
    for (const ClipPtr& copy : m_copies)
        copy->hide();
    m_movableCopies.clear();
    m_sparkling = nullptr;
    m_roundIsOver = false;
    for (const ClipPtr& item : m_pictures) {
        item->gotoAndStop(1);
        item->setAlpha(1);
    }

    std::array<std::vector<int>, 2> frameNumbers;
    for (std::size_t i = 0; i < frameNumbers.size(); ++i) {
        for (int frame = 1; frame <= m_dummy->totalFrames(); ++frame) {
            m_dummy->gotoAndStop(frame);
            if (m_dummy->currentLabel() == m_bgCategories[i])
                frameNumbers[i].push_back(frame);
        }
        Utilities::ShuffleArray(frameNumbers[i]);
    }
    std::vector<ClipPtr> dealt = m_pictures;
    Utilities::ShuffleArray(dealt);
    const std::size_t half = dealt.size() / 2;
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        const std::vector<int>& frames = frameNumbers[i < half ? 0 : 1];
        // The shuffled pictures split into halves, one to a category. With 7 pictures half is 3:
        // pictures 0 to 2 take entries 0 to 2 of the first list, and pictures 3 to 6 take entries
        // 0 to 3 of the second. The remainder reuses frames when a list is short, and needs each
        // list to hold at least one.
        dealt[i]->gotoAndStop(frames[(i < half ? i : i - half) % frames.size()]);
    }
    m_pressable = {m_pictures.begin(), m_pictures.end()};
    if (m_showHandTutorial)
        hand_tutorial();
}

void SortByCategory_Vehicles::hand_tutorial()
{
    m_hint.close();
    const ClipPtr example = m_mc->child("obj2");
    const auto target =
        std::ranges::find_if(m_areas, [&](const ClipPtr& area) { return labelHere(area) == labelHere(example); });
    if (target == m_areas.end())
        return;
    const ClipPtr area = *target;
    m_hand->raise();
    m_hand->show();
    Utilities::placeOnStage(m_hand, example->toStage({}));
    const double half = area->width() / 2;
    // Both areas are centred on the stage, so the hand heads for the left edge of the first or the
    // right edge of the second: an area 1000 wide centred at 500 gives 0 or 1000.
    const double x = area == m_areas[0] ? area->x() - half : area->x() + half;
    m_hint.tween(m_hand, handGlide).x(x).then([this] { hand_tutorial(); });
}

void SortByCategory_Vehicles::doTween()
{
    m_dragHand->raise();
    m_dragHand->show();
    // The rise repeats, each time from the starting height, until the next press closes
    // m_dragHint.
    m_dragHint.tween(m_dragHand, dragHandRise).y(dragHandTop * Global::height()).then([this] {
        m_dragHand->setY(dragHandStart.y * Global::height());
        doTween();
    });
}

bool SortByCategory_Vehicles::acceptsPress(const ClipPtr& item) const
{
    if (m_isDragging || m_roundIsOver)
        return false;
    return isPicture(item) ? m_pressable.contains(item) : m_movableCopies.contains(item);
}

void SortByCategory_Vehicles::onDown(const ClipPtr& item)
{
    m_dragHint.close();
    m_dragHand->hide();
    if (m_showHandTutorial && isPicture(item)) {
        m_hint.close();
        m_hand->hide();
        m_showHandTutorial = false;
        doTween();
    }
    m_isDragging = true;
    m_scroller->setSuspended(true);
    m_pressed = item;
    m_pressedAt = item->toStage({});
    Utilities::placeOnStage(m_dummy, m_pressedAt);
    m_dummy->raise();
    m_dummy->gotoAndStop(item->currentFrame());
    m_dummy->show();
    item->hide();
    m_drag.drag(m_dummy, [this] { onUp(); });
}

void SortByCategory_Vehicles::onUp()
{
    m_drag.close();
    m_scroller->setSuspended(false);
    m_isDragging = false;
    ClipPtr right;
    // The dummy may touch both hit areas, so both are tested: the matching one decides the drop,
    // and a touched area of the other kind shakes either way. A drop on neither shakes nothing but
    // still ends in wrongTween.
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        const ClipPtr& area = m_areas[i];
        if (!m_dummy->hitTestObject(*area->child("mc.hitArea")))
            continue;
        if (labelHere(area) == labelHere(m_dummy))
            right = area;
        else
            shake(i);
    }
    if (right)
        onRight(right);
    else
        wrongTween();
}

void SortByCategory_Vehicles::onRight(const ClipPtr&)
{
    m_dummy->hide();
    // For a placed copy this is the copy itself, which just moves; the count, the fading and the
    // sparkle are for pictures.
    const ClipPtr copy = copyFor(m_pressed);
    copy->raise();
    copy->setPosition(m_dummy->position());
    copy->show();
    checkIfObjectGoesOutOfStage(copy);
    copy->gotoAndStop(m_pressed->currentFrame());
    m_pressed->show();
    if (isPicture(m_pressed)) {
        ++m_correctCounter;
        m_pressable.erase(m_pressed);
        m_pressed->setAlpha(0.5);
        starAnimation(copy);
    }
}

ClipPtr SortByCategory_Vehicles::copyFor(const ClipPtr& item) const
{
    if (!isPicture(item))
        return item;
    // "obj3" leads to "correct3". One character is taken, so the pictures' numbers must be single
    // digits.
    return m_clip->child("correct" + item->name().substr(item->name().size() - 1));
}

void SortByCategory_Vehicles::checkIfObjectGoesOutOfStage(const ClipPtr& copy) const
{
    const double halfWidth = copy->width() / 2, halfHeight = copy->height() / 2;
    // The sums take the copy's origin as its centre: on a screen 1000 wide, a copy 120 wide at x =
    // 980 reaches 1040 and is set back to 940.
    if (copy->x() + halfWidth > Global::width())
        copy->setX(Global::width() - halfWidth);
    else if (copy->x() - halfWidth < 0)
        copy->setX(halfWidth);
    if (copy->y() + halfHeight > Global::height())
        copy->setY(Global::height() - halfHeight);
    else if (copy->y() - halfHeight < 0)
        copy->setY(halfHeight);
}

void SortByCategory_Vehicles::starAnimation(const ClipPtr& copy)
{
    const bool isLast = m_correctCounter == dropsToWin;
    if (isLast) {
        // Nothing more can be sorted in this round, lest a seventh drop restart the sparkle and the win.
        m_roundIsOver = true;
        m_movableCopies.clear();
    }
    // Closing m_sparkle drops the callback that would have freed the earlier copy, so that copy is
    // made movable here first.
    if (m_sparkling)
        m_movableCopies.insert(m_sparkling);
    m_sparkle.close();
    m_sparkling = isLast ? nullptr : copy;
    m_star->setPosition(copy->position());
    sounds().playSound(m_game, Global::isEnglish() ? anyOf(zabrinPraise) : sortByCategorySound("ObjectMerge"));
    playThrough(m_sparkle, m_star, [this, isLast] {
        hideAndRewind(m_star);
        if (m_sparkling)
            m_movableCopies.insert(m_sparkling);
        m_sparkling = nullptr;
        if (isLast)
            victoryAnimation();
    });
}

void SortByCategory_Vehicles::wrongTween()
{
    sounds().playSound(m_game, Global::isEnglish() ? anyOf(zabrinEncouragement) : std::string(uhOhSound));
    Utilities::placeOnStage(m_dummy, m_pressedAt);
    m_dummy->hide();
    // The pressed clip was hidden but not moved, so showing it again puts it back.
    m_pressed->show();
}

void SortByCategory_Vehicles::shake(std::size_t area)
{
    m_shakes[area]->close();
    shakeTween(*m_shakes[area], m_areas[area], Global::width() / 2);
}

void SortByCategory_Vehicles::victoryAnimation()
{
    m_rounds.win({.confetti = m_confetti, .sound = sortByCategorySound("Victory")}, [this] {
        // starAnimation tests for exactly 6, so a count carried over would reach 7 on the next
        // right drop and the new round could not be won.
        m_correctCounter = 0;
        startGame();
    });
}

} // namespace pipkinvale::sorting
