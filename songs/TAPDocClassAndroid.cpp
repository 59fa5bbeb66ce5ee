/*
 * Plays the actors of a scene by taps and by the labels on their timelines. After setAll() has
 * emptied the lists, the enlisting methods fill them and divideAllClips() connects the taps. A tap
 * sets clips going; manageAndStop() then looks, frame by frame, at the labels they stand on, and
 * stops them, sounds their cues, starts others or lets held ones go. Between the two, m_dic keeps
 * the names of clips that still await their release.
 */
#include "songs/TAPDocClassAndroid.h"

#include "platform/data/Strings.h"
#include "shell/shared/Global.h"

#include <algorithm>
#include <utility>

namespace pipkinvale::songs {
namespace {

constexpr std::string_view rest = "stop";
/// In the parent's units, on each frame.
constexpr double runningStep = 7;

bool hasLabel(const Clip& clip, std::string_view text)
{
    return std::ranges::count(clip.labels(), text, &Label::text) > 0;
}

bool standsOn(const Clip& clip, std::string_view text)
{
    // Looks through all the labels, since one frame can bear several, such as a cue and the rest.
    return std::ranges::any_of(
        clip.labels(), [&](const Label& label) { return label.frame == clip.currentFrame() && label.text == text; });
}

void stopIfAtRest(Clip& clip)
{
    if (standsOn(clip, rest))
        clip.stop();
}

void sendToRest(Clip& clip)
{
    if (hasLabel(clip, rest))
        clip.gotoAndStop(rest);
}

void restAndTakeTaps(Clip& clip)
{
    sendToRest(clip);
    clip.setIgnoresPointer(false);
}

/// The inner clip whose animation a group tap clip shares. Null for any other tap clip.
ClipPtr groupAnimationOf(const Clip& clip)
{
    const ClipPtr group = clip.parent();
    return clip.nameContains("_TAP_M") && group->nameContains("_MULTI") ? group->parent() : nullptr;
}

void run(Clip& clip)
{
    if (clip.nameContains("_RUNN")) {
        // With a width of 100, x steps from -95 to -102 and on the next frame jumps to 100 beyond
        // the right edge, which is first turned into the parent's units. A "_RUNP" clip has no
        // such return.
        const double rightEdge = clip.parent()->fromStage(Global::at(1, 0.5)).x;
        clip.setX(clip.x() >= -clip.width() ? clip.x() - runningStep : rightEdge + clip.width());
    } else if (clip.nameContains("_RUNP")) {
        clip.moveBy({runningStep, 0});
    }
}

} // namespace

void TAPDocClassAndroid::setAll()
{
    m_taps.close();
    m_innerClipArr.clear();
    m_tapClipArr.clear();
    m_syncClipArr.clear();
    m_osClipArr.clear();
    m_dic.clear();
}

void TAPDocClassAndroid::innerClipSet(const ClipPtr& clip)
{
    // A "_MULTI" group arrives here through the recursion below. Without "_INNER" in its own name
    // it only passes its children on, and is not itself watched for its rest.
    if (clip->nameContains("_INNER"))
        m_innerClipArr.push_back(clip);
    for (const ClipPtr& child : clip->clips()) {
        if (child->nameContains("_TAP")) {
            tapClipSet(child);
        } else if (child->nameContains("_SYNC")) {
            syncClipSet(child);
        } else if (child->nameContains("_MULTI")) {
            stopIfAtRest(*clip);
            innerClipSet(child);
        }
    }
}

void TAPDocClassAndroid::tapClipSet(const ClipPtr& clip)
{
    m_tapClipArr.push_back({clip});
    stopIfAtRest(*clip);
}

void TAPDocClassAndroid::syncClipSet(const ClipPtr& clip)
{
    m_syncClipArr.push_back({clip});
    stopIfAtRest(*clip);
}

void TAPDocClassAndroid::onlySoundClipSet(const ClipPtr& clip)
{
    m_osClipArr.push_back(clip);
    stopIfAtRest(*clip);
}

void TAPDocClassAndroid::divideAllClips()
{
    for (const Actor& actor : m_tapClipArr)
        m_taps.onTap(actor.clip, [this, clip = actor.clip] { tapTapClip(clip); });
    for (const Actor& actor : m_syncClipArr)
        m_taps.onTap(actor.clip,
                     [this, clip = actor.clip](const TouchEvent& tap) { tapSyncClip(clip, tap.target->name()); });
    for (const ClipPtr& clip : m_osClipArr)
        m_taps.onTap(clip, [this, clip] { tapSoundOnlyClip(*clip); });
}

void TAPDocClassAndroid::manageAndStop()
{
    // An actor may have left with its span on its parent's timeline.
    for (Actor& actor : m_tapClipArr)
        if (actor.clip->isOnStage())
            tapClipStop(actor);
    for (Actor& actor : m_syncClipArr)
        if (actor.clip->isOnStage())
            syncClipStop(actor);
    for (const ClipPtr& clip : m_innerClipArr)
        stopIfAtRest(*clip);
    for (const ClipPtr& clip : m_osClipArr)
        stopIfAtRest(*clip);
    // Comes last, because it sends a clip to "ONLEFT" or "ONRIGHT", and syncClipStop() would take
    // it back to rest from there in the same pass.
    passWait();
}

void TAPDocClassAndroid::removeTAPStuff()
{
    m_wait.reset();
    tapSound.muteAll();
}

void TAPDocClassAndroid::tapTapClip(const ClipPtr& clip)
{
    if (!clip->nameContains("_ONLYR")) {
        clip->play();
    } else if (!clip->nameContains("_DIS") && hasLabel(*clip, rest)) {
        // Taps stay off until endLyricOnlyRun() finds this name in m_dic and rests the clip.
        clip->setIgnoresPointer(true);
        m_dic.insert(clip->name());
        clip->gotoAndPlay(rest);
    }

    const ClipPtr parent = clip->parent();
    if (parent->nameContains("_INNER")) {
        // The parent is held until releaseParent() sees this clip done: at its rest for "tapstop",
        // on its last frame for "tapplay".
        if (parent->currentLabel() == "tapstop" || parent->currentLabel() == "tapplay")
            hold(*parent);
    } else if (const ClipPtr shared = groupAnimationOf(*clip); shared && hasLabel(*shared, rest)) {
        // tapClipStop() lets the clip take taps again once the shared animation is on its last
        // frame.
        clip->setIgnoresPointer(true);
        shared->gotoAndPlay(rest);
    }
}

void TAPDocClassAndroid::tapSyncClip(const ClipPtr& clip, const std::string& touched)
{
    if (!clip->nameContains("_SYNC_D"))
        return clip->play();

    m_wait.reset();
    const std::vector<ClipPtr> watched = clip->clips("_SYNCINNER");
    const bool isSide = touched == "ONLEFT" || touched == "ONRIGHT";
    // Both clips need the touched side as a label, because passWait() waits until the inner one
    // stands on it and then sends the outer one there.
    if (!isSide || watched.empty() || !hasLabel(*clip, touched) || !hasLabel(*watched.back(), touched))
        return;
    clip->setIgnoresPointer(true);
    m_wait = Wait{clip, watched.back(), touched};
}

void TAPDocClassAndroid::tapSoundOnlyClip(const Clip& clip)
{
    for (const Label& label : clip.labels())
        if (contains(label.text, "OPS_"))
            tapSound.loadAndPlaySound(label.text);
}

void TAPDocClassAndroid::tapClipStop(Actor& actor)
{
    Clip& clip = *actor.clip;
    run(clip);
    if (const ClipPtr shared = groupAnimationOf(clip); shared && shared->isOnLastFrame())
        restAndTakeTaps(clip);
    if (clip.nameContains("_ONLYR"))
        endLyricOnlyRun(clip);
    stopIfAtRest(clip);
    // Follows endLyricOnlyRun(), so that a clip just sent to rest can free its parent in the same
    // pass.
    releaseParent(clip);
    if (standsOn(clip, "SYNCPLAY"))
        sendToRest(clip);
    // Follows the jumps above, so the cues are those of the frame where the clip ends up.
    playCue(actor);
    if ((clip.nameContains("_ASYNC") && standsOn(clip, "PLAYANOTHER")) || standsOn(clip, "both"))
        getAllClipLabels(clip.name());
}

void TAPDocClassAndroid::syncClipStop(Actor& actor)
{
    Clip& clip = *actor.clip;
    if (clip.nameContains("_SYNC_D") && (standsOn(clip, "ONLEFT") || standsOn(clip, "ONRIGHT")))
        restAndTakeTaps(clip);
    playCue(actor);
    stopIfAtRest(clip);
    if (standsOn(clip, "SYNCPLAY"))
        getAllClipLabels(clip.name());
}

void TAPDocClassAndroid::passWait()
{
    if (!m_wait || !standsOn(*m_wait->syncInnerChild, m_wait->rightleftName))
        return;
    m_wait->rightleftClip->gotoAndPlay(m_wait->rightleftName);
    m_wait.reset();
}

/// The run lasts from "stop" to the next label that is no sound cue.
void TAPDocClassAndroid::endLyricOnlyRun(Clip& clip)
{
    const std::string& section = clip.currentLabel();
    // The erase is tested last, so the name goes only when the run is over, and a clip that no tap
    // has started is left alone.
    if (section != rest && !contains(section, "PS") && m_dic.erase(clip.name()))
        restAndTakeTaps(clip);
}

/// Lets the inner clip that a tap clip held go on, once that tap clip is done.
void TAPDocClassAndroid::releaseParent(const Clip& clip)
{
    const ClipPtr parent = clip.parent();
    const std::string& section = parent->currentLabel();
    // Only a parent whose name is in m_dic goes on, and just once for each hold: "tapstop" starts
    // it again from frame 1, "tapplay" from where it was held.
    if (section == "tapstop" && standsOn(clip, rest) && m_dic.erase(parent->name()))
        parent->gotoAndPlay(1);
    else if (section == "tapplay" && clip.isOnLastFrame() && m_dic.erase(parent->name()))
        parent->play();
}

void TAPDocClassAndroid::playCue(Actor& actor)
{
    const int frame = actor.clip->currentFrame();
    // A cue sounds on arrival, not again on each pass while the clip stays there. Over frames 4,
    // 5, 5, 6, 5, a cue on 5 sounds at the second and the last.
    if (std::exchange(actor.lastFrame, frame) == frame)
        return;
    for (const Label& label : actor.clip->labels())
        if (label.frame == frame && contains(label.text, "PS_"))
            tapSound.loadAndPlaySound(label.text);
}

// A label that equals another clip's name ties the two together: when "bell" calls this, each tap
// clip with a label "bell" plays from it.
void TAPDocClassAndroid::getAllClipLabels(const std::string& name)
{
    for (const Actor& actor : m_tapClipArr) {
        if (!hasLabel(*actor.clip, name))
            continue;
        actor.clip->gotoAndPlay(name);
        if (const ClipPtr parent = actor.clip->parent(); parent && parent->nameContains("_INNER"))
            hold(*parent);
    }
}

void TAPDocClassAndroid::hold(Clip& inner)
{
    inner.stop();
    m_dic.insert(inner.name());
}

} // namespace pipkinvale::songs
