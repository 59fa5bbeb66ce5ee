/*
 * Keeps at most one back button up: adding one first closes the scope that holds the old button
 * and its attachment.
 */
#include "shell/BackButton.h"

#include "shell/ShellClips.h"

namespace pipkinvale {

const ClipPtr& BackButton::add()
{
    remove();
    m_clip = cornerButton("backBtn", "homeButton", 0);
    m_transition.attachBelow(m_scope, m_clip);
    return m_clip;
}

void BackButton::raise() const
{
    if (m_clip)
        m_clip->raise();
}

void BackButton::remove()
{
    m_scope.close();
    m_clip = nullptr;
}

} // namespace pipkinvale
