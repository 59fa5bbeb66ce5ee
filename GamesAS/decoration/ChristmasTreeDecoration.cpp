/*
 * Runs the tree game: setHome() leads to the row of trees, a tap there to decorate(), and the back
 * button to the row again. Presses on lights go to m_lights, and other copies are carried by
 * lift() and drop(). The two share m_origin, which tells drop() whether the copy's size was
 * already changed when it was lifted. m_lights is built from m_stacks, so it is made after the
 * stacks and cleared before them.
 */
#include "GamesAS/decoration/ChristmasTreeDecoration.h"

#include "GamesAS/decoration/Choosing.h"
#include "GamesAS/decoration/Sounds.h"
#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

constexpr const char* promptSound = "SWFandMusic/Decoration Games/Music/selectyourxmastree Quorin.mp3";

/// Copy heights of the star, the balls, the candy, the lights and the gifts.
const std::vector<StackedCopies::Category> categories{
    {.copyHeight = 0.13}, {.copyHeight = 0.15},
    {.copyHeight = 0.15}, {.copyHeight = 0.07, .tapOnly = true, .oneColumn = true},
    {.copyHeight = 0.15},
};

/// Balls and gifts are carried, and hang on the tree, at this share of their size in the panel.
constexpr double smallOnTree = 0.8;
/// The star on the top of the tree.
constexpr double starOnTop = 1.4;
constexpr double treeHeight = 0.78;
// The tree bounces from 0.78 of the screen's height to 0.78 * 1.05 = 0.819.
constexpr double treeGrowth = 1.05;
constexpr double hintHeight = 0.12;
/// The content clip's frame of the decoration screen.
constexpr int decorationFrame = 2;
/// The stack that the drag hint starts from, and the light button that the tap hint shows.
constexpr int hintedStack = 3;
constexpr int hintedLight = 2;

} // namespace

// Only the choice row is set up here. The stacks, lights and camera wait until a tree is tapped.
void ChristmasTreeDecoration::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    sounds().playBG(m_game, musicOf(*clip));
    showTreeChoice();
}

void ChristmasTreeDecoration::removeAllStuff()
{
    sounds().stopAllSounds();
    m_game.close();
}

void ChristmasTreeDecoration::showTreeChoice()
{
    AdsHandler::hideBannerAd_forTop();
    stopHints();
    // Cleared in the reverse of the order in which decorate() fills them, and before the scope
    // they were built on closes.
    m_photo.reset();
    m_lights.reset();
    m_stacks.reset();
    m_screen.close();
    m_clip->gotoAndStop(1);
    if (Global::isEnglish())
        sounds().playSound(m_screen, promptSound);

    showChoiceRow(m_screen, m_clip, 0.8, [this](const std::string& name) {
        // On a screen of 1024 by 768 the spot is (310, 443).
        const double height = Global::height();
        decorate(name, {std::floor(Global::width() / 3.3), std::floor(height / 2 + height / 13)});
    });
}

void ChristmasTreeDecoration::decorate(const std::string& treeName, Point spot)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_screen.close();
    m_tree = showDressing(m_clip, decorationFrame, treeName);
    m_tree->gotoAndStop(2);
    Utilities::layOut(m_tree, treeHeight, spot);
    m_screen.tween(m_tree, 500ms).scaleTo(treeGrowth * m_tree->scaleX()).ease(Ease::BounceOut);
    // Kept for onLeaves(), which hands the count on with the tree.
    m_leafZones = int(m_tree->clips("leaves").size());

    for (const char* name : {"directionHand", "tapArrow"})
        if (const ClipPtr hint = m_clip->find(name)) {
            Utilities::scalingHeight(hint, hintHeight);
            hint->setIgnoresPointer(true);
            hideAndRewind(hint);
        }

    m_stacks.emplace(m_screen, StackedCopies::Setup{
                                   .screen = m_clip,
                                   .categories = categories,
                                   .panelStop = [](double, const Node& bar,
                                                   const Node&) { return Global::width() - 1.82 * bar.width(); },
                                   .marksOnArrival = true,
                                   .onTap = [this](int) { stopHints(); },
                                   .onShow = [this](int category) { categoryShown(category); },
                                   .onPress = [this](const ClipPtr& copy) { pressed(copy); },
                               });
    m_lights.emplace(m_screen, *m_stacks, Lights, m_tree->find("lights"), nullptr, [this] {
        if (const ClipPtr arrow = m_clip->find("tapArrow"))
            hideAndRewind(arrow);
    });
    // Runs after the stacks exist, because the camera's handlers read m_stacks.
    bringCamera();
    bringOwnBackButton(m_screen, "btnhome2", "btnhome2", [this] { showTreeChoice(); });
    keepControlsOnTop();
}

void ChristmasTreeDecoration::bringCamera()
{
    const ClipPtr camera = m_clip->find("savebtn");
    // Without a "savebtn" the game runs on with no photographs, and m_photo stays empty.
    if (!camera)
        return;
    camera->gotoAndStop(1);
    Utilities::layOut(camera, 0.1, Global::at(0.01, 0.97));
    // The clips are looked up when the list is asked for, not now, and an entry may be null.
    const auto controls = [this]() -> std::vector<NodePtr> {
        return {m_clip->find("btnhome2"), m_stacks->panel(), m_clip->find("directionHand"), m_clip->find("tapArrow")};
    };
    m_photo.emplace(m_screen, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                           .controls = controls,
                                           .background = Color::rgb(0x000000),
                                           .banner = PhotoOptions::Banner::HiddenUntilSaved,
                                           .notice = {.when = SavedNotice::When::Captured},
                                           .onStart = [this] { stopHints(); },
                                           .onEnd =
                                               [this](bool granted) {
                                                   if (granted)
                                                       m_stacks->wakeButtons();
                                               }});
    m_photo->armCamera(m_screen, camera);
}

void ChristmasTreeDecoration::categoryShown(int category)
{
    const int stacks = m_stacks->stackCount(category);
    // Lights are tapped and the rest are dragged, so each kind has its own hint. A hint waits for
    // a category with enough stacks to hold the item it points at.
    if (category == Lights) {
        m_lights->showInUse();
        if (m_handTap && stacks >= hintedLight)
            startTapHint();
    } else if (m_handDown && stacks >= hintedStack) {
        startDragHint();
    }
    // Opening a panel may have put items above the camera and the hints.
    keepControlsOnTop();
}

void ChristmasTreeDecoration::pressed(const ClipPtr& copy)
{
    if (m_stacks->whereFrom(*copy).first == Lights)
        m_lights->press(copy);
    else
        lift(copy);
}

// Sizes follow the origin. A ball of panel scale 0.5 shrinks to 0.4 when taken from the panel, and
// one lifted off the leaves grows from 0.4 back to 0.5. A star from the tree's top shrinks from
// 0.7 to 0.5.
void ChristmasTreeDecoration::lift(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    const double scale = m_stacks->stack(category, number).scale;
    // Must be read before take(), after which the copy is no longer in its stack.
    const bool fromPanel = m_stacks->inStack(copy);
    const bool hangsSmall = category == Balls || category == Gifts;

    stopHints();
    sounds().playSound(m_screen, sfx::pick);
    copy->raise();
    keepControlsOnTop();
    if (fromPanel) {
        m_origin = Origin::Panel;
        m_stacks->take(copy);
        if (hangsSmall)
            m_screen.tween(copy, 200ms).scaleTo(smallOnTree * scale).ease(Ease::QuintOut);
    } else if (category == Star && onStarArea(*copy)) {
        m_origin = Origin::StarArea;
        m_screen.tween(copy, 300ms).scaleTo(scale).ease(Ease::BounceOut);
    } else {
        m_origin = Origin::Leaves;
        if (hangsSmall)
            m_screen.tween(copy, 200ms).scaleTo(scale).ease(Ease::QuintOut);
    }
    m_carried = copy;
    m_drag.close();
    m_drag.drag(copy, [this, copy] { drop(copy); });
}

void ChristmasTreeDecoration::drop(const ClipPtr& copy)
{
    m_carried.reset();
    const auto [category, number] = m_stacks->whereFrom(*copy);
    const double scale = m_stacks->stack(category, number).scale;
    const bool hangsSmall = category == Balls || category == Gifts;
    // Asked before the leaves, so a star that touches both snaps to the top.
    if (category == Star && onStarArea(*copy)) {
        sounds().playSound(m_screen, sfx::stick);
        // The top holds one star. The others found there go home, and the dropped copy is skipped
        // because it lies on the area itself.
        for (const ClipPtr& star : m_stacks->placed(Star))
            if (star != copy && onStarArea(*star))
                sendStarHome(star);
        const ClipPtr area = m_tree->child("stararea");
        // The area and the copy may have different parents, so the point goes through stage
        // coordinates.
        copy->setPosition(copy->parent()->fromStage(area->toStage({})));
        m_screen.tween(copy, 300ms).scaleTo(starOnTop * scale).ease(Ease::BounceOut);
        m_stacks->refresh(copy);
    } else if (onLeaves(copy)) {
        sounds().playSound(m_screen, sfx::stick);
        // A ball or gift from the panel was already made small by lift(), so only one picked off
        // the leaves needs shrinking again.
        if (hangsSmall && m_origin == Origin::Leaves)
            m_screen.tween(copy, 200ms).scaleTo(smallOnTree * scale).ease(Ease::QuintOut);
        m_stacks->refresh(copy);
    } else {
        sounds().playSound(m_screen, sfx::back);
        // The reverse case: a copy from the leaves regained its full size when lifted, and one
        // from the panel must regain it now.
        if (hangsSmall && m_origin == Origin::Panel)
            m_screen.tween(copy, 200ms).scaleTo(scale).ease(Ease::QuintOut);
        m_stacks->fall(copy);
    }
    keepControlsOnTop();
}

void ChristmasTreeDecoration::sendStarHome(const ClipPtr& star)
{
    const auto [category, number] = m_stacks->whereFrom(*star);
    const StackedCopies::Stack& stack = m_stacks->stack(category, number);
    // A star dropped a moment ago may still be growing, and that tween would overwrite the scale
    // set next.
    killTweens(*star);
    star->setScale(stack.scale);
    star->setPosition(stack.home);
    star->hide();
    m_stacks->putBack(star);
    m_stacks->refresh(star);
}

bool ChristmasTreeDecoration::onLeaves(const ClipPtr& copy) const
{
    // Lights never count as hung, whatever they overlap.
    return m_stacks->whereFrom(*copy).first != Lights && onZones(copy, m_tree, m_leafZones);
}

bool ChristmasTreeDecoration::onStarArea(const Node& copy) const
{
    // A tree without a "stararea" takes no star at the top, and the star is then tested against
    // the leaves.
    const ClipPtr area = m_tree->find("stararea");
    return area && copy.hitTestObject(*area);
}

void ChristmasTreeDecoration::startDragHint()
{
    // The hint counts as given only if glideHint() reports that it ran. Otherwise the next
    // suitable category tries again.
    if (const ClipPtr hand = m_clip->find("directionHand"))
        m_handDown = !m_stacks->glideHint(m_hint, hand, hintedStack, *m_tree);
}

void ChristmasTreeDecoration::startTapHint()
{
    const ClipPtr arrow = m_clip->find("tapArrow");
    // Lights is 4, so this is "shape4_2_1", the first copy of the second light.
    const ClipPtr light = m_clip->find("shape4_" + std::to_string(hintedLight) + "_1");
    if (!arrow || !light)
        return;
    // Cleared after both clips are found, so a failed attempt doesn't use up the hint.
    m_handTap = false;
    arrow->setPosition(light->position() + Point{0.25 * arrow->width(), arrow->height() / 2});
    arrow->raise();
    showAndPlay(arrow);
}

void ChristmasTreeDecoration::stopHints()
{
    m_hint.close();
    // Either clip may be absent, as when the tree row is shown, so each is looked up and tested.
    if (!m_clip)
        return;
    if (const ClipPtr hand = m_clip->find("directionHand"))
        hand->hide();
    if (const ClipPtr arrow = m_clip->find("tapArrow"))
        hideAndRewind(arrow);
}

void ChristmasTreeDecoration::keepControlsOnTop()
{
    // Each is raised above the one before, which leaves the arrow on top of the hand and the hand
    // on top of the camera.
    for (const char* name : {"savebtn", "directionHand", "tapArrow"})
        if (const ClipPtr control = m_clip->find(name))
            control->raise();
}

} // namespace pipkinvale::decoration
