#include "GamesAS/stories/moon/Dressup.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::stories {
namespace {

constexpr int atRest = 1;
constexpr int held = 2;
constexpr Duration hintTime = 1s;
constexpr const char* kinds[] = {"cap", "jacket", "shoes", "gloves"};
constexpr int pieces = 8;

constexpr const char* liftSound = "CommonSounds/Sfx/SfxComputerError14.mp3";
constexpr const char* wornSound = "CommonSounds/Sfx/SfxWindChime4.mp3";

/// "drag_jacket2" is a jacket.
std::string kindOf(const Clip& piece)
{
    for (const char* kind : kinds)
        if (piece.name().find(std::string("_") + kind) != std::string::npos)
            return kind;
    return {};
}

/// What shows with the worn piece of that kind, when the monster has it.
const char* extraFor(const std::string& kind)
{
    return kind == "cap" ? "cp" : kind == "shoes" ? "sh" : nullptr;
}

} // namespace

void Dressup::loadGame(const ClipPtr& story)
{
    m_dressup = story->child("dressup");
    m_confity = story->child("confity");
    Utilities::fillScreen(m_dressup);
    Utilities::fillScreen(m_confity);
    hideAndRewind(m_confity);

    for (const char* name : {"monster1", "monster2"}) {
        const ClipPtr monster = m_dressup->child(name);
        for (const char* kind : kinds)
            monster->child(kind)->hide();
        const ClipPtr cp = monster->find("cp"), sh = monster->find("sh");
        if (cp && sh) {
            cp->hide();
            sh->hide();
        }
    }

    m_hand = m_dressup->child("dragHand");
    m_hand->setIgnoresPointer(true);
    const ClipPtr cap = m_dressup->child("monster1.cap");
    loopHint(m_dressup->child("drag_cap2")->position(), m_dressup->fromStage(cap->toStage({})));

    for (const char* kind : kinds)
        for (const char* number : {"1", "2"}) {
            const ClipPtr piece = m_dressup->child(std::string("drag_") + kind + number);
            piece->gotoAndStop(atRest);
            m_step.onPress(piece, [this, piece] { lift(piece); });
        }
}

void Dressup::loopHint(Point from, Point to)
{
    m_hand->setPosition(from);
    m_hint.tween(m_hand, hintTime).moveTo(to).ease(Ease::QuadOut).onBeat(hintBeat).then([this, from, to] {
        loopHint(from, to);
    });
}

void Dressup::lift(const ClipPtr& piece)
{
    m_hint.close();
    m_hand->hide();
    play(liftSound);
    const Point home = piece->position();
    piece->gotoAndStop(held);
    piece->raise();
    m_dragging.close();
    const auto dropHere = [this, piece, home] { drop(piece, home); };
    m_dragging.drag(piece, dropHere);
    m_dragging.on(storyClip(), Touch::Out, dropHere);
}

void Dressup::drop(const ClipPtr& piece, Point home)
{
    m_dragging.close();
    const ClipPtr first = m_dressup->child("monster1"), second = m_dressup->child("monster2");
    const ClipPtr monster = piece->hitTestObject(*first) ? first : piece->hitTestObject(*second) ? second : nullptr;
    if (monster && putOn(monster, kindOf(*piece))) {
        piece->hide();
        play(wornSound);
        if (++m_worn == pieces)
            finishWithConfetti(m_confity, {cheerSound});
        return;
    }
    piece->setPosition(home);
    piece->gotoAndStop(atRest);
    if (monster)
        return play(wrongDropSound);
    // Back behind the front piece, as it lay.
    if (const ClipPtr front = m_dressup->find("bx"))
        m_dressup->addAt(piece, m_dressup->indexOf(*front) - 1);
}

bool Dressup::putOn(const ClipPtr& monster, const std::string& kind)
{
    const ClipPtr worn = monster->child(kind);
    if (worn->isVisible())
        return false;
    worn->show();
    if (const char* extra = extraFor(kind))
        if (const ClipPtr part = monster->find(extra))
            part->show();
    return true;
}

} // namespace pipkinvale::stories
