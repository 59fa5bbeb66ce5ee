/*
 * Runs the cake game on one clip in two screens that share m_screen: a row of cakes on frame 1,
 * and the dressing screen that a tap on a cake opens. decorate() builds the stacks first, because
 * the controls and the camera are placed from the widths of their bar and panel. A press on a copy
 * goes through pressed() to the layer, eraser or sticker path, and m_drag then carries it until
 * release. The back button returns to showCakeChoice(), which takes the dressing objects down
 * before it closes their scope.
 */
#include "GamesAS/decoration/CakeDecoration.h"

#include "GamesAS/decoration/Bin.h"
#include "GamesAS/decoration/Choosing.h"
#include "GamesAS/decoration/Sounds.h"
#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

/// Categories 1 to 3 change the cake's own layers, and 4 to 6 are stickers.
constexpr int layers = 3;
// In categories 1 to 3, item 6 is no choice of its own but clears the layer.
constexpr int eraser = 6;
// homeOf() sets this category in pairs, and pressSticker() also tests its copies against the drop
// zone.
constexpr int pairedCategory = 6;
// Categories count from 1 and this list from 0, so category 4 has its height at index 3.
const std::vector<StackedCopies::Category> categories{
    {.copyHeight = 0.08}, {.copyHeight = 0.10}, {.copyHeight = 0.07},
    {.copyHeight = 0.17}, {.copyHeight = 0.16}, {.copyHeight = 0.11},
};
constexpr double hintHeight = 0.12;
/// The content clip's frame of the decoration screen.
constexpr int dressingFrame = 3;
/// The item of a sticker category that the drag hint starts from.
constexpr int hintedItem = 3;

// Category 2 gives "shape2Copy". The cake is searched for this name, and the result may be null.
std::string layerName(int category)
{
    return "shape" + std::to_string(category) + "Copy";
}

/// One column, but for the last category, which has two.
Point homeOf(int category, int i, int count, const Rect& panel)
{
    // Each item is centred in an equal share of the height: with 5 items in 600, i = 0 lands at 60
    // and i = 1 at 180.
    const double height = panel.height;
    if (category != pairedCategory)
        return {panel.centre().x, double(2 * i + 1) * height / (2 * count)};
    // Rounding up gives an odd last item a row of its own. With 11 items in 600 there are 6 rows
    // of 100, so i = 3 lands at y = 150 in the right column.
    const double rows = std::ceil(count / 2.0);
    const double y = height / (2 * rows) + std::floor(i / 2.0) * height / rows;
    // The index counts from 0, so this is the eleventh item. It is centred, being alone in its row
    // when there are 11.
    if (i == 10)
        return {panel.centre().x, y};
    return {panel.x + (i % 2 == 0 ? 0.25 : 0.75) * panel.width, y};
}

} // namespace

void CakeDecoration::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    m_clip->gotoAndStop(1);
    sounds().playBG(m_game, musicOf(*clip));
    showCakeChoice();
}

void CakeDecoration::removeAllStuff()
{
    // Closing m_game comes last, as it is the scope that m_screen, and through it m_drag and
    // m_hint, are built on.
    sounds().stopAllSounds();
    m_game.close();
}

void CakeDecoration::showCakeChoice()
{
    AdsHandler::check_n_showBannerAd_forTop();
    // This must come before the jump to frame 1, because stopHints() touches the hint clips only
    // while the dressing frame is still shown.
    stopHints();
    // These three were built on m_screen, and are dropped in the reverse of their building order
    // before that scope closes.
    m_photo.reset();
    m_dustbin.reset();
    m_stacks.reset();
    m_screen.close();
    m_clip->gotoAndStop(1);

    showChoiceRow(m_screen, m_clip, 0.5, [this](const std::string& name) {
        AdsHandler::hideBannerAd_forTop();
        // On a screen of 1024 by 768 the spot is (310, 460): 1024 / 3.3 and 384 + 76.8, both
        // rounded down.
        const double height = Global::height();
        decorate(name, {std::floor(Global::width() / 3.3), std::floor(height / 2 + height / 10)});
    });
}

void CakeDecoration::decorate(const std::string& cakeName, Point spot)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_screen.close();
    m_cake = showDressing(m_clip, dressingFrame, cakeName);
    // The number follows the four letters of the "tree" names: "tree2" gives 2, and a bare "tree"
    // gives 0, raised to 1. A name shorter than four characters would make substr throw.
    m_cakeNumber = std::max(1, std::atoi(cakeName.substr(4).c_str()));
    Utilities::layOut(m_cake, 0.51, spot);
    // The target is worked out from the scale that layOut has just set, so the two lines can't be
    // swapped.
    m_screen.tween(m_cake, 500ms).scaleTo(1.05 * m_cake->scaleX()).ease(Ease::BounceOut);
    m_cake->gotoAndStop(2);
    // How far the cake must move right to stand mid-screen for the photograph. With x at 310 on a
    // width of 1024 it is 202.
    m_centring = Global::width() / 2 - m_cake->x();
    // A cake may lack its second and third layers; their categories then change nothing.
    for (int category = 1; category <= layers; ++category)
        if (const ClipPtr layer = m_cake->find(layerName(category))) {
            // An unchosen layer waits hidden on its last frame but one, the state that the eraser
            // also brings back.
            layer->gotoAndStop(layer->totalFrames() - 1);
            layer->hide();
        }
    // Counted afresh for each cake. onCake() refuses every copy while this is 0.
    m_zones = 0;
    for (const ClipPtr& part : m_cake->clips())
        if (part->name().starts_with("leaves"))
            ++m_zones;

    for (const char* name : {"directionHand", "tapArrow"}) {
        const ClipPtr hint = m_clip->child(name);
        Utilities::scalingHeight(hint, hintHeight);
        // The hints lie over the items they point at, so they must not take the presses meant for
        // those.
        hint->setIgnoresPointer(true);
        hint->hide();
    }
    const int number = m_cakeNumber;
    // From here on m_stacks holds a value, which bringControls(), bringCamera() and the press
    // handlers rely on without checking.
    m_stacks.emplace(
        m_screen, StackedCopies::Setup{
                      .screen = m_clip,
                      .categories = categories,
                      .barStop = [](const Node& bar) { return Global::width() - bar.width() / 2; },
                      .panelStop = [](double, const Node& bar,
                                      const Node& panel) { return Global::width() - bar.width() - panel.width() / 2; },
                      .frameOf =
                          [number](int category, bool refreshing) {
                              // The conditional binds last, so either test gives frame 1.
                              // Categories 2 and 3 use the cake's number throughout, while
                              // stickers use frame 1 at first and the cake's number on a refresh.
                              return category == 1 || (category > layers && !refreshing) ? 1 : number;
                          },
                      .homeOf = homeOf,
                      .onTap = [this](int category) { categoryTapped(category); },
                      .onShow = [this](int category) { categoryShown(category); },
                      .onPress = [this](const ClipPtr& copy) { pressed(copy); },
                  });
    bringControls();
    // The cake starts with its first layer on show, in the look of item 1. The other layers stay
    // hidden until chosen.
    if (const ClipPtr first = m_cake->find(layerName(1))) {
        first->show();
        first->gotoAndStop(1);
    }
}

void CakeDecoration::bringControls()
{
    const double width = Global::width(), height = Global::height();
    // The width left of the open panel. With a screen of 1024, a bar of 80 and a panel of 200 it
    // is 744, and the drop zone takes 669.6 of it.
    const double free = width - m_stacks->bar()->width() - m_stacks->panel()->width();
    // Null when the cake has no such part, and onDropZone() then answers false.
    m_dropZone = m_cake->find("splLeaves");
    if (m_dropZone) {
        m_screen.attach(m_dropZone, m_clip);
        m_dropZone->setPosition({});
        m_dropZone->setHeight(height);
        m_dropZone->setWidth(0.9 * free);
        // The zone serves hit tests alone, so it is made transparent.
        m_dropZone->setAlpha(0);
    }
    bringBin(m_dustbin, m_screen, m_clip->child("dustbin1"));
    Utilities::scalingHeight(m_clip->child("dustbin1"), 0.32);

    m_backButton = bringOwnBackButton(m_screen, "btnhome2", "btnhome", [this] {
        AdsHandler::hideBannerAd_forTop();
        showCakeChoice();
    });
    bringCamera();
}

void CakeDecoration::bringCamera()
{
    m_camera = m_clip->child("savebtn");
    Utilities::scalingHeight(m_camera, 0.1);
    m_screen.attach(m_camera, stage().handle());
    // The camera's place beside the bar with the panel shut. categoryTapped() repeats this sum and
    // takes off the panel's width, so change both together.
    const double left = Global::width() - m_stacks->bar()->width() - 0.7 * m_camera->width();
    m_camera->setPosition({left, Global::height() - 1.2 * m_camera->height()});
    m_photo.emplace(m_screen, PhotoOptions{.parts = {.saved = m_clip->find("savepop")},
                                           .controls = [this]() -> std::vector<NodePtr> { return {m_backButton}; },
                                           .pose = [this](Scope& capture) { pose(capture); },
                                           .banner = PhotoOptions::Banner::HiddenUntilSaved,
                                           .whenRefused = PhotoOptions::Trouble::Silent,
                                           .onStart = [this] { stopHints(); },
                                           .onEnd =
                                               [this, left](bool granted) {
                                                   // pose() has closed the category, so the camera goes
                                                   // back to the x it has without an open panel.
                                                   if (granted)
                                                       m_camera->setPosition({left, 0.075 * Global::height()});
                                               }});
    m_photo->armCamera(m_screen, m_camera);
}

// Each change made for the picture leaves its own undo on `capture`, so closing that scope
// restores the screen.
void CakeDecoration::pose(Scope& capture)
{
    // No category is open once the picture has been taken.
    m_stacks->closeCategory();
    for (const NodePtr& control :
         std::vector<NodePtr>{m_stacks->bar(), m_clip->child("directionHand"), m_clip->child("tapArrow")})
        if (control->isVisible()) {
            control->hide();
            capture.onClose([control] { control->show(); });
        }
    for (int category = 1; category <= int(categories.size()); ++category) {
        const ClipPtr button = m_stacks->button(category);
        button->hide();
        capture.onClose([button] { button->show(); });
    }
    // The stickers are gathered before anything moves, since keptStickers() tests them against the
    // cake where it stands now. They then shift by the same amount as the cake and keep their
    // places on it.
    std::vector<ClipPtr> centred = keptStickers();
    centred.push_back(m_cake);
    for (const ClipPtr& part : centred) {
        part->setX(part->x() + m_centring);
        // The shift is copied into the undo, so the way back equals the way out whatever
        // m_centring holds by then.
        capture.onClose([part, shift = m_centring] { part->setX(part->x() - shift); });
    }
}

void CakeDecoration::categoryTapped(int)
{
    stopHints();
    const double left = Global::width() - m_stacks->bar()->width() - 0.7 * m_camera->width();
    // The camera slides left by the panel's width to clear the opening panel.
    m_screen.tween(m_camera, 500ms).x(left - m_stacks->panel()->width());
}

void CakeDecoration::categoryShown(int category)
{
    // Marks the category and reads the old mark in one step. Categories index the array directly,
    // so slot 0 is unused. A missing item below still uses up the hint.
    if (std::exchange(m_hinted[std::size_t(category)], true))
        return;
    if (category <= layers) {
        // Names run category, item, copy: "shape2_2_1" is the first copy of item 2 in category 2.
        const ClipPtr item = m_clip->find("shape" + std::to_string(category) + "_2_1");
        if (!item)
            return;
        const ClipPtr arrow = m_clip->child("tapArrow");
        arrow->setPosition(item->position() + Point{0.25 * arrow->width(), arrow->height() / 2});
        arrow->raise();
        showAndPlay(arrow);
    } else {
        m_stacks->glideHint(m_hint, m_clip->child("directionHand"), hintedItem, *m_cake);
    }
}

void CakeDecoration::stopHints()
{
    m_hint.close();
    // Called also before a clip is set or while the cake row is shown, where there are no hint
    // clips to hide.
    if (!m_clip || m_clip->currentFrame() != dressingFrame)
        return;
    m_clip->child("directionHand")->hide();
    hideAndRewind(m_clip->child("tapArrow"));
}

void CakeDecoration::pressed(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    // The sticker test must come first, because a sticker category may have an item 6 too, which
    // is no eraser.
    if (category > layers)
        pressSticker(copy);
    else if (number == eraser)
        pressEraser(copy, category);
    else
        pressLayer(copy, category, number);
}

void CakeDecoration::pressLayer(const ClipPtr& item, int category, int number)
{
    sounds().playSound(m_screen, sfx::pick);
    item->raise();
    // Clears the handlers of an earlier drag before new ones are added. The other press methods do
    // the same.
    m_drag.close();
    m_drag.onMove([item](const TouchEvent& touch) { item->setPosition(item->parent()->fromStage(touch.position)); });
    m_drag.onRelease([this, item, category, number](const TouchEvent& touch) {
        m_drag.close();
        // Wherever it is let go, the item returns to its place in the panel and counts as chosen.
        item->setPosition(m_stacks->stack(category, number).home);
        choose(category, number);
        // A tap, or a drag back onto the item itself, chooses it once more.
        if (item->hitTestBox(touch.position)) {
            sounds().playSound(m_screen, sfx::pick);
            hideAndRewind(m_clip->child("tapArrow"));
            choose(category, number);
        }
    });
}

// Undoes the category's earlier choice by resetting every item, then marks the new one. Going from
// item 2 to item 3 shows copy 2 again, hides copy 3 and puts the sign of 3 in its place.
void CakeDecoration::choose(int category, int number)
{
    if (const ClipPtr layer = m_cake->find(layerName(category))) {
        layer->show();
        layer->gotoAndStop(number);
    }
    for (int item = 1; item <= m_stacks->stackCount(category); ++item) {
        if (const ClipPtr copy = m_clip->find("shape" + std::to_string(category) + "_" + std::to_string(item) + "_1"))
            copy->show();
        if (const ClipPtr sign = m_stacks->stack(category, item).sign) {
            Utilities::scalingHeight(sign, categories[std::size_t(category - 1)].copyHeight);
            sign->hide();
        }
    }
    const StackedCopies::Stack& chosen = m_stacks->stack(category, number);
    if (!chosen.copies.empty())
        chosen.copies.front()->hide();
    if (const ClipPtr mark = chosen.sign) {
        mark->setPosition(chosen.home);
        mark->gotoAndStop(m_cakeNumber);
        mark->show();
        mark->raise();
        // The sign covers the place of the chosen item, so pressing there only plays the refusal
        // sound.
        m_screen.onPress(mark, [this] { sounds().playSound(m_screen, sfx::wrong); });
    }
}

void CakeDecoration::pressEraser(const ClipPtr& eraser, int category)
{
    eraser->gotoAndStop(2);
    // The panel is reset at the press, with each item back and each sign hidden, but the cake's
    // layer goes only if the release is over the eraser.
    for (int item = 1; item <= m_stacks->stackCount(category); ++item) {
        const StackedCopies::Stack& stack = m_stacks->stack(category, item);
        if (!stack.copies.empty())
            stack.copies.front()->show();
        if (stack.sign)
            stack.sign->hide();
    }
    m_drag.close();
    m_drag.onRelease([this, eraser, category](const TouchEvent& touch) {
        m_drag.close();
        if (!eraser->hitTestBox(touch.position))
            return;
        if (const ClipPtr layer = m_cake->find(layerName(category))) {
            layer->hide();
            layer->gotoAndStop(layer->totalFrames() - 1);
        }
        sounds().playSound(m_screen, sfx::pick);
        eraser->gotoAndStop(1);
    });
}

void CakeDecoration::pressSticker(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    // Read before take() below, which moves the copy out of its stack. The bin opens only for
    // copies that were already out.
    const bool placed = !m_stacks->inStack(copy);
    stopHints();
    sounds().playSound(m_screen, sfx::pick);
    if (placed)
        m_dustbin->open();
    copy->raise();
    if (!onCake(copy) && !(category == pairedCategory && onDropZone(copy))) {
        if (const ClipPtr sign = m_stacks->stack(category, number).sign)
            sign->hide();
        m_stacks->take(copy);
    }
    m_drag.close();
    m_drag.drag(copy, [this, copy] { dropSticker(copy); });
}

void CakeDecoration::dropSticker(const ClipPtr& copy)
{
    // Also a bin that has only begun to open goes away.
    m_dustbin->close();
    // The bin is asked before the cake, so a copy that touches both is thrown away.
    if (m_dustbin->catches(*copy)) {
        goBack(copy);
    } else if (onCake(copy)) {
        sounds().playSound(m_screen, sfx::stick);
        // A copy let go on the cake stays where it was dropped.
        m_stacks->refresh(copy);
    } else {
        goBack(copy);
    }
}

void CakeDecoration::goBack(const ClipPtr& copy)
{
    sounds().playSound(m_screen, sfx::back);
    m_stacks->putBack(copy);
    // Puts the copy one copy height below the screen's bottom edge, in its parent's coordinates:
    // with a screen of 768 and a copy of 80, at stage y 848.
    copy->setY(copy->parent()->fromStage({0, Global::height() + copy->height()}).y);
    m_stacks->refresh(copy);
}

bool CakeDecoration::onCake(const ClipPtr& copy) const
{
    // A copy is tested by its "hittingarea" part rather than its whole outline, and one without
    // that part never counts as on the cake.
    const ClipPtr spot = copy->find("hittingarea");
    return spot && m_zones > 0 && spot->hitTestObject(*m_cake);
}

bool CakeDecoration::onDropZone(const ClipPtr& copy) const
{
    const ClipPtr spot = copy->find("hittingarea");
    return spot && m_dropZone && spot->hitTestObject(*m_dropZone);
}

// Copies that are out of their stacks but touch neither the cake nor the drop zone are left out,
// so pose() doesn't move them.
std::vector<ClipPtr> CakeDecoration::keptStickers() const
{
    std::vector<ClipPtr> kept;
    for (int category = layers + 1; category <= int(categories.size()); ++category)
        for (const ClipPtr& copy : m_stacks->placed(category))
            if (onCake(copy) || onDropZone(copy))
                kept.push_back(copy);
    return kept;
}

} // namespace pipkinvale::decoration
