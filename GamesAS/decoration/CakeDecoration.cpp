#include "GamesAS/decoration/CakeDecoration.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <cmath>

namespace pipkinvale::decoration {
namespace {

constexpr const char* pickSound = "CommonSounds/Sfx/Sfx pick.mp3";
constexpr const char* stickSound = "CommonSounds/Sfx/Sfx stick.mp3";
constexpr const char* backSound = "CommonSounds/Sfx/Sfx downnew.mp3";
constexpr const char* wrongSound = "CommonSounds/Sfx/Sfx wrong.mp3";

/// Categories 1 to 3 change the cake's own layers, and 4 to 6 are stickers.
constexpr int layers = 3;
constexpr int eraser = 6;
constexpr int pairedCategory = 6;
const std::vector<StackedCopies::Category> categories{
    {.copyHeight = 0.08}, {.copyHeight = 0.10}, {.copyHeight = 0.07},
    {.copyHeight = 0.17}, {.copyHeight = 0.16}, {.copyHeight = 0.11},
};
constexpr double hintHeight = 0.12;
constexpr int binOpenFrame = 13;
constexpr int binCloseFrame = 15;

std::string layerName(int category)
{
    return "shape" + std::to_string(category) + "Copy";
}

/// One column, but for the last category, which has two.
Point homeOf(int category, int i, int count, const Rect& panel)
{
    const double height = panel.height;
    if (category != pairedCategory)
        return {panel.centre().x, double(2 * i + 1) * height / (2 * count)};
    const double rows = std::ceil(count / 2.0);
    const double y = height / (2 * rows) + std::floor(i / 2.0) * height / rows;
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
    sounds().stopAllSounds();
    m_game.close();
}

void CakeDecoration::showCakeChoice()
{
    AdsHandler::check_n_showBannerAd_forTop();
    stopHints();
    m_photo.reset();
    m_dustbin.reset();
    m_stacks.reset();
    m_screen.close();
    m_clip->gotoAndStop(1);

    const ClipPtr background = m_clip->child("bgsel");
    m_clip->addAt(background, 0);
    Utilities::fillScreen(background);
    const ClipPtr row = m_clip->child("treecontainer");
    for (const ClipPtr& cake : row->clips("tree")) {
        cake->gotoAndStop(1);
        m_screen.onTap(cake, [this, name = cake->name()] {
            AdsHandler::hideBannerAd_forTop();
            const double height = Global::height();
            decorate(name, {std::floor(Global::width() / 3.3), std::floor(height / 2 + height / 10)});
        });
    }
    Utilities::scalingHeight(row, 0.5);
    row->setPosition({});
    Utilities::addScroll(m_screen, {.content = row, .container = m_clip, .area = Global::screen()});

    const ClipPtr hand = m_clip->child("dragHand");
    Utilities::layOut(hand, 1.5 * hintHeight, Global::at(0.5, 0.85));
    hand->setIgnoresPointer(true);
    hand->show();
    hand->raise();
    m_screen.onPress(row, [hand] { hideAndRewind(hand); });
}

void CakeDecoration::decorate(const std::string& cakeName, Point spot)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_screen.close();
    m_clip->gotoAndStop(3);
    const ClipPtr background = m_clip->child("bg");
    Utilities::fillScreen(background);
    background->gotoAndStop(dice().range(1, 2));

    for (const ClipPtr& cake : m_clip->clips("tree"))
        cake->setVisible(cake->name() == cakeName);
    m_cake = m_clip->child(cakeName);
    m_cakeNumber = std::max(1, std::atoi(cakeName.substr(4).c_str()));
    Utilities::layOut(m_cake, 0.51, spot);
    m_screen.tween(m_cake, 500ms).scaleTo(1.05 * m_cake->scaleX()).ease(Ease::BounceOut);
    m_cake->gotoAndStop(2);
    m_centring = Global::width() / 2 - m_cake->x();
    // A cake may lack its second and third layers; their categories then change nothing.
    for (int category = 1; category <= layers; ++category)
        if (const ClipPtr layer = m_cake->find(layerName(category))) {
            layer->gotoAndStop(layer->totalFrames() - 1);
            layer->hide();
        }
    m_zones = 0;
    for (const ClipPtr& part : m_cake->clips())
        if (part->name().starts_with("leaves"))
            ++m_zones;

    for (const char* name : {"directionHand", "tapArrow"}) {
        const ClipPtr hint = m_clip->child(name);
        Utilities::scalingHeight(hint, hintHeight);
        hint->setIgnoresPointer(true);
        hint->hide();
    }
    const int number = m_cakeNumber;
    m_stacks.emplace(
        m_screen, StackedCopies::Setup{
                      .screen = m_clip,
                      .categories = categories,
                      .barStop = [](const Node& bar) { return Global::width() - bar.width() / 2; },
                      .panelStop = [](double, const Node& bar,
                                      const Node& panel) { return Global::width() - bar.width() - panel.width() / 2; },
                      .frameOf =
                          [number](int category, bool refreshing) {
                              return category == 1 || (category > layers && !refreshing) ? 1 : number;
                          },
                      .homeOf = homeOf,
                      .onTap = [this](int category) { categoryTapped(category); },
                      .onShow = [this](int category) { categoryShown(category); },
                      .onPress = [this](const ClipPtr& copy) { pressed(copy); },
                  });
    bringControls();
    if (const ClipPtr first = m_cake->find(layerName(1))) {
        first->show();
        first->gotoAndStop(1);
    }
}

void CakeDecoration::bringControls()
{
    const double width = Global::width(), height = Global::height();
    const double free = width - m_stacks->bar()->width() - m_stacks->panel()->width();
    m_dropZone = m_cake->find("splLeaves");
    if (m_dropZone) {
        m_screen.attach(m_dropZone, m_clip);
        m_dropZone->setPosition({});
        m_dropZone->setHeight(height);
        m_dropZone->setWidth(0.9 * free);
        m_dropZone->setAlpha(0);
    }
    m_dustbin.emplace(m_screen, m_clip->child("dustbin1"), binOpenFrame, binCloseFrame,
                      Dustbin::Places{.out = Global::at(0, 1), .parked = Global::at(2, 2)});
    Utilities::scalingHeight(m_clip->child("dustbin1"), 0.32);

    const NodePtr shellButton = mainScript().homeButton();
    if (shellButton && shellButton->isVisible()) {
        shellButton->hide();
        m_screen.onClose([shellButton] { shellButton->show(); });
    }
    m_backButton = Library::create("btnhome2", "btnhome");
    Utilities::layOut(m_backButton, 0.12, Point{0.02, 0.02} * height);
    m_screen.attach(m_backButton, stage().handle());
    m_screen.onTap(m_backButton, [this] {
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
                                                   if (granted)
                                                       m_camera->setPosition({left, 0.075 * Global::height()});
                                               }});
    m_photo->armCamera(m_screen, m_camera);
}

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
    std::vector<ClipPtr> centred = keptStickers();
    centred.push_back(m_cake);
    for (const ClipPtr& part : centred) {
        part->setX(part->x() + m_centring);
        capture.onClose([part, shift = m_centring] { part->setX(part->x() - shift); });
    }
}

void CakeDecoration::categoryTapped(int)
{
    stopHints();
    const double left = Global::width() - m_stacks->bar()->width() - 0.7 * m_camera->width();
    m_screen.tween(m_camera, 500ms).x(left - m_stacks->panel()->width());
}

void CakeDecoration::categoryShown(int category)
{
    if (std::exchange(m_hinted[std::size_t(category)], true))
        return;
    if (category <= layers) {
        const ClipPtr item = m_clip->find("shape" + std::to_string(category) + "_2_1");
        if (!item)
            return;
        const ClipPtr arrow = m_clip->child("tapArrow");
        arrow->setPosition(item->position() + Point{0.25 * arrow->width(), arrow->height() / 2});
        arrow->raise();
        showAndPlay(arrow);
    } else if (m_stacks->stackCount(category) >= 3 && !m_stacks->stack(category, 3).copies.empty()) {
        const ClipPtr hand = m_clip->child("directionHand");
        hand->raise();
        const Point from = m_stacks->stack(category, 3).copies.front()->toStage({}) + Point{0, hand->height() / 2};
        glideHand(m_hint, hand, from, m_cake->toStage({}), 2s).ease(Ease::Linear);
    }
}

void CakeDecoration::stopHints()
{
    m_hint.close();
    if (!m_clip || m_clip->currentFrame() != 3)
        return;
    m_clip->child("directionHand")->hide();
    hideAndRewind(m_clip->child("tapArrow"));
}

void CakeDecoration::pressed(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    if (category > layers)
        pressSticker(copy);
    else if (number == eraser)
        pressEraser(copy, category);
    else
        pressLayer(copy, category, number);
}

void CakeDecoration::pressLayer(const ClipPtr& item, int category, int number)
{
    sounds().playSound(m_screen, pickSound);
    item->raise();
    m_drag.close();
    m_drag.onMove([item](const TouchEvent& touch) { item->setPosition(item->parent()->fromStage(touch.position)); });
    m_drag.onRelease([this, item, category, number](const TouchEvent& touch) {
        m_drag.close();
        item->setPosition(m_stacks->stack(category, number).home);
        choose(category, number);
        // A tap, or a drag back onto the item itself, chooses it once more.
        if (item->hitTestBox(touch.position)) {
            sounds().playSound(m_screen, pickSound);
            hideAndRewind(m_clip->child("tapArrow"));
            choose(category, number);
        }
    });
}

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
        m_screen.onPress(mark, [this] { sounds().playSound(m_screen, wrongSound); });
    }
}

void CakeDecoration::pressEraser(const ClipPtr& eraser, int category)
{
    eraser->gotoAndStop(2);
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
        sounds().playSound(m_screen, pickSound);
        eraser->gotoAndStop(1);
    });
}

void CakeDecoration::pressSticker(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    const std::vector<ClipPtr>& queue = m_stacks->stack(category, number).copies;
    const bool placed = std::ranges::find(queue, copy) == queue.end();
    stopHints();
    sounds().playSound(m_screen, pickSound);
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
    if (m_dustbin->catches(*copy)) {
        goBack(copy);
    } else if (onCake(copy)) {
        sounds().playSound(m_screen, stickSound);
        m_stacks->refresh(copy);
    } else {
        goBack(copy);
    }
}

void CakeDecoration::goBack(const ClipPtr& copy)
{
    sounds().playSound(m_screen, backSound);
    m_stacks->putBack(copy);
    copy->setY(copy->parent()->fromStage({0, Global::height() + copy->height()}).y);
    m_stacks->refresh(copy);
}

bool CakeDecoration::onCake(const ClipPtr& copy) const
{
    const ClipPtr spot = copy->find("hittingarea");
    return spot && m_zones > 0 && spot->hitTestObject(*m_cake);
}

bool CakeDecoration::onDropZone(const ClipPtr& copy) const
{
    const ClipPtr spot = copy->find("hittingarea");
    return spot && m_dropZone && spot->hitTestObject(*m_dropZone);
}

std::vector<ClipPtr> CakeDecoration::keptStickers() const
{
    std::vector<ClipPtr> kept;
    for (int category = layers + 1; category <= int(categories.size()); ++category)
        for (int item = 1; item <= m_stacks->stackCount(category); ++item)
            for (int number = 1;; ++number) {
                const ClipPtr copy = m_clip->find("shape" + std::to_string(category) + "_" + std::to_string(item) +
                                                  "_" + std::to_string(number));
                if (!copy)
                    break;
                const auto& queue = m_stacks->stack(category, item).copies;
                if (copy->isVisible() && std::ranges::find(queue, copy) == queue.end() &&
                    (onCake(copy) || onDropZone(copy)))
                    kept.push_back(copy);
            }
    return kept;
}

} // namespace pipkinvale::decoration
