/*
 * Gives the activities their common ground: sounds, a single pending delay, dragging with a way
 * back, and the chime and stars of a success. Touches, drags and the star watch hang on m_visit,
 * which reset() closes and the next visit fills again. The delay belongs to the desk instead, so
 * an end voice can still come after its panel has been reset.
 */
#include "GamesAS/adventure/Panel.h"

#include "GamesAS/kit/ClipWatch.h"
#include "platform/audio/Mixer.h"

namespace pipkinvale::adventure {

Channel PanelDesk::play(Scope& owner, const std::string& path, Action ended)
{
    if (path.empty())
        return {};
    return mixer().play(owner, path, {.onEnd = std::move(ended)});
}

void PanelDesk::later(Duration delay, Action action)
{
    m_delay.close();
    m_delay.after(delay, std::move(action));
}

Panel::Panel(PanelDesk& desk, ClipPtr clip) : m_desk(desk), m_clip(std::move(clip)), m_visit(desk.scope()) {}

void Panel::prepare()
{
    part("stars")->gotoAndStop(1);
}

void Panel::reset()
{
    m_visit.close();
    part("stars")->gotoAndStop(1);
}

Handle Panel::carry(const ClipPtr& piece, Action drop)
{
    return m_visit.onPress(piece, [this, piece, drop = std::move(drop)] {
        // miss() goes back to this point, so it is noted before the drag moves the piece.
        m_pickedUpAt = piece->position();
        piece->raise();
        m_visit.drag(piece, drop);
    });
}

void Panel::miss(const ClipPtr& piece)
{
    piece->setPosition(m_pickedUpAt);
    m_desk.play(m_desk.effects().wrong);
}

// With a wait of 500 ms the chime sounds at 0.5 s and the voice at 1.5 s. The voice is copied at
// the call, so a later setEndVoice() does not change it, but another later() on the desk replaces
// whatever is still pending.
void Panel::cheer(Duration wait)
{
    const auto endVoice = [this, voice = m_endVoice] {
        m_desk.play(m_desk.effects().complete);
        m_desk.later(1s, [this, voice] { m_desk.play(voice); });
    };
    if (wait > 0ms)
        m_desk.later(wait, endVoice);
    else
        endVoice();
}

void Panel::burstStars(std::optional<Point> at)
{
    const ClipPtr stars = part("stars");
    stars->raise();
    if (at)
        stars->setPosition(*at);
    playThrough(m_visit, stars, [stars] { stars->gotoAndStop(1); });
}

} // namespace pipkinvale::adventure
