/*
 * Runs the monster screen from its layout to the photo. Parts come from stacks of copies: a
 * pressed copy is lifted and dragged, and on release it stays on the body, meets a mouth or food,
 * or falls back. Hats are handed to a PartSwitch instead of being dragged. Whether a copy counts
 * as worn is not stored but asked of its position on the body's zones, in lift, drop and finale
 * alike. The tick starts the finale, which brings out the camera button, and a capture then shows
 * a short preview. The stacks are built first, since the hats and the camera's controls refer to
 * them.
 */
#include "GamesAS/decoration/MakeYourGrubblingMonster.h"

#include "GamesAS/decoration/Sounds.h"
#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/RoundFrame.h"
#include "platform/display/Bitmap.h"
#include "shell/shared/Game.h"

#include <charconv>

namespace pipkinvale::decoration {
namespace {

constexpr const char* startSound = "CommonSounds/zz_Games/lets decorate Quorin.mp3";
constexpr const char* chewSound = "CommonSounds/eating/Chew3.mp3";
constexpr const char* cheerSound = "CommonSounds/emotions/Cheerkids2.mp3";

constexpr int bodies = 11;
// One entry for each Kind, in the order of the enum: the second, with the smallest copies, is
// Spots, and the fourth, which is only tapped, is Hats.
const std::vector<StackedCopies::Category> categories{
    {.copyHeight = 0.1}, {.copyHeight = 0.043}, {.copyHeight = 0.1}, {.copyHeight = 0.1, .tapOnly = true},
    {.copyHeight = 0.1},
};
constexpr double hintHeight = 0.12;
constexpr int hintedStack = 3;
constexpr int hintedHat = 2;
/// Shown at this many different categories, the drag hint goes for good.
constexpr int dragHintCategories = 4;
constexpr Duration previewTime = 1000ms;
/// Of the screen's height.
constexpr double previewHeight = 0.7;
/// Around the preview of a picture, on every side.
constexpr double coverBorder = 50;

} // namespace

int MakeYourGrubblingMonster::bodyNumber(const std::string& suffix)
{
    // The whole suffix has to be read as a number in range: "11" gives 11, while "12", "3a" and an
    // empty suffix give 1.
    int number = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), number);
    return error == std::errc{} && end == suffix.data() + suffix.size() && number >= 1 && number <= bodies ? number : 1;
}

void MakeYourGrubblingMonster::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_clip = clip;
    m_clip->gotoAndStop(1);
    sounds().playBG(m_game, musicOf(*clip));
    sounds().playSound(m_game, startSound);
    layOut(bodyNumber(suffix));
}

void MakeYourGrubblingMonster::removeAllStuff()
{
    sounds().stopAllSounds();
    m_stage.dispatch(events::CameraPopUpEnded);
    m_game.close();
}

void MakeYourGrubblingMonster::layOut(int number)
{
    const double width = Global::width(), height = Global::height();
    Utilities::fillScreen(m_clip->child("bg"));
    Utilities::layOut(m_clip->child("platform"), 0.26, {width / 3.3, height});
    // Bodies that the clip lacks are passed over here, but the chosen one is used below without a
    // test.
    for (int body = 1; body <= bodies; ++body)
        if (const ClipPtr other = m_clip->find("tree" + std::to_string(body)))
            other->hide();
    m_body = m_clip->child("tree" + std::to_string(number));
    m_body->show();
    m_body->gotoAndStop(2);
    Utilities::layOut(m_body, 0.81, {width / 3.3, height / 2 - height / 100});
    // The target is relative to the scale just set by the layout, so a height of 0.81 ends at
    // about 0.85.
    m_game.tween(m_body, 500ms).scaleTo(1.05 * m_body->scaleX()).ease(Ease::BounceOut);
    m_zones = int(m_body->clips("leaves").size());

    for (const char* name : {"directionHand", "tapArrow"}) {
        const ClipPtr hint = m_clip->child(name);
        Utilities::scalingHeight(hint, hintHeight);
        // A hint lies over the thing it points at, so presses have to pass through it.
        hint->setIgnoresPointer(true);
        hideAndRewind(hint);
    }
    const ClipPtr tick = m_clip->child("rightSign");
    Utilities::layOut(tick, 0.1, {0, height});
    tick->show();
    m_game.onTap(tick, [this] { finale(); });
    for (const char* name : {"confety", "PhotoCover"})
        if (const ClipPtr part = m_clip->find(name))
            hideAndRewind(part);

    // The bar ends flush with the right edge and the panel flush with the bar, both placed by
    // their middles. On a screen 1000 wide, a bar of 100 stops at 950, and a panel of 200 at 950 -
    // 50 - 100 = 800.
    m_stacks.emplace(m_game,
                     StackedCopies::Setup{
                         .screen = m_clip,
                         .categories = categories,
                         .barStop = [](const Node& bar) { return Global::width() - bar.width() / 2; },
                         .panelStop = [](double barStop, const Node& bar,
                                         const Node& panel) { return barStop - bar.width() / 2 - panel.width() / 2; },
                         .panelHeight = 0.38,
                         .shownFrame = 1,
                         .onTap = [this](int category) { categoryTapped("shape" + std::to_string(category)); },
                         .onShow = [this](int category) { categoryShown(category); },
                         .onPress = [this](const ClipPtr& copy) { pressed(copy); },
                     });
    m_hats.emplace(m_game, *m_stacks, Hats, m_body->child("lights"), m_body->find("horn"),
                   [this] { hideAndRewind(m_clip->child("tapArrow")); });
    bringCamera();
}

void MakeYourGrubblingMonster::bringCamera()
{
    const ClipPtr camera = m_clip->child("savebtn");
    Utilities::scalingHeight(camera, 0.12);
    // Out of sight while the child builds; finale shows it again.
    camera->hide();
    // The shell puts up its back button once the game has started.
    m_game.after(150ms, [this, camera] { camera->setPosition({Global::width(), 0}); });

    // A function rather than a fixed list, so the bar and the panel are looked up at the moment
    // the controls are wanted.
    const auto controls = [this]() -> std::vector<NodePtr> {
        return {m_clip->child("directionHand"), m_clip->child("tapArrow"), m_clip->child("platform"),
                m_clip->child("rightSign"),     m_stacks->bar(),           m_stacks->panel()};
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .asksFirst = true,
                                         .controls = controls,
                                         .background = Color::rgb(0x000000),
                                         .notice = {.style = SavedNotice::Style::None},
                                         .okSound = sfx::pick,
                                         .onStart = [this] { stopHints(); },
                                         .onCapture = [this](const Image& picture) { preview(picture); }});
    m_photo->armCamera(m_game, camera);
}

void MakeYourGrubblingMonster::categoryTapped(const std::string& button)
{
    // A button counts once, however often it is tapped: opening categories 1, 2 and 1 again leaves
    // the count at 2.
    if (m_countedButtons.insert(button).second)
        ++m_dragHintCount;
    stopHints();
}

void MakeYourGrubblingMonster::categoryShown(int category)
{
    if (category == Hats) {
        m_hats->showInUse();
        // The flag is set by the first opening of the hats, so the arrow is offered once in a
        // game. It points at the first button of the second hat, shape4_2_1.
        if (!std::exchange(m_tapHintGiven, true)) {
            const ClipPtr arrow = m_clip->child("tapArrow");
            if (const ClipPtr button = m_clip->find("shape4_" + std::to_string(hintedHat) + "_1")) {
                arrow->setPosition(button->position() + Point{0.25 * arrow->width(), arrow->height() / 2});
                arrow->raise();
                showAndPlay(arrow);
            }
        }
        return;
    }
    // The hand demonstrates on the third stack, so there is no hint when the category has fewer
    // stacks or when that one has run out.
    if (m_stacks->stackCount(category) >= hintedStack && !m_stacks->stack(category, hintedStack).copies.empty())
        startDragHint();
}

void MakeYourGrubblingMonster::startDragHint()
{
    if (!m_dragHint)
        return;
    // At a count of 4 the hint is still shown, but the count is pushed on to 5. The next call
    // finds 5 > 4 and turns the hint off, so opening the same category again does not bring it
    // back.
    if (m_dragHintCount > dragHintCategories) {
        m_dragHint = false;
        return;
    }
    if (m_dragHintCount == dragHintCategories)
        m_dragHintCount = dragHintCategories + 1;
    m_stacks->glideHint(m_hint, m_clip->child("directionHand"), hintedStack, *m_body);
}

void MakeYourGrubblingMonster::stopHints()
{
    m_hint.close();
    m_clip->child("directionHand")->hide();
    // Before its turn the arrow is still hidden and rewound from layOut, so it needs no attention.
    if (m_tapHintGiven)
        hideAndRewind(m_clip->child("tapArrow"));
}

void MakeYourGrubblingMonster::pressed(const ClipPtr& copy)
{
    if (m_stacks->whereFrom(*copy).first == Hats)
        m_hats->press(copy);
    // A mouth that chews cannot be taken.
    else if (!isMouth(*copy) || copy->currentFrame() == 1)
        lift(copy);
}

// A copy that already sits on the body keeps its size and is simply moved. One from the panel is
// enlarged, has its stack's sign hidden and is taken off the stack before the drag begins.
void MakeYourGrubblingMonster::lift(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    stopHints();
    sounds().playSound(m_game, sfx::pick);
    copy->raise();
    // Raised after the copy, so that the tick stays above it and can still be tapped.
    m_clip->child("rightSign")->raise();
    if (!onBody(copy)) {
        // The growth multiplies the size the copy has in its stack: a spot kept at scale 0.2 is
        // carried at 0.5, and a shoe from stack 5 at its stack size.
        const double scale = m_stacks->stack(category, number).scale;
        double grown = 1;
        if (isMouth(*copy))
            grown = 1.7;
        else if (category == Spots)
            grown = 2.5;
        else if (category == Shoes && number <= 4)
            grown = 1.8;
        // A tween still running on the copy, such as the shrinking in miss, would overwrite the
        // scale set next.
        killTweens(*copy);
        copy->setScale(grown * scale);
        if (const ClipPtr sign = m_stacks->stack(category, number).sign)
            sign->hide();
        m_stacks->take(copy);
    }
    // Ends the previous drag first, so that this scope moves one copy at a time.
    m_drag.close();
    m_drag.drag(copy, [this, copy] { drop(copy); });
}

// Off the body the copy goes back. On it, a mouth looks for food already lying there, and food
// looks for mouths already there, so the child may place the two in either order.
void MakeYourGrubblingMonster::drop(const ClipPtr& copy)
{
    if (!onBody(copy)) {
        miss(copy);
        return;
    }
    const auto [category, number] = m_stacks->whereFrom(*copy);
    if (isMouth(*copy)) {
        eatWith(copy);
    } else {
        sounds().playSound(m_game, sfx::stick);
        if (category == Food)
            feed(copy);
    }
    // The open category's stack of the same number is looked at again, whichever category the copy came from.
    if (m_stacks->openCategory() != 0)
        m_stacks->refreshStack(m_stacks->openCategory(), number);
}

// Undoes the growth that lift gave while the copy falls, so that it is back at the size of its
// stack. This also serves a copy dragged off the body.
void MakeYourGrubblingMonster::miss(const ClipPtr& copy)
{
    const auto [category, number] = m_stacks->whereFrom(*copy);
    sounds().playSound(m_game, sfx::back);
    m_game.tween(copy, 200ms).scaleTo(m_stacks->stack(category, number).scale).ease(Ease::QuintOut);
    m_stacks->fall(copy);
}

// The mouth has just landed. Each placed food that its hitting area touches is swallowed, with a
// chewing sound for each, but the mouth starts chewing once, after the loop.
void MakeYourGrubblingMonster::eatWith(const ClipPtr& mouth)
{
    const ClipPtr spot = mouth->child("hittingarea");
    bool ate = false;
    for (const ClipPtr& food : m_stacks->placed(Food))
        if (spot->hitTestObject(*food)) {
            ate = true;
            m_stacks->putBack(food);
            food->raise();
            swallow(food, food->child("hittingarea")->toStage({}), 500ms);
            sounds().playSound(m_game, chewSound);
        }
    if (ate)
        chew(mouth);
}

// The other order: the food has just landed on mouths in place. If it touches several, each of
// them chews, and the last one found becomes the eater. With no mouth under it the food stays
// where it was dropped.
void MakeYourGrubblingMonster::feed(const ClipPtr& food)
{
    const ClipPtr spot = food->child("hittingarea");
    ClipPtr eater;
    for (const ClipPtr& mouth : m_stacks->placed(Faces))
        if (isMouth(*mouth) && spot->hitTestObject(*mouth)) {
            eater = mouth;
            chew(mouth);
            sounds().playSound(m_game, chewSound);
        }
    if (!eater)
        return;
    m_stacks->putBack(food);
    swallow(food, eater->child("hittingarea")->toStage({}), 0ms);
}

void MakeYourGrubblingMonster::swallow(const ClipPtr& food, Point into, Duration time)
{
    // Shrinking alone would leave the food's position in the mouth, so it is also moved far off
    // the screen.
    const auto park = [food] { food->setPosition(food->parent()->fromStage(Global::at(10, 10))); };
    killTweens(*food);
    // With no time to fill, the food vanishes at once and the target point is not used.
    if (time == 0ms) {
        food->setScale(0);
        park();
        return;
    }
    m_game.tween(food, time).scaleTo(0).moveTo(food->parent()->fromStage(into)).ease(Ease::Linear).then(park);
}

void MakeYourGrubblingMonster::chew(const ClipPtr& mouth)
{
    // Frame 1 is the mouth at rest, and pressed relies on it: while another frame shows, the mouth
    // cannot be lifted.
    mouth->gotoAndPlay(2);
    m_chewWatch.everyFrame([this] {
        // Looks over all the placed mouths, because several may be chewing at once. The animation
        // is cut one frame before its end: a mouth of 20 frames returns to frame 1 when it reaches
        // 19.
        for (const ClipPtr& mouth : m_stacks->placed(Faces))
            if (isMouth(*mouth) && mouth->currentFrame() == mouth->totalFrames() - 1)
                mouth->gotoAndStop(1);
    });
}

void MakeYourGrubblingMonster::finale()
{
    // A second tap on the tick would shift the monster again, so the finale runs once.
    if (std::exchange(m_over, true))
        return;
    stopHints();
    hideAndRewind(m_clip->child("tapArrow"));
    if (const ClipPtr confetti = m_clip->find("confety")) {
        Utilities::layOut(confetti, 1.01, Global::stageCenter());
        m_show.attach(confetti, stage().handle());
        playConfettiThrough(m_show, confetti, [confetti] { confetti->removeFromParent(); });
    }
    sounds().playSound(m_game, cheerSound);
    m_clip->child("rightSign")->hide();

    // The panel's slide is stopped too, so that nothing arrives without it.
    m_stacks->putAway();
    // The distance from where layOut put the body to the middle of the screen. At a width of 1000
    // it is 500 - 303 = 197, and the platform and the worn copies move by the same amount to stay
    // together.
    const double shift = Global::width() / 2 - Global::width() / 3.3;
    for (int category = Faces; category <= Shoes; ++category) {
        // Hats are buttons rather than copies set on the body, so they are hidden and none of them
        // has to travel with it.
        if (category == Hats) {
            for (int stack = 1; stack <= m_stacks->stackCount(Hats); ++stack)
                for (const ClipPtr& button : m_stacks->stack(Hats, stack).all)
                    button->hide();
            continue;
        }
        for (int stack = 1; stack <= m_stacks->stackCount(category); ++stack)
            for (const ClipPtr& copy : m_stacks->stack(category, stack).copies)
                copy->hide();
        // A copy that is out of its stack but not on the body, such as one still held or falling,
        // is hidden instead of moved.
        for (const ClipPtr& copy : m_stacks->placed(category))
            if (onBody(copy))
                m_game.tween(copy, 700ms).x(copy->x() + shift);
            else
                copy->hide();
    }
    for (const ClipPtr& part : {m_body, m_clip->child("platform")})
        m_game.tween(part, 700ms).x(part->x() + shift);
    const ClipPtr camera = m_clip->child("savebtn");
    camera->show();
    camera->raise();
}

void MakeYourGrubblingMonster::preview(const Image& picture)
{
    // Shrunk once, and hung on whole pixels, the picture is only copied on the frames of the flash above it, which
    // repaint the whole screen; shrunk while it is painted, it would be filtered afresh on each of them.
    const double height = std::round(previewHeight * Global::height());
    const double width = std::round(height * picture.width() / picture.height());
    const auto shown = Bitmap::make(picture.scaled(int(width), int(height)));
    // A picture hangs from its top-left corner.
    const Point corner = Global::stageCenter() - Point{width / 2, height / 2};
    shown->setPosition({std::round(corner.x), std::round(corner.y)});
    const ClipPtr cover = m_clip->find("PhotoCover");
    if (cover) {
        // The last preview took it off the stage, so it is placed once it is back there.
        m_show.attach(cover, stage().handle());
        // The border is added on both sides, so a picture 840 wide gets a cover 940 wide. The
        // cover is attached before the picture, which has to lie on top of it.
        cover->setWidth(shown->width() + 2 * coverBorder);
        cover->setHeight(shown->height() + 2 * coverBorder);
        cover->setPosition(Global::stageCenter());
        cover->show();
    }
    m_show.attach(shown, stage().handle());
    m_show.after(previewTime, [this, shown, cover] {
        shown->removeFromParent();
        if (cover)
            cover->removeFromParent();
    });
}

bool MakeYourGrubblingMonster::onBody(const ClipPtr& copy) const
{
    return onZones(copy, m_body, m_zones);
}

bool MakeYourGrubblingMonster::isMouth(const Node& copy) const
{
    const auto [category, stack] = m_stacks->whereFrom(copy);
    // Among the faces, the stacks with even numbers hold the mouths: 2 and 4 do, 3 does not.
    return category == Faces && stack % 2 == 0;
}

} // namespace pipkinvale::decoration
