/*
 * Runs a decorating game whose details come from a PaletteRules value. A palette of category
 * buttons slides in from the right, and an OptionPicker opens the panel of the chosen category.
 * What happens next depends on the category's kind: a tap sets a slot in the scene, a slot item is
 * dragged onto a slot, and a sticker is drawn from a pool, dropped on the background and may be
 * moved again later. These drags share one busy flag, set at the lift and cleared once the copy
 * has settled or finished falling. The layout comes first, because the pools, the picker and the
 * hints use the clips it finds.
 */
#include "GamesAS/decoration/PaletteGame.h"

#include "GamesAS/decoration/Bin.h"
#include "GamesAS/decoration/Sounds.h"
#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pipkinvale::decoration {
namespace {

constexpr const char* selectionSound = "SWFandMusic/Decoration Games/Music/selection button.mp3";
constexpr const char* placingSound = "SWFandMusic/Decoration Games/Music/subselectionPlacing.mp3";

constexpr double slotCopyHeight = 0.1;
constexpr double hintHeight = 0.1;
constexpr Duration slideTime = 500ms;
constexpr Duration fallTime = 500ms;
/// The lid is open on this frame, and closes from the next but one.
/// The drag copy of a slot item is held this far to the left of and above the finger.
constexpr Point slotGrip{90, 90};

/// The number after the last "_" of a name, or after its first letter when it has none.
int numberIn(const std::string& name)
{
    // "o3_5" gives 5 and "o6" gives 6. Text after the digits is ignored, and a name without a
    // digit in that place gives 0, which callers take as no number.
    const auto cut = name.rfind('_');
    const std::string digits = cut == std::string::npos ? name.substr(1) : name.substr(cut + 1);
    return digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front())) ? 0 : std::stoi(digits);
}

std::string stickerName(int group, int item)
{
    // The entry in a panel has this name, as in "o3_5"; its copies on the screen add their own
    // number, as in "o3_5_2".
    return "o" + std::to_string(group) + "_" + std::to_string(item);
}

// Given to the pool as its way to mark an entry: an empty one is darkened and slightly faded, and
// the same call with false restores it.
void showEmpty(Node& item, bool empty)
{
    item.setTint(Color::rgb(0x000000), empty ? 0.5 : 0);
    item.setAlpha(empty ? 0.95 : 1);
}

} // namespace

PaletteGame::PaletteGame(Stage& stage, PaletteRules rules)
    : GameModule(stage), m_rules(std::move(rules)),
      m_pool([this](const ClipPtr& copy, const ClipPtr& entry, Point finger) { takeSticker(copy, entry, finger); },
             showEmpty)
{
}

// The scene is placed only after layOut has scaled the palette and the panels, since their widths
// are handed to the rule.
void PaletteGame::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    layOut();
    fillPools();
    if (m_rules.asksForBanner)
        AdsHandler::check_n_showBannerAd_forTop();
    if (m_scene && m_rules.placeScene)
        m_rules.placeScene(m_scene, m_palette->width(), m_panels->width());
    if (const ClipPtr bin = m_clip->find("dustbin1"))
        bringBin(m_dustbin, m_game, bin);
    sounds().playBG(m_game, musicOf(*clip));

    // layOut left the background hidden, so it is first seen on the scene picked here, one of the
    // frames from 1 to the number of scenes.
    const ClipPtr background = m_clip->child("bg");
    background->gotoAndStop(dice().range(1, m_rules.scenes));
    background->show();
    m_game.after(m_rules.cameraDelay, [this] { bringCamera(); });
    bringPalette();
}

void PaletteGame::removeAllStuff()
{
    sounds().stopAllSounds();
    // Closing the game's scope comes before the panels and the scene are hidden, so that nothing
    // it runs is still at work on them.
    m_game.close();
    for (auto& [category, panel] : m_subPanels)
        panel.clip->hide();
    if (m_scene)
        m_scene->hide();
}

void PaletteGame::layOut()
{
    const ClipPtr background = m_clip->child("bg");
    Utilities::fillScreen(background);
    background->hide();

    m_palette = m_clip->child("objContainer");
    // Height without the clip's scale: 300 at a scale of 0.5 is 600. The scroll areas lie inside
    // the containers and are measured in these units, so they do not depend on the size on screen.
    m_paletteAuthoredHeight = m_palette->height() / m_palette->scaleY();
    Utilities::scalingHeight(m_palette, m_rules.paletteHeight);
    m_palette->hide();
    m_panels = m_clip->child("shpContainer");
    m_panelsAuthoredHeight = m_panels->height() / m_panels->scaleY();
    Utilities::scalingHeight(m_panels, m_rules.panelsHeight);
    m_panels->hide();
    // A category's panel is called "o" and its number. Names with "_", such as "o3_5", belong to
    // items and are left out. The position and width are kept because scrollAreaOf builds the
    // visible window from them.
    for (const ClipPtr& panel : m_panels->clips("o"))
        if (const int category = numberIn(panel->name()); category > 0 && panel->name().find('_') == std::string::npos)
            m_subPanels[category] = {panel, category, panel->position(), panel->width()};

    m_scene = m_clip->find("mainObj");
    if (m_scene) {
        m_scene->show();
        for (const ClipPtr& slot : m_scene->clips("target"))
            slot->gotoAndStop(1);
    }

    for (const char* name : {"tapHand", "dragHand"}) {
        // A game may come without either hand, so both are optional here.
        const ClipPtr hand = m_clip->find(name);
        if (!hand)
            continue;
        Utilities::scalingHeight(hand, hintHeight);
        hand->setIgnoresPointer(true);
        hideAndRewind(hand);
    }
}

// Pairs each entry in a panel with its copies on the screen. The loops run over the numbers that
// the rules allow, and any name not found is skipped, so groups may have fewer items or copies
// than the limits.
void PaletteGame::fillPools()
{
    for (int group = 1; group <= m_rules.stickerGroups; ++group) {
        const auto panel = m_subPanels.find(group);
        for (int item = 1; item <= m_rules.itemsInGroup; ++item) {
            const ClipPtr entry =
                panel == m_subPanels.end() ? nullptr : panel->second.clip->find(stickerName(group, item));
            std::vector<ClipPtr> copies;
            for (int copy = 1; copy <= m_rules.copiesOfItem; ++copy)
                if (const ClipPtr found = m_clip->find(stickerName(group, item) + "_" + std::to_string(copy))) {
                    found->gotoAndStop(1);
                    // A group without a height keeps the size that the art gives it.
                    if (const double height = m_rules.stickerHeight(group); height > 0)
                        Utilities::scalingHeight(found, height);
                    // Every copy listens from the start, even while it waits in the pool;
                    // moveSticker ignores those that are not out.
                    m_game.onPress(found, [this, found] { moveSticker(found); });
                    copies.push_back(found);
                }
            // Copies without an entry could not be taken from a panel, so they are hidden instead
            // of pooled.
            if (entry)
                m_pool.addKind(m_game, entry, copies);
            else
                for (const ClipPtr& copy : copies)
                    copy->hide();
        }
    }
    // The copies that liftSlotCopy drags have names such as "o6_33". They wait hidden until an
    // item is pressed.
    for (const ClipPtr& copy : m_clip->clips("o6")) {
        Utilities::scalingHeight(copy, slotCopyHeight);
        copy->hide();
    }
}

void PaletteGame::bringPalette()
{
    const double width = Global::width(), height = Global::height();
    // Starts beyond the right edge: on a screen 1000 wide it slides from 1450 to 999.9. The scroll
    // and the first hint wait for the end of the slide, because the hint is placed where the
    // button stands at that moment.
    m_palette->setPosition({1.45 * width, height / 2});
    m_palette->show();
    m_game.tween(m_palette, slideTime).x(0.9999 * width).then([this] {
        addButtonScroll();
        if (m_rules.hints)
            showFirstHint();
    });
    m_panels->setPosition({1.4 * width, height / 2});
    m_panels->show();

    std::map<int, ClipPtr> panels;
    for (const auto& [category, panel] : m_subPanels)
        panels[category] = panel.clip;
    // The panels open to the left of the palette, at a distance measured in palette widths. On a
    // screen 1000 wide, with a palette of 200 and a stop of 1, that is x = 800.
    const auto reveal = std::make_shared<OptionPicker::Panels>(OptionPicker::Panels::Setup{
        .container = m_panels,
        .panels = panels,
        .openX = width - m_rules.panelsStop * m_palette->width(),
        .time = slideTime,
        .scrollArea = [this](int category, const Node&) { return scrollAreaOf(category); },
    });
    // Taps on items come back through onPick and are acted on only for the Tap kind. Slot items
    // and stickers start on a press instead, through showItems and the pool.
    m_picker.emplace(
        m_game, OptionPicker::Setup{
                    .buttons = buttons(),
                    .reveal = reveal,
                    .options = [this](int category) { return itemsOf(category); },
                    .pop = {.time = slideTime, .ease = Ease::QuadOut, .from = 0.1, .to = m_rules.itemScale},
                    // A second tap on the open category does nothing.
                    .takesTaps = [rule = m_rules.takesTaps](
                                     int button, int open) { return button != open && (!rule || rule(button, open)); },
                    .onOpen = [this](int category) { chooseCategory(category); },
                    .onShow = [this](int category) { showItems(category); },
                    .onPick =
                        [this](int category, int item) {
                            if (!m_busy && kindOf(category) == ItemKind::Tap)
                                tapped(category, item);
                        },
                });
}

void PaletteGame::addButtonScroll()
{
    if (m_rules.column.empty())
        return;
    const ClipPtr column = m_palette->child(m_rules.column);
    // The column's place moves into the scroll area, and the column itself goes to the origin, so
    // the offset is not applied twice. The window's height is a share of the unscaled palette:
    // 0.47 of 600 is 282.
    m_columnPlace = column->position();
    const Rect area{m_columnPlace.x, m_columnPlace.y, std::floor(m_palette->width() / m_palette->scaleX()),
                    std::floor(m_rules.columnView * m_paletteAuthoredHeight)};
    column->setPosition({});
    Utilities::addScroll(m_game, {.content = column, .container = m_palette, .area = area, .axis = Axis::Vertical});
}

void PaletteGame::chooseCategory(int category)
{
    // Drops the press listeners that showItems gave the previous category's items. Without this, a
    // category opened again would answer each press twice.
    m_panel.close();
    if (m_rules.onChoose)
        m_rules.onChoose(category, m_palette);
    sounds().playSound(m_game, selectionSound);
    if (m_rules.onOpen)
        m_rules.onOpen(category, m_clip->child("bg"));
}

// No value means that the panel does not scroll, either because the category has no panel or
// because its rule says so.
std::optional<Rect> PaletteGame::scrollAreaOf(int category) const
{
    const auto panel = m_subPanels.find(category);
    // Categories count from 1 and the list from 0. A number outside the list makes at() throw.
    if (panel == m_subPanels.end() || !m_rules.categories.at(std::size_t(category - 1)).scrolls)
        return std::nullopt;
    // The width is either that of the whole container, without its scale, or the one the panel had
    // at layout.
    const double width =
        m_rules.panelViewAsWideAsContainer ? m_panels->width() / m_panels->scaleX() : panel->second.width;
    return Rect{panel->second.place.x, panel->second.place.y, width, m_rules.panelView * m_panelsAuthoredHeight};
}

std::vector<ClipPtr> PaletteGame::itemsOf(int category) const
{
    const auto panel = m_subPanels.find(category);
    if (panel == m_subPanels.end())
        return {};
    std::vector<ClipPtr> items = panel->second.clip->clips();
    // A panel also holds parts that are not items; items are told by the "_" in their names.
    std::erase_if(items, [](const ClipPtr& item) { return item->name().find('_') == std::string::npos; });
    return items;
}

ItemKind PaletteGame::kindOf(int category) const
{
    return m_rules.categories.at(std::size_t(category - 1)).kind;
}

void PaletteGame::showItems(int category)
{
    const auto panel = m_subPanels.find(category);
    if (panel == m_subPanels.end())
        return;
    for (const ClipPtr& item : itemsOf(category))
        item->gotoAndStop(1);
    // Only slot items get their listener here. It goes into the panel's scope, which the next
    // choice of a category closes.
    if (kindOf(category) == ItemKind::Slot)
        for (const ClipPtr& item : itemsOf(category))
            m_panel.onPress(item, [this, item, number = numberIn(item->name())](const TouchEvent& touch) {
                if (!m_busy)
                    liftSlotCopy(item, number, touch.position);
            });
    if (m_rules.hints)
        hintItems(panel->second);
}

// The pool keeps its own listeners, so it has to be paused along with the flag. Each way out of a
// drag must end in a call with false, or no further item could be picked up.
void PaletteGame::setBusy(bool busy)
{
    m_busy = busy;
    m_pool.setPaused(busy);
}

std::vector<ClipPtr> PaletteGame::buttons() const
{
    std::vector<ClipPtr> buttons = (m_rules.column.empty() ? m_palette : m_palette->child(m_rules.column))->clips("o");
    // Category n is the button "o" and n, wherever it stands among its siblings.
    std::ranges::sort(buttons, {}, [](const ClipPtr& button) { return numberIn(button->name()); });
    return buttons;
}

void PaletteGame::tapped(int category, int item)
{
    play(m_pickSound, sfx::pick);
    // A rule for taps replaces the standard effect entirely. Otherwise item 3 of category 2 turns
    // the scene's "o2target" to frame 3, and a scene without that slot is left as it is.
    if (m_rules.onTapItem) {
        m_rules.onTapItem(category, item, m_scene);
        return;
    }
    if (const ClipPtr slot = m_scene->find("o" + std::to_string(category) + "target"))
        slot->gotoAndStop(item);
}

void PaletteGame::liftSlotCopy(const ClipPtr& item, int number, Point finger)
{
    // The copy's name repeats the item's number: item 3 is dragged as "o6_33". Without such a copy
    // the press does nothing and the game does not become busy.
    const ClipPtr copy = m_clip->find("o6_" + std::to_string(number) + std::to_string(number));
    if (!copy)
        return;
    play(m_pickSound, sfx::pick);
    item->hide();
    copy->raise();
    // A finger at (500, 400) puts the copy at (410, 310), where it is not covered by the hand.
    Utilities::placeOnStage(copy, finger - slotGrip);
    copy->show();
    setBusy(true);
    m_drag.drag(copy, [this, item, copy, number] { dropSlotCopy(item, copy, number); });
}

void PaletteGame::dropSlotCopy(const ClipPtr& item, const ClipPtr& copy, int number)
{
    // The first slot that the copy touches takes the item. The copy is only a carrier: it is
    // hidden, and the slot shows the item by its own frame.
    for (const ClipPtr& slot : m_scene->clips("o6target"))
        if (copy->hitTestObject(*slot)) {
            play(m_placingSound, placingSound);
            copy->hide();
            item->show();
            slot->gotoAndStop(number);
            setBusy(false);
            return;
        }
    // The item returns to the panel only after the fall, so it is not seen in two places at once.
    fallBack(copy, 1.5, [this, item, copy] {
        copy->hide();
        item->show();
        setBusy(false);
    });
}

void PaletteGame::takeSticker(const ClipPtr& copy, const ClipPtr& entry, Point finger)
{
    play(m_pickSound, sfx::pick);
    entry->hide();
    Utilities::placeOnStage(copy, finger - m_rules.stickerGrip);
    if (m_rules.onTake) {
        const std::string& name = copy->name();
        // For "o3_5_2" the group is 3 and the item 5, since the reading stops at the second "_".
        m_rules.onTake(copy, groupOf(*copy), std::atoi(name.c_str() + name.find('_') + 1));
    }
    setBusy(true);
    // The time of the press travels with the drag, so that the drop can tell a tap from a real
    // drag.
    m_drag.drag(copy, [this, copy, entry, pressedAt = now()] { dropSticker(copy, entry, pressedAt); });
}

void PaletteGame::dropSticker(const ClipPtr& copy, const ClipPtr& entry, Duration pressedAt)
{
    entry->show();
    // Let go too soon, the copy goes straight back to the pool, with neither a fall nor a sound.
    if (now() - pressedAt < m_rules.shortPress) {
        m_pool.giveBack(copy);
        setBusy(false);
        return;
    }
    const ClipPtr background = m_clip->child("bg");
    // The rule replaces only the test against the background. The copy must still be clear of the
    // palette and the panels and have its position on the screen.
    const bool over =
        m_rules.stays ? m_rules.stays(*copy, groupOf(*copy), background) : copy->hitTestObject(*background);
    const bool onScene = over && !isOverPanels(*copy) && isOnScreen(*copy);
    if (!onScene) {
        // The game stays busy during the fall, so the falling copy cannot be caught, and the copy
        // is back in the pool before the next one may be taken.
        fallBack(copy, m_rules.fallDepth, [this, copy] {
            m_pool.giveBack(copy);
            setBusy(false);
        });
        return;
    }
    play(m_placingSound, placingSound);
    setBusy(false);
}

void PaletteGame::moveSticker(const ClipPtr& copy)
{
    // Ignores a press during another drag or fall, and one on a copy that is still in the pool.
    if (m_busy || !m_pool.isOut(copy))
        return;
    setBusy(true);
    copy->raise();
    if (m_dustbin)
        m_dustbin->open();
    m_drag.drag(copy, [this, copy] { dropMovedSticker(copy); });
}

void PaletteGame::dropMovedSticker(const ClipPtr& copy)
{
    if (m_dustbin)
        m_dustbin->close();
    const Point at = copy->toStage({});
    // Without a rule of its own, a game keeps the copy wherever it is clear of the panels and its
    // position is right of the left edge and between the top and the bottom.
    const bool stays = m_rules.staysMoved ? m_rules.staysMoved(*copy, groupOf(*copy), m_clip->child("bg"))
                                          : !isOverPanels(*copy) && at.x > 0 && at.y <= Global::height() && at.y > 0;
    // The bin is asked before the position is judged, so a copy dropped into it goes back at once,
    // even from a place where it could have stayed.
    if (m_dustbin && m_dustbin->catches(*copy)) {
        sounds().playSound(m_game, sfx::back);
        m_pool.giveBack(copy);
    } else if (!stays) {
        fallBack(copy, m_rules.fallDepth, [this, copy] {
            m_pool.giveBack(copy);
            setBusy(false);
        });
        // Leaves before the release below, because the end of the fall clears the busy flag.
        return;
    }
    setBusy(false);
}

void PaletteGame::fallBack(const ClipPtr& copy, double depth, Action then)
{
    // The depth is in screen heights and is turned into the parent's units: 1.5 on a screen 600
    // high is stage y 900, well below the edge. The copy drops straight down, and the caller's
    // action runs after the landing sound has been started.
    const double below = copy->parent()->fromStage({0, depth * Global::height()}).y;
    m_game.tween(copy, fallTime).y(below).then([this, then = std::move(then)] {
        if (!m_rules.fallSound.empty())
            play(m_fallSound, m_rules.fallSound);
        then();
    });
}

bool PaletteGame::isOnScreen(const Node& copy) const
{
    const Point at = copy.toStage({});
    // Tests the copy's own origin and not its outline, so a sticker may hang partly over an edge.
    // The right side is left out; that is where the palette and the panels stand.
    return at.x >= 0 && at.y >= 0 && at.y < Global::height();
}

int PaletteGame::groupOf(const Node& copy) const
{
    // Reads the digits after the first letter: "o10_4_1" gives 10.
    return std::atoi(copy.name().c_str() + 1);
}

bool PaletteGame::isOverPanels(const Node& copy) const
{
    return copy.hitTestObject(*m_palette) || copy.hitTestObject(*m_panels);
}

void PaletteGame::showFirstHint()
{
    const ClipPtr column = m_rules.column.empty() ? m_palette : m_palette->child(m_rules.column);
    const ClipPtr button = column->find(m_rules.firstHintButton);
    // The slide takes time, and a hint on an item may already have been given meanwhile; the
    // button then needs none.
    if (!button || m_tapHintGiven)
        return;
    const ClipPtr hand = m_clip->child("tapHand");
    Utilities::placeOnStage(hand, button->toStage({}));
    hand->raise();
    showAndPlay(hand);
    m_hints.onPress(stage().handle(), [this] { stopHints(); });
}

// Gives each sort of hint once in a game. Tap items get a hand standing on item_4; the other kinds
// share a hand that glides from the item to the scene. The flags are set as the category opens,
// not when the child follows the hint.
void PaletteGame::hintItems(Panel& panel)
{
    const ItemKind kind = kindOf(panel.category);
    if (kind == ItemKind::Tap && m_rules.tapHints && !std::exchange(m_tapHintGiven, true)) {
        const ClipPtr item = panel.clip->find("item_4");
        if (!item)
            return;
        // Must come before the new listener is added, because it closes the scope that holds the
        // hints.
        stopHints();
        const ClipPtr hand = m_clip->child("tapHand");
        Utilities::placeOnStage(hand, item->toStage({}));
        hand->raise();
        showAndPlay(hand);
        m_hints.onPress(stage().handle(), [this] { stopHints(); });
    } else if (kind != ItemKind::Tap && !std::exchange(m_dragHintGiven, true)) {
        const ClipPtr item = panel.clip->find("o" + std::to_string(panel.category) + m_rules.dragHintItem);
        if (!item)
            return;
        stopHints();
        const ClipPtr hand = m_clip->child("dragHand");
        hand->raise();
        glideHand(m_hints, hand, item->toStage({}), m_scene->toStage({}), 1s);
        m_hints.onPress(m_clip, [this] { stopHints(); });
    }
}

void PaletteGame::stopHints()
{
    // Closing the scope ends the listeners and any gliding hand, so the hands can then be hidden
    // for good until the next hint.
    m_hints.close();
    if (const ClipPtr hand = m_clip->find("tapHand"))
        hideAndRewind(hand);
    if (const ClipPtr hand = m_clip->find("dragHand"))
        hand->hide();
}

void PaletteGame::bringCamera()
{
    const ClipPtr camera = m_clip->find("savebtn");
    if (!camera)
        return;
    Utilities::scalingHeight(camera, 0.1);
    camera->raise();
    m_rules.placeCamera(camera);
    // Looked up when asked for. The hands are fetched with find, so an entry is null in a game
    // that lacks them.
    const auto controls = [this]() -> std::vector<NodePtr> {
        return {m_palette, m_panels, m_clip->find("tapHand"), m_clip->find("dragHand")};
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .asksFirst = true,
                                         .controls = controls,
                                         .background = Color::rgb(0x000000),
                                         .banner = m_rules.banner,
                                         .okSound = sfx::pick,
                                         .onStart = [this] { stopHints(); }});
    m_photo->armCamera(m_game, camera);
}

// The guard remembers the last sound started through it. While that one is still playing, a new
// request is dropped, so quick taps do not pile up the same sound.
void PaletteGame::play(SoundId& guard, const std::string& path)
{
    // A sound that was stopped, such as by the app going into the background, no longer holds its guard.
    if (!sounds().isPlaying(guard))
        guard = sounds().playSound(m_game, path);
}

} // namespace pipkinvale::decoration
