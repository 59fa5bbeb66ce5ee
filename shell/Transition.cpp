/*
 * Runs one covering clip at a time and swaps the screens beneath it midway. All its frame handlers
 * live in m_scope, so a new transition drops those of the one before.
 */
#include "shell/Transition.h"

#include "shell/ShellClips.h"

namespace pipkinvale {
namespace {

constexpr double transitionHeight = 1.02;

} // namespace

void Transition::AddTransitionScreen(const std::string& name, const Action& followOn)
{
    RemoveTransitionScreen();
    const ClipPtr clip = name.empty() ? nullptr : openShellClip(m_scope, "MainFla/" + name);
    // With no clip there is no transition to end, so m_ended is not run.
    if (!clip)
        return followOn();

    const ClipPtr animation = clip->child("mc");
    m_clip = clip;
    clip->setName("transition");
    stretchOverScreen(animation, Stretch::ToScreen, transitionHeight);
    addShield(clip);
    m_scope.attach(clip, stage().handle());

    animation->gotoAndPlay(1);
    // A clip of 50 frames hands over at frame 23: 50 / 2.2 is 22.7, cut to 22, plus 1.
    m_scope.atFrame(animation, handOverFrame(animation->totalFrames()), followOn);
    m_scope.atFrame(animation, animation->totalFrames(), [this] {
        RemoveTransitionScreen();
        m_ended();
    });
    // The follow-on may add nodes above the clip, so it is brought back on top.
    m_scope.everyRefresh([clip] {
        if (stage().indexOf(*clip) != stage().childCount() - 1)
            clip->raise();
    });
}

void Transition::attachBelow(Scope& owner, const NodePtr& node) const
{
    owner.attach(node, stage().handle());
    if (m_clip)
        m_clip->raise();
}

void Transition::RemoveTransitionScreen()
{
    m_scope.close();
    m_clip = nullptr;
}

} // namespace pipkinvale
