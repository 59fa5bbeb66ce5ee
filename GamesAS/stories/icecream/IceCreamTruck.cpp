/*
 * Runs the serving as a state machine on the customer's animation, fed by the child's drags. A
 * per-frame watcher takes the customer from arriving to waiting and shows the order; after a pause
 * the phases start, each offering one group of pieces. A pressed piece is carried by a pointer
 * clip, and its drop starts the next phase, serves the finished ice cream or sets off a refusal
 * that locks the pieces for a while. The order runs parallel to the phases, so one index serves
 * both. Timers and listeners hang on a scope that is closed before another customer is welcomed.
 */
#include "GamesAS/stories/icecream/IceCreamTruck.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/StageEvents.h"
#include "shell/shared/Utilities.h"

#include <cctype>

namespace pipkinvale::stories {
namespace {

using enum Course::Kind;

// The customer's frames.
constexpr int arriving = 1;
constexpr int waiting = 2;
constexpr int eating = 3;
constexpr int happy = 4;
constexpr int refusing = 5;

// A piece's frames.
constexpr int plain = 1;
constexpr int highlighted = 2;

constexpr int customersPerTruck = 3;
constexpr const char* markers[] = {"framee1", "framee2", "framee3", "framee4"};
constexpr const char* layers[] = {"one", "two", "three", "four"};

constexpr Duration orderToBase = 1000ms;
constexpr Duration toppingToServing = 500ms;
constexpr Duration assemblySweep = 1500ms;
constexpr Duration serveSweep = 1s;
constexpr Duration pulseHalf = 500ms;
constexpr Duration shrinkTime = 500ms;
constexpr Duration wrongPieceLock = 1s;
constexpr double pulseGrowth = 1.5;

constexpr const char* beepSound = "CommonSounds/Sfx/SfxBeep4.mp3";
constexpr const char* rightBaseSound = "CommonSounds/Sfx/SfxComputerError14.mp3";
constexpr const char* rightScoopSound = "CommonSounds/Sfx/Sfx Plungepop.mp3";
constexpr const char* wrongSound = "CommonSounds/Sfx/wrong.mp3";
constexpr const char* laughSound = "CommonSounds/other sounds/common laugh orange(HB_Sc3 Orange_part2).mp3";

/// The digits at the end of a piece's name: "plate3" is topping 3. Zero for a child that is no piece.
int numberOf(const std::string& name)
{
    // For "plate3" the scan stops at index 5 and leaves "3"; a name without digits at its end
    // leaves nothing and gives 0.
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    return digits == name.size() ? 0 : std::stoi(name.substr(digits));
}

// The number of pieces found here also fixes the empty frame of a layer, so adding a numbered
// child to a group moves that frame.
std::vector<ClipPtr> piecesOf(const Clip& group)
{
    std::vector<ClipPtr> pieces;
    for (const ClipPtr& clip : group.clips())
        if (numberOf(clip->name()) > 0)
            pieces.push_back(clip);
    return pieces;
}

// Ends are caught one frame early; stopAtEnd then moves the clip to its last frame, so the test
// fails on the next look and the end is handled once for each run.
bool isAtSecondLast(const Clip& clip)
{
    return clip.currentFrame() == clip.totalFrames() - 1;
}

void stopAtEnd(const ClipPtr& clip)
{
    clip->gotoAndStop(clip->totalFrames());
}

TruckPhase scoop(int lowest, int highest, const char* layer, const char* handTarget, const char* pickSound)
{
    return {{Scoop, lowest, highest, layer}, "groupOfFirstLayer", "framee2", handTarget, pickSound};
}

} // namespace

// Both scoops come from the same group of pieces, but their ranges, 4 to 6 and 1 to 3, do not
// overlap.
const TruckKind IceCreamTruckNormal{
    .customer = "no1",
    .phases = {{{Base, 1, 4, "bottome"}, "groupOfCone", "framee1", "finalIceCream", pickUpSound},
               scoop(4, 6, "one", "finalIceCream", beepSound),
               scoop(1, 3, "two", "finalIceCream", beepSound),
               {{Topping, 1, 4, "tope"}, "plates", "framee3", "hitty1", pickUpSound}},
    .eatingSound = "CommonSounds/eating/EatingSwallowing1.mp3",
    .servesInGlass = false,
    .endsWithVictory = true,
};

const TruckKind IceCreamTruckSundae{
    .customer = "no2",
    .phases = {{{Base, 1, 4, "bottome"}, "groupOfCone", "framee1", "finalIceCream", pickUpSound},
               scoop(1, 3, "one", "finalIceCream", pickUpSound),
               scoop(1, 3, "two", "finalIceCream", beepSound),
               scoop(1, 3, "three", "hitty1", beepSound),
               {{Syrup, 1, 3, "four"}, "bottles", "framee3", "hitty1", beepSound},
               {{Topping, 1, 3, "tope"}, "plates", "framee4", "hitty1", pickUpSound}},
    .eatingSound = beepSound,
    .servesInGlass = true,
    .endsWithVictory = false,
};

IceCreamTruck::IceCreamTruck(TruckKind kind) : m_kind(std::move(kind))
{
    // The menu keeps the order of the phases, which lets m_order be indexed by phase. It is read
    // from m_kind because the parameter has been moved from.
    for (const TruckPhase& phase : m_kind.phases)
        m_menu.push_back(phase.course);
}

void IceCreamTruck::setHome(const ClipPtr& scene)
{
    m_scene = scene;
    Utilities::fillScreen(m_scene);
    m_monsters = m_scene->child("monsters");
    m_customer = m_monsters->child(m_kind.customer);
    m_pointing = m_scene->child("pointing");
    m_pointing->setIgnoresPointer(true);
    m_iceCream = m_scene->child("finalIceCream");
    m_hand = m_scene->child("dragInstruction");
    m_hand->setIgnoresPointer(true);
    m_monstersX = m_monsters->x();
    welcomeCustomer();
}

void IceCreamTruck::welcomeCustomer()
{
    // This has to come before the new watcher is set up on the same scope, or it would end that
    // one too.
    m_customerScope.close();
    if (m_kind.servesInGlass) {
        m_scene->child("handleTool")->hide();
        m_iceCream->hide();
        const ClipPtr glass = m_scene->child("newAddition");
        glass->gotoAndStop(1);
        glass->child("remainGlass")->gotoAndStop(1);
        glass->hide();
    }
    m_monsters->setX(m_monstersX);
    m_monsters->gotoAndStop(1);
    m_customer->show();
    m_customer->gotoAndStop(arriving);
    m_customer->child("startingAnim")->gotoAndPlay(1);
    m_order = drawOrder(m_menu, dice());
    m_platesWaitForRefusal = false;
    m_isServing = false;

    for (const TruckPhase& phase : m_kind.phases)
        for (const ClipPtr& piece : piecesOf(*m_scene->child(phase.group))) {
            // A pulse cut short by closing the scope may have left a piece enlarged.
            piece->setScale(1);
            // The last phase has no successor to take its highlight away, so the topping of the
            // previous customer is set back to plain here.
            if (phase.course.kind != Syrup)
                piece->gotoAndStop(plain);
        }
    m_pointing->gotoAndStop(1);
    m_pointing->raise();
    m_iceCream->gotoAndStop(1);
    // A scene need not hold all four markers, so they are looked up with find and a null is
    // skipped.
    for (const char* marker : markers)
        if (const ClipPtr frame = m_scene->find(marker))
            hideAndRewind(frame);
    m_hand->hide();
    m_customerScope.everyFrame([this] { watchCustomer(); });
}

// The customer's current frame is the state, and each case waits for the clip inside that frame to
// near its end. Refusing leads back to waiting, while the step from waiting to eating is made by
// dropIceCream.
void IceCreamTruck::watchCustomer()
{
    if (m_kind.servesInGlass)
        if (const ClipPtr glass = m_scene->child("newAddition"); isAtSecondLast(*glass))
            stopAtEnd(glass);

    switch (m_customer->currentFrame()) {
    case arriving:
        if (const ClipPtr walk = m_customer->child("startingAnim"); isAtSecondLast(*walk)) {
            stopAtEnd(walk);
            m_customer->gotoAndStop(waiting);
            const ClipPtr bubble = m_customer->child("thinking.thinkingBubble");
            bubble->show();
            bubble->child("rightSign")->hide();
            showOrder();
        }
        break;
    case waiting:
        if (const ClipPtr thinking = m_customer->child("thinking"); isAtSecondLast(*thinking)) {
            stopAtEnd(thinking);
            const ClipPtr bubble = thinking->child("thinkingBubble");
            bubble->gotoAndStop(bubble->totalFrames() - 1);
        }
        break;
    case eating: {
        const ClipPtr eat = m_customer->child("eatingAnim");
        if (eat->frameLabel() == "stop")
            play(m_kind.eatingSound);
        if (isAtSecondLast(*eat)) {
            stopAtEnd(eat);
            m_customer->gotoAndStop(happy);
        }
        break;
    }
    case happy: {
        const ClipPtr cheer = m_customer->child("victoryAnim");
        if (cheer->frameLabel() == "stop")
            play(laughSound);
        if (isAtSecondLast(*cheer)) {
            stopAtEnd(cheer);
            customerHasEaten();
        }
        break;
    }
    case refusing:
        if (const ClipPtr refusal = m_customer->child("refuse"); isAtSecondLast(*refusal)) {
            stopAtEnd(refusal);
            m_customer->gotoAndStop(waiting);
            // The flag is read and cleared in one go, so one refusal gives the plates back once.
            if (std::exchange(m_platesWaitForRefusal, false))
                offerPieces();
            const ClipPtr bubble = m_customer->child("thinking.thinkingBubble");
            bubble->child("rightSign")->hide();
            dress(bubble->child("thinkingIceCream"));
            // The order is made, and the customer waits for it.
            bubble->setVisible(!m_isServing);
        }
        break;
    }
}

void IceCreamTruck::showOrder()
{
    const int fillings = fillingsOf(m_menu);
    m_iceCream->gotoAndStop(fillings + 1);
    m_iceCream->show();
    const ClipPtr building = layersOf(m_iceCream);
    for (const TruckPhase& phase : m_kind.phases) {
        const ClipPtr layer = building->child(phase.course.layer);
        // The layers start empty, though the clip already has the shape of the ordered base.
        layer->gotoAndStop(emptyFrame(phase, layer, false));
    }
    dress(m_customer->child("thinking.thinkingBubble.thinkingIceCream"));
    m_customerScope.after(orderToBase, [this] { startPhase(0); });
}

// A layer's frame number is the number of the piece on it, so an order of topping 3 puts the
// topping's layer on frame 3.
void IceCreamTruck::dress(const ClipPtr& iceCream) const
{
    iceCream->gotoAndStop(fillingsOf(m_menu) + 1);
    const ClipPtr shown = layersOf(iceCream);
    for (std::size_t i = 0; i < m_kind.phases.size(); ++i)
        shown->child(m_kind.phases[i].course.layer)->gotoAndStop(m_order[i]);
}

// The path to the layers depends on the number of fillings and on the ordered base: with two
// fillings and base 4 it is "m2", then "sc4". The clip must already stand on the frame for its
// fillings, here frame 3, which both callers that dress or build it set first.
ClipPtr IceCreamTruck::layersOf(const ClipPtr& iceCream) const
{
    const std::string fillings = std::to_string(fillingsOf(m_menu));
    const int base = m_order.front();
    const ClipPtr holder = iceCream->child("m" + fillings);
    holder->gotoAndStop(base);
    return holder->child("sc" + std::to_string(base));
}

// The answer follows m_phase, so a caller that wants the piece of the phase just finished must ask
// before m_phase changes. A group without the ordered number throws rather than leaving the child
// with a phase that cannot be completed.
ClipPtr IceCreamTruck::wantedPiece() const
{
    for (const ClipPtr& piece : piecesOf(*group()))
        if (numberOf(piece->name()) == m_order[m_phase])
            return piece;
    throw MissingPart(std::string(phase().group) + " has no piece " + std::to_string(m_order[m_phase]));
}

int IceCreamTruck::emptyFrame(const TruckPhase& phase, const ClipPtr& layer, bool afterRefusal) const
{
    if (afterRefusal)
        return layer->totalFrames();
    // Four pieces take frames 1 to 4, which makes frame 5 the empty one.
    return int(piecesOf(*m_scene->child(phase.group)).size()) + 1;
}

void IceCreamTruck::startPhase(std::size_t next)
{
    if (next > 0) {
        m_offer.close();
        // m_phase still names the finished phase here, so this takes the highlight off the piece
        // that was just used.
        if (phase().course.kind != Topping)
            wantedPiece()->gotoAndStop(plain);
    }
    m_phase = next;
    showMarker(phase().marker);
    if (phase().course.kind != Syrup)
        wantedPiece()->gotoAndStop(highlighted);
    if (m_indication)
        showAssemblyHint();
    offerPieces();
}

void IceCreamTruck::showMarker(const char* marker)
{
    for (const char* other : markers)
        if (const ClipPtr frame = m_scene->find(other); frame && other != std::string_view(marker))
            hideAndRewind(frame);
    const ClipPtr frame = m_scene->child(marker);
    // Scoop phases that follow each other share one marker, which plays on instead of starting
    // over.
    if (!frame->isVisible())
        showAndPlay(frame);
}

void IceCreamTruck::offerPieces()
{
    // Old presses are dropped first, since this is also called when a refusal is over; a piece
    // must not end up with two listeners.
    m_offer.close();
    for (const ClipPtr& piece : piecesOf(*group()))
        m_offer.onPress(piece, [this, piece] { lift(piece); });
}

void IceCreamTruck::lift(const ClipPtr& piece)
{
    m_carrying.close();
    play(phase().pickSound);
    if (m_indication)
        m_hint.close();
    const bool usesScoop = phase().course.kind == Scoop || phase().course.kind == Syrup;
    if (m_kind.servesInGlass && usesScoop)
        m_scene->child("handleTool")->hide();

    const int number = numberOf(piece->name());
    // The pointer clip holds the pieces of a group in a row from the group's label: with the label
    // on frame 10, piece 3 is on frame 12.
    m_pointing->gotoAndStop(m_pointing->frameOf(phase().group) + number - 1);
    m_pointing->setPosition(m_scene->fromStage(stage().pointer()));
    m_pointing->raise();
    m_carrying.drag(m_pointing, [this, number, usesScoop] {
        if (m_kind.servesInGlass && usesScoop)
            m_scene->child("handleTool")->hide();
        drop(number);
    });
}

void IceCreamTruck::drop(int number)
{
    const char* dropArea = phase().course.kind == Base ? "hitty" : "hitty1";
    // The test has to come before the rewind to frame 1, while the clip still has the shape of the
    // carried piece.
    const bool isOver = m_pointing->hitTestObject(*m_scene->child(dropArea));
    m_pointing->gotoAndStop(1);
    // A miss is no mistake: the pieces stay on offer and the customer does not react.
    if (!isOver) {
        if (m_indication)
            showAssemblyHint();
        return;
    }
    const ClipPtr layer = layersOf(m_iceCream)->child(phase().course.layer);
    // A wrong piece is shown on the ice cream as well; refuse then lets it shrink away.
    layer->gotoAndStop(number);
    if (number != m_order[m_phase])
        return refuse(layer);

    // A layer that was refused a moment ago must not take the right piece with it.
    m_shrink.close();
    layer->setScale(1);
    const Course::Kind kind = phase().course.kind;
    play(kind == Base || kind == Topping ? rightBaseSound : rightScoopSound);
    if (m_phase + 1 < m_kind.phases.size())
        startPhase(m_phase + 1);
    else
        serve();
}

void IceCreamTruck::refuse(const ClipPtr& layer)
{
    play(wrongSound);
    m_customer->gotoAndStop(refusing);
    m_customer->child("refuse")->gotoAndPlay(1);
    const ClipPtr wanted = wantedPiece();
    if (m_indication)
        showAssemblyHint();
    // No piece can be lifted during a refusal. For a topping the lock ends with the customer's
    // animation, for the others after wrongPieceLock.
    m_offer.close();
    const Course::Kind kind = phase().course.kind;
    if (kind == Scoop || kind == Syrup)
        wanted->raise();

    m_pulse.close();
    wanted->setScale(1);
    // Growing and shrinking take 500 ms each, so the hint on the wanted piece lasts as long as
    // wrongPieceLock.
    m_pulse.tween(wanted, pulseHalf).scaleTo(pulseGrowth).then([this, wanted] {
        m_pulse.tween(wanted, pulseHalf).scaleTo(1);
    });
    const TruckPhase refused = phase();
    m_shrink.close();
    // The wrong piece stays for 500 ms and shrinks for another 500 ms, so it is gone after one
    // second.
    m_shrink.after(pulseHalf, [this, layer, refused] {
        m_shrink.tween(layer, shrinkTime).scaleTo(0).then([this, layer, refused] {
            // The scale must go back to 1, or the next piece put on this layer would stay
            // invisible.
            layer->setScale(1);
            layer->gotoAndStop(emptyFrame(refused, layer, true));
        });
    });
    if (kind == Topping)
        m_platesWaitForRefusal = true;
    else
        m_customerScope.after(wrongPieceLock, [this] { offerPieces(); });
}

void IceCreamTruck::showAssemblyHint()
{
    m_hint.close();
    const ClipPtr piece = wantedPiece();
    m_hand->raise();
    // The piece and the target sit in different parents, so both points are turned into stage
    // coordinates for the hand.
    const Point from = piece->parent()->toStage(piece->position());
    const Point to = m_scene->toStage(m_scene->child(phase().handTarget)->position());
    glideHand(m_hint, m_hand, from, to, assemblySweep);
}

void IceCreamTruck::serve()
{
    // A refusal may still be playing when the right piece lands; the flag keeps its end from
    // showing the bubble again.
    m_isServing = true;
    // The bubble belongs to the waiting frame and may be absent while the customer refuses, hence
    // find and the null check.
    if (const ClipPtr mark = m_customer->find("thinking.thinkingBubble.rightSign"))
        mark->show();
    m_offer.close();
    m_customerScope.after(toppingToServing, [this] {
        for (const char* marker : markers)
            if (const ClipPtr frame = m_scene->find(marker))
                hideAndRewind(frame);
        // Kept before any drag can start, because a missed drop returns the ice cream to this
        // place.
        m_iceCreamHome = m_iceCream->position();
        if (const ClipPtr bubble = m_customer->find("thinking.thinkingBubble"))
            bubble->hide();
        m_iceCream->raise();
        showServeHint();
        // The ice cream can be lifted one sweep of the hand later, about 1.5 seconds after the
        // last piece.
        m_customerScope.after(serveSweep, [this] { m_offer.onPress(m_iceCream, [this] { liftIceCream(); }); });
    });
}

void IceCreamTruck::showServeHint()
{
    m_hint.close();
    m_hand->raise();
    glideHand(m_hint, m_hand, m_scene->toStage(m_iceCreamHome), m_scene->toStage(m_monsters->position()), serveSweep);
}

void IceCreamTruck::liftIceCream()
{
    m_hint.close();
    m_carrying.close();
    m_carrying.drag(m_iceCream, [this] { dropIceCream(); });
}

void IceCreamTruck::dropIceCream()
{
    // While the customer still shakes its head at a wrong piece, it has no mouth to take the ice cream.
    const ClipPtr mouth = m_customer->currentFrame() == waiting ? m_customer->find("thinking.mouth") : nullptr;
    const bool reached = mouth && m_iceCream->hitTestObject(*mouth);
    // It goes home after the hit test, whatever the result, so the next customer's ice cream is
    // built in the right place.
    m_iceCream->setPosition(m_iceCreamHome);
    // Unlike the building hints, this one comes back for later customers too.
    if (!reached)
        return showServeHint();

    m_offer.close();
    m_iceCream->hide();
    m_customer->gotoAndStop(eating);
    const ClipPtr eatingAnim = m_customer->child("eatingAnim");
    const ClipPtr eaten = eatingAnim->child("thinkIceCream");
    dress(eaten);
    if (m_kind.servesInGlass) {
        const int glass = m_order.front();
        // The glass is not eaten: its layer is hidden in the eaten ice cream, and the same glass
        // is shown on the counter instead. watchCustomer stops that clip at its end.
        layersOf(eaten)->child("bottome")->hide();
        const ClipPtr leftInHand = eatingAnim->child("remainGlass");
        leftInHand->gotoAndStop(glass);
        leftInHand->hide();
        const ClipPtr leftBehind = m_scene->child("newAddition");
        leftBehind->child("remainGlass")->gotoAndStop(glass);
        leftBehind->raise();
        showAndPlay(leftBehind);
    }
}

void IceCreamTruck::customerHasEaten()
{
    m_indication = false;
    // The count goes up first, so the third customer makes it 3 and ends the step. Otherwise
    // welcomeCustomer closes the scope whose watcher led here.
    if (++m_count < customersPerTruck)
        return welcomeCustomer();
    if (m_kind.endsWithVictory)
        finishWithVictory();
    else
        finish();
}

} // namespace pipkinvale::stories
