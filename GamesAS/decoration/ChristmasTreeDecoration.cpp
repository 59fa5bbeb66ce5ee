#include "GamesAS/decoration/ChristmasTreeDecoration.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

constexpr const char* promptSound = "SWFandMusic/Decoration Games/Music/selectyourxmastree Quorin.mp3";
constexpr const char* pickSound = "CommonSounds/Sfx/Sfx pick.mp3";
constexpr const char* stickSound = "CommonSounds/Sfx/Sfx stick.mp3";
constexpr const char* missSound = "CommonSounds/Sfx/Sfx downnew.mp3";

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
constexpr double treeGrowth = 1.05;
constexpr double hintHeight = 0.12;
/// The stack that the drag hint starts from, and the light button that the tap hint shows.
constexpr int hintedStack = 3;
constexpr int hintedLight = 2;

} // namespace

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
    m_photo.reset();
    m_stacks.reset();
    m_screen.close();
    m_clip->gotoAndStop(1);
    if (Global::isEnglish())
        sounds().playSound(m_screen, promptSound);

    const ClipPtr background = m_clip->child("bgsel");
    m_clip->addAt(background, 0);
    Utilities::fillScreen(background);

    const ClipPtr row = m_clip->child("treecontainer");
    for (const ClipPtr& tree : row->clips("tree")) {
        tree->gotoAndStop(1);
        m_screen.onTap(tree, [this, name = tree->name()] {
            const double height = Global::height();
            decorate(name, {std::floor(Global::width() / 3.3), std::floor(height / 2 + height / 13)});
        });
    }
    Utilities::scalingHeight(row, 0.8);
    row->setPosition({});
    Utilities::addScroll(m_screen, {.content = row, .container = m_clip, .area = Global::screen()});

    const ClipPtr hand = m_clip->child("dragHand");
    Utilities::layOut(hand, hintHeight * 1.5, Global::at(0.5, 0.85));
    hand->setIgnoresPointer(true);
    hand->show();
    hand->raise();
    m_screen.onPress(row, [hand] { hideAndRewind(hand); });
}

void ChristmasTreeDecoration::decorate(const std::string& treeName, Point spot)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_screen.close();
    m_clip->gotoAndStop(2);

    const ClipPtr background = m_clip->child("bg");
    Utilities::fillScreen(background);
    background->gotoAndStop(dice().range(1, 2));

    for (const ClipPtr& tree : m_clip->clips("tree"))
        tree->setVisible(tree->name() == treeName);
    m_tree = m_clip->child(treeName);
    m_tree->gotoAndStop(2);
    Utilities::layOut(m_tree, treeHeight, spot);
    m_screen.tween(m_tree, 500ms).scaleTo(treeGrowth * m_tree->scaleX()).ease(Ease::BounceOut);
    m_lights = m_tree->find("lights");
    if (m_lights) {
        m_lights->gotoAndStop(m_lights->totalFrames() - 1);
        m_lights->hide();
    }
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
    bringCamera();
    bringOwnBackButton();
    keepControlsOnTop();
}

void ChristmasTreeDecoration::bringCamera()
{
    const ClipPtr camera = m_clip->find("savebtn");
    if (!camera)
        return;
    camera->gotoAndStop(1);
    Utilities::layOut(camera, 0.1, Global::at(0.01, 0.97));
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

void ChristmasTreeDecoration::bringOwnBackButton()
{
    const NodePtr shellButton = mainScript().homeButton();
    if (shellButton && shellButton->isVisible()) {
        shellButton->hide();
        m_screen.onClose([shellButton] { shellButton->show(); });
    }
    const ClipPtr button = Library::create("btnhome2");
    button->setName("btnhome2");
    Utilities::layOut(button, 0.12, Global::at(0, 0) + Point{0.02, 0.02} * Global::height());
    m_screen.attach(button, stage().handle());
    m_screen.onTap(button, [this] { showTreeChoice(); });
}

void ChristmasTreeDecoration::categoryShown(int category)
{
    const int stacks = m_stacks->stackCount(category);
    if (category == Lights) {
        showLightsInUse();
        if (m_handTap && stacks >= hintedLight)
            startTapHint();
    } else if (m_handDown && stacks >= hintedStack) {
        startDragHint();
    }
    keepControlsOnTop();
}

void ChristmasTreeDecoration::pressed(const ClipPtr& copy)
{
    const auto [category, stack] = m_stacks->whereFrom(*copy);
    if (category != Lights) {
        lift(copy);
        return;
    }
    m_drag.close();
    if (stack == m_stacks->stackCount(Lights)) {
        switchLightsOff(copy);
        return;
    }
    m_drag.onRelease([this, copy, stack](const TouchEvent& touch) {
        m_drag.close();
        if (copy->hitTestBox(touch.position))
            choosePattern(copy, stack);
    });
}

void ChristmasTreeDecoration::lift(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    const double scale = m_stacks->stack(category, number).scale;
    const std::vector<ClipPtr>& stack = m_stacks->stack(category, number).copies;
    const bool fromPanel = std::ranges::find(stack, copy) != stack.end();
    const bool hangsSmall = category == Balls || category == Gifts;

    stopHints();
    sounds().playSound(m_screen, pickSound);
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
    if (category == Star && onStarArea(*copy)) {
        sounds().playSound(m_screen, stickSound);
        for (int other = 1; other <= m_stacks->stackCount(Star); ++other)
            for (int k = 1;; ++k) {
                const ClipPtr star = m_clip->find("shape1_" + std::to_string(other) + "_" + std::to_string(k));
                if (!star)
                    break;
                if (star != copy && star->isVisible() && onStarArea(*star) &&
                    std::ranges::find(m_stacks->stack(Star, other).copies, star) ==
                        m_stacks->stack(Star, other).copies.end())
                    sendStarHome(star);
            }
        const ClipPtr area = m_tree->child("stararea");
        copy->setPosition(copy->parent()->fromStage(area->toStage({})));
        m_screen.tween(copy, 300ms).scaleTo(starOnTop * scale).ease(Ease::BounceOut);
        m_stacks->refresh(copy);
    } else if (onLeaves(copy)) {
        sounds().playSound(m_screen, stickSound);
        if (hangsSmall && m_origin == Origin::Leaves)
            m_screen.tween(copy, 200ms).scaleTo(smallOnTree * scale).ease(Ease::QuintOut);
        m_stacks->refresh(copy);
    } else {
        sounds().playSound(m_screen, missSound);
        if (hangsSmall && m_origin == Origin::Panel)
            m_screen.tween(copy, 200ms).scaleTo(scale).ease(Ease::QuintOut);
        m_stacks->putBack(copy);
        fall(copy);
    }
    keepControlsOnTop();
}

void ChristmasTreeDecoration::sendStarHome(const ClipPtr& star)
{
    const auto [category, number] = m_stacks->whereFrom(*star);
    const StackedCopies::Stack& stack = m_stacks->stack(category, number);
    killTweens(*star);
    star->setScale(stack.scale);
    star->setPosition(stack.home);
    star->hide();
    m_stacks->putBack(star);
    m_stacks->refresh(star);
}

void ChristmasTreeDecoration::fall(const ClipPtr& copy)
{
    const bool ofOpenCategory = m_stacks->whereFrom(*copy).first == m_stacks->openCategory();
    if (ofOpenCategory)
        m_stacks->lock(true);
    const double below = copy->parent()->fromStage({0, Global::height() + copy->height()}).y;
    m_screen.tween(copy, 300ms).y(below).ease(Ease::QuintOut).then([this, copy, ofOpenCategory] {
        copy->hide();
        if (!ofOpenCategory)
            return;
        m_stacks->lock(false);
        m_stacks->refresh(copy);
    });
}

void ChristmasTreeDecoration::showLightsInUse()
{
    if (!m_lights)
        return;
    const ClipPtr inUse = lightButton(m_lights->currentFrame());
    const ClipPtr sign = m_clip->find("shape4_" + std::to_string(m_lights->currentFrame()) + "_tint");
    if (!inUse || !sign)
        return;
    inUse->hide();
    Utilities::layOut(sign, categories[Lights - 1].copyHeight, inUse->position());
    sign->show();
}

void ChristmasTreeDecoration::choosePattern(const ClipPtr& button, int pattern)
{
    sounds().playSound(m_screen, pickSound);
    if (const ClipPtr arrow = m_clip->find("tapArrow"))
        hideAndRewind(arrow);
    if (!m_lights)
        return;
    m_lights->show();
    m_lights->gotoAndStop(pattern);
    for (int stack = 1; stack <= m_stacks->stackCount(Lights); ++stack) {
        if (const ClipPtr light = lightButton(stack))
            light->show();
        if (const ClipPtr sign = m_stacks->stack(Lights, stack).sign) {
            Utilities::scalingHeight(sign, categories[Lights - 1].copyHeight);
            sign->hide();
        }
    }
    button->hide();
    if (const ClipPtr sign = m_stacks->stack(Lights, pattern).sign) {
        sign->setPosition(button->position());
        sign->show();
    }
}

void ChristmasTreeDecoration::switchLightsOff(const ClipPtr& button)
{
    button->gotoAndStop(2);
    for (int stack = 1; stack <= m_stacks->stackCount(Lights); ++stack) {
        if (const ClipPtr light = lightButton(stack)) {
            light->show();
            light->raise();
        }
    }
    m_drag.onRelease([this, button](const TouchEvent&) {
        m_drag.close();
        if (m_lights) {
            m_lights->hide();
            m_lights->gotoAndStop(m_lights->totalFrames() - 1);
        }
        sounds().playSound(m_screen, pickSound);
        button->gotoAndStop(1);
    });
}

bool ChristmasTreeDecoration::onLeaves(const ClipPtr& copy) const
{
    if (m_stacks->whereFrom(*copy).first == Lights)
        return false;
    const ClipPtr spot = copy->find("hittingarea");
    if (!spot)
        return false;
    for (int zone = 1; zone <= m_leafZones; ++zone)
        if (const ClipPtr leaves = m_tree->find("leaves" + std::to_string(zone));
            leaves && spot->hitTestObject(*leaves))
            return true;
    return false;
}

bool ChristmasTreeDecoration::onStarArea(const Node& copy) const
{
    const ClipPtr area = m_tree->find("stararea");
    return area && copy.hitTestObject(*area);
}

ClipPtr ChristmasTreeDecoration::lightButton(int pattern) const
{
    return m_clip->find("shape4_" + std::to_string(pattern) + "_1");
}

void ChristmasTreeDecoration::startDragHint()
{
    const ClipPtr hand = m_clip->find("directionHand");
    const std::vector<ClipPtr>& stack = m_stacks->stack(m_stacks->openCategory(), hintedStack).copies;
    if (!hand || stack.empty())
        return;
    m_handDown = false;
    hand->raise();
    const Point from = stack.front()->toStage({}) + Point{0, hand->height() / 2};
    glideHand(m_hint, hand, from, m_tree->toStage({}), 2s).ease(Ease::Linear);
}

void ChristmasTreeDecoration::startTapHint()
{
    const ClipPtr arrow = m_clip->find("tapArrow");
    const ClipPtr light = lightButton(hintedLight);
    if (!arrow || !light)
        return;
    m_handTap = false;
    arrow->setPosition(light->position() + Point{0.25 * arrow->width(), arrow->height() / 2});
    arrow->raise();
    showAndPlay(arrow);
}

void ChristmasTreeDecoration::stopHints()
{
    m_hint.close();
    if (!m_clip)
        return;
    if (const ClipPtr hand = m_clip->find("directionHand"))
        hand->hide();
    if (const ClipPtr arrow = m_clip->find("tapArrow"))
        hideAndRewind(arrow);
}

void ChristmasTreeDecoration::keepControlsOnTop()
{
    for (const char* name : {"savebtn", "directionHand", "tapArrow"})
        if (const ClipPtr control = m_clip->find(name))
            control->raise();
}

} // namespace pipkinvale::decoration
