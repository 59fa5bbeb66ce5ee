/*
 * Runs the dressing of two monsters by drag and drop. The visibility of a monster's own clip for
 * each kind is the record of what it wears: loadGame() hides them all, judge() reads one to accept
 * or refuse a piece, and putOn() shows it. The drag's callbacks lead from a drop to putOn(),
 * refuse() or the way back after a miss. m_worn counts the pieces put on, and the eighth ends the
 * game.
 */
#include "GamesAS/stories/moon/Dressup.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Dragging.h"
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
    // An underscore goes before the kind, so "drag_cap2" matches "_cap". A name with no known kind
    // gives an empty string.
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

    const ClipPtr cap = m_dressup->child("monster1.cap");
    glideHand(m_hint, m_dressup->child("dragHand"), m_dressup->child("drag_cap2")->toStage({}), cap->toStage({}),
              hintTime)
        .ease(Ease::QuadOut);

    for (const char* kind : kinds)
        for (const char* number : {"1", "2"})
            offer(m_dressup->child(std::string("drag_") + kind + number));
}

void Dressup::offer(const ClipPtr& piece)
{
    // onArrive looks the monster up again. judge() answers Arrived only when there is one, and
    // putOn() relies on that, as it does not test for null.
    dragToTarget(m_step, piece,
                 {.onLift = [this, piece] { lift(piece); },
                  .onArrive = [this, piece] { putOn(monsterUnder(*piece), piece); },
                  .onMiss = [this, piece] { putBackBehindTheFront(piece); },
                  .judge = [this, piece] { return judge(*piece); },
                  .onRefuse = [this, piece] { refuse(piece); },
                  .letGoOnLeaving = storyClip()});
    piece->gotoAndStop(atRest);
}

void Dressup::lift(const ClipPtr& piece)
{
    m_hint.close();
    play(liftSound);
    piece->gotoAndStop(held);
}

ClipPtr Dressup::monsterUnder(const Clip& piece) const
{
    for (const char* name : {"monster1", "monster2"})
        if (const ClipPtr monster = m_dressup->child(name); piece.hitTestObject(*monster))
            return monster;
    return nullptr;
}

Landing Dressup::judge(const Clip& piece) const
{
    const ClipPtr monster = monsterUnder(piece);
    if (!monster)
        return Landing::Missed;
    // The number in a piece's name plays no part: either cap fits either monster, as long as that
    // one wears none yet.
    return monster->child(kindOf(piece))->isVisible() ? Landing::Refused : Landing::Arrived;
}

void Dressup::putOn(const ClipPtr& monster, const ClipPtr& piece)
{
    const std::string kind = kindOf(*piece);
    piece->hide();
    monster->child(kind)->show();
    // Only the cap and the shoes have an extra, and the lookup by find() lets a monster go without
    // it.
    if (const char* extra = extraFor(kind))
        if (const ClipPtr part = monster->find(extra))
            part->show();
    play(wornSound);
    if (++m_worn == pieces)
        finishWithConfetti(m_confity, {cheerSound});
}

void Dressup::refuse(const ClipPtr& piece)
{
    piece->gotoAndStop(atRest);
    play(wrongDropSound);
}

void Dressup::putBackBehindTheFront(const ClipPtr& piece)
{
    piece->gotoAndStop(atRest);
    // With bx at index 12 the piece goes in at 11. Where there is no bx, its depth is left alone.
    if (const ClipPtr front = m_dressup->find("bx"))
        m_dressup->addAt(piece, m_dressup->indexOf(*front) - 1);
}

} // namespace pipkinvale::stories
