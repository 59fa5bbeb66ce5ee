/*
 * Runs a fishing game as a loop around one rod. A press on the rod starts a drag, and letting go
 * either sends the rod home or starts a lift, whose end lands the duck, counts it and arms the
 * press again. The hint, the drag and the lift each have a scope of their own, so that one can be
 * closed without touching the others.
 */
#include "GamesAS/stories/carnival/DragToCollect.h"

#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Global.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int caughtDuck = 2;
constexpr int rodAtRest = 1;
constexpr int rodHeld = 2;
/// Ducks 1 and 2 are lifted from the near bank, the others from the far one.
constexpr int nearBankLift = 3;
constexpr int farBankLift = 4;
constexpr int nearBankDucks = 2;
constexpr int liftClicks = 11;
constexpr int liftDone = 35;
constexpr Duration hintGlide = 2s;
constexpr double handHeight = 0.1;

int numberOf(const Clip& duck)
{
    // Compares as a number where text would not: "duck12" gives 12 and sorts after "duck2".
    // std::stoi throws if no number follows "duck".
    return std::stoi(duck.name().substr(duck.name().find("duck") + 4));
}

} // namespace

void DragToCollect::loadGame(const ClipPtr& story)
{
    m_pond = story->child("mainMovieClip");
    Utilities::fillScreen(m_pond);
    m_pond->gotoAndStop(1);
    for (const NodePtr& node : m_pond->children()) {
        const ClipPtr part = node->asClip();
        if (!part)
            continue;
        if (part->nameContains("duck")) {
            part->gotoAndStop(1);
            if (part->nameContains("duck6"))
                m_lastDuck = part->position();
            m_ducks.push_back(part);
        } else if (part->nameContains("fishingRod")) {
            m_rod = part;
            m_rod->gotoAndStop(rodAtRest);
            // Read before any drag, because a miss and a landed duck both bring the rod back here.
            m_home = m_rod->position();
            m_rodPress = m_step.onPress(m_rod, [this] { takeRod(); });
        } else if (part->nameContains("scoreBoard")) {
            m_scoreBoard = part;
            for (const ClipPtr& shape : part->clips("duckShape"))
                shape->gotoAndStop(1);
        } else if (part->nameContains("handDrag")) {
            m_hand = part;
            // The hand is a child of the pond, so the pond's scale is divided out: at a screen
            // height of 1000 and a scale of 2 it asks for 50 units, which show as 100.
            m_hand->scaleToHeight(handHeight * Global::height() / m_pond->scaleY());
            m_hand->setIgnoresPointer(true);
            // Both ends of the glide are set by earlier branches, so the rod and duck6 must come
            // before the hand among the children.
            const Point start = m_home + Point{0.6 * m_hand->width(), 0};
            glideHand(m_hint, m_hand, m_pond->toStage(start), m_pond->toStage(m_lastDuck), hintGlide);
        }
    }
    // letGo() takes the first duck that the hook touches, so the lowest number wins where ducks
    // overlap.
    std::ranges::sort(m_ducks, {}, [](const ClipPtr& duck) { return numberOf(*duck); });

    const Point corner =
        m_pond->fromStage({m_rod->width() / 5 * m_pond->scaleX(), m_rod->height() / 5 * m_pond->scaleY()});
    const double scale = m_pond->scaleY();
    // The limits are in the pond's units, like the rod's position: on a screen 2000 wide at a
    // scale of 2, the third value is 0.98 * 2000 / 2 = 980.
    m_bounds = {corner.x, corner.y, 0.98 * Global::width() / scale, 0.6 * Global::height() / scale};
    if (Global::isAdsSupported())
        m_scoreBoard->setPosition(m_pond->fromStage({Global::width(), 0}));
}

void DragToCollect::takeRod()
{
    m_hint.close();
    m_rod->gotoAndStop(rodHeld);
    // The same one-time action serves the release and the pointer leaving the story clip,
    // whichever comes first.
    const Action drop = m_held.once<>([this] { letGo(); });
    m_held.drag(m_rod, drop, m_bounds);
    m_held.on(storyClip(), Touch::Out, drop);
}

void DragToCollect::letGo()
{
    m_held.close();
    const ClipPtr hook = m_rod->find("hook");
    // A match returns at once, so one drop lifts at most one duck, and the rod stays where it was
    // let go until landDuck().
    for (const ClipPtr& duck : m_ducks)
        if (hook && duck->find("ring") && hook->hitTestObject(*duck))
            return lift(duck);
    m_rod->gotoAndStop(rodAtRest);
    m_rod->setPosition(m_home);
}

void DragToCollect::lift(const ClipPtr& duck)
{
    // A press during the lift would put the rod on its held frame, away from the pickup that is
    // playing.
    m_rodPress.cancel();
    const bool nearBank = numberOf(*duck) <= nearBankDucks;
    // The rod changes frame before its pickup is looked up: duck 2 takes frame 3 and "pickup1",
    // duck 3 takes frame 4 and "pickup2".
    m_rod->gotoAndStop(nearBank ? nearBankLift : farBankLift);
    const ClipPtr pickup = m_rod->child(nearBank ? "pickup1" : "pickup2");
    pickup->gotoAndPlay(1);
    m_lifting.atFrame(pickup, liftClicks, [this] { play("CommonSounds/other sounds/tonugueclickup.mp3"); });
    m_lifting.atFrame(pickup, liftDone, [this, pickup] {
        pickup->gotoAndStop(1);
        landDuck();
    });
    duck->gotoAndStop(caughtDuck);
    duck->hide();
    play("CommonSounds/Sfx/SfxWindChime2.mp3");
}

void DragToCollect::landDuck()
{
    m_lifting.close();
    m_rod->setPosition(m_home);
    m_rod->gotoAndStop(rodAtRest);
    // Shapes fill in the order of catching, not by duck number: the first catch marks
    // "duckShape1". The board needs a shape for each duck.
    m_scoreBoard->child("duckShape" + std::to_string(++m_caught))->gotoAndStop(2);
    if (m_caught == int(m_ducks.size()))
        return finish();
    m_rodPress = m_step.onPress(m_rod, [this] { takeRod(); });
}

} // namespace pipkinvale::stories
