/*
 * Records how a child of a clip is placed and turns that into a track of keys. The setters only
 * fill in the resting place, keyframes, loops and timed moves, and those that take frames check
 * them at once. Nothing is evaluated until bake(), which asks keyAt() for the pose of each frame;
 * keyAt() combines the four sources, with keyedPose() supplying the keyframes' part.
 */
#include "studio/kit/clip/Clip.h"

#include "studio/kit/clip/Snapshot.h"

#include <algorithm>
#include <stdexcept>

namespace studio {
namespace {

using platform::Key;
using platform::Tint;

Tint between(Tint from, Tint to, double t)
{
    // Only the tint is clamped: an easing may overshoot, and the other fields of a pose are meant
    // to follow it.
    t = std::clamp(t, 0.0, 1.0);
    // A tint of amount 0 has no colour worth mixing, so the other side's is used. From no tint to
    // full red, halfway is red at 0.5, not a blend with an unseen colour.
    const Color color = from.amount == 0 ? to.color : to.amount == 0 ? from.color : from.color.mixed(to.color, t);
    return {color, float(std::lerp(from.amount, to.amount, t))};
}

Pose between(const Pose& from, const Pose& to, double t)
{
    Pose pose{.tint = between(from.tint, to.tint, t)};
    for (auto field : {&Pose::x, &Pose::y, &Pose::scale, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha})
        pose.*field = std::lerp(from.*field, to.*field, t);
    return pose;
}

// Offsets and rotation add, scales and alpha multiply, so a default Pose changes nothing. Tints do
// not mix: the last one with an amount above 0 wins.
void addUp(Pose& sum, const Pose& more)
{
    for (auto field : {&Pose::x, &Pose::y, &Pose::rotation})
        sum.*field += more.*field;
    for (auto field : {&Pose::scale, &Pose::scaleX, &Pose::scaleY, &Pose::alpha})
        sum.*field *= more.*field;
    if (more.tint.amount > 0)
        sum.tint = more.tint;
}

bool looksSame(Key a, const Key& b)
{
    // Works on a copy, so that two keys on different frames can compare equal.
    a.frame = b.frame;
    return a == b;
}

std::string describe(const platform::Track& track, int index)
{
    return track.name.empty() ? "unnamed child " + std::to_string(index + 1) : "child \"" + track.name + '"';
}

} // namespace

Placement::Placement(platform::SymbolPtr symbol, std::string name, int index, int clipFrames)
    : m_track{.symbol = std::move(symbol), .name = std::move(name), .last = clipFrames}, m_index(index),
      m_clipFrames(clipFrames)
{
}

Placement& Placement::at(Point position)
{
    m_place.x = position.x;
    m_place.y = position.y;
    return *this;
}

Placement& Placement::scaled(double x, double y)
{
    m_place.scaleX *= x;
    m_place.scaleY *= y;
    return *this;
}

Placement& Placement::height(double height)
{
    // Counts the scaling given so far, without its sign, as a flip leaves the size alone. Art 50
    // high and already scaled by 2 measures 100, so height(200) doubles it again. A scaling called
    // afterwards multiplies the result.
    const double present = boundsOf(*m_track.symbol, 1).height * std::abs(m_place.scaleY);
    if (present <= 0)
        throw std::invalid_argument(describe(m_track, m_index) + " has no height to scale on its first frame");
    return scaled(height / present);
}

Placement& Placement::rotated(double degrees)
{
    m_place.rotation += degrees;
    return *this;
}

Placement& Placement::flipped()
{
    return scaled(-1, 1);
}

Placement& Placement::tinted(Color color, double amount)
{
    m_place.tint = {color, float(amount)};
    return *this;
}

Placement& Placement::during(int first, int last)
{
    require("span", first, last, m_clipFrames);
    m_track.first = first;
    m_track.last = last;
    return *this;
}

Placement& Placement::from(int first)
{
    return during(first, m_clipFrames);
}

Placement& Placement::key(int frame, const Pose& pose, Ease ease)
{
    require("keyframe", frame, frame, m_clipFrames);
    // A second keyframe on the same frame replaces the first.
    m_keyframes.insert_or_assign(frame, Keyframe{pose, ease});
    return *this;
}

Placement& Placement::loop(Move move)
{
    m_loops.push_back(std::move(move));
    return *this;
}

Placement& Placement::move(int first, int last, Move move)
{
    require("move", first, last, m_clipFrames);
    m_moves.push_back({first, last, std::move(move)});
    return *this;
}

Placement& Placement::hidden()
{
    m_track.hidden = true;
    return *this;
}

Placement& Placement::deaf()
{
    m_track.ignoresPointer = true;
    return *this;
}

Placement& Placement::solid()
{
    m_track.answersForChildren = true;
    return *this;
}

Placement& Placement::stopped(int frame)
{
    m_track.stopped = true;
    return startingAt(frame);
}

Placement& Placement::startingAt(int frame)
{
    // Art and text have a single frame, so for them only frame 1 passes.
    const auto* timeline = std::get_if<platform::TimelineData>(&m_track.symbol->data);
    require("starting frame", frame, frame, timeline ? timeline->frameCount : 1);
    m_track.startFrame = frame;
    return *this;
}

Placement& Placement::maskedBy(const Placement& mask)
{
    if (&mask == this)
        throw std::invalid_argument(describe(m_track, m_index) + " cannot mask itself");
    // Only the index is kept, so the mask must be a child of the same clip.
    m_track.mask = mask.m_index;
    return *this;
}

void Placement::require(const char* what, int first, int last, int limit) const
{
    requireFrames(describe(m_track, m_index) + ": its " + what, first, last, limit);
}

Pose Placement::keyedPose(int frame) const
{
    if (m_keyframes.empty())
        return {};
    // The first keyframe after this frame. On a keyframe itself the search moves past it, and the
    // blend then starts at its pose.
    const auto next = m_keyframes.upper_bound(frame);
    if (next == m_keyframes.begin())
        return next->second.pose;
    const auto& [start, from] = *std::prev(next);
    if (next == m_keyframes.end())
        return from.pose;
    const auto& [end, to] = *next;
    // The easing is that of the keyframe being approached. With keyframes on 1 and 11, frame 6
    // eases 5/10. The map's frames are distinct, so the divisor is never zero.
    return between(from.pose, to.pose, eased(to.ease, double(frame - start) / (end - start)));
}

Key Placement::keyAt(int frame) const
{
    Pose pose = m_place;
    addUp(pose, keyedPose(frame));
    for (const Move& loop : m_loops)
        addUp(pose, loop(double(frame - m_track.first) / (m_track.last - m_track.first + 1)));
    for (const auto& [first, last, move] : m_moves)
        addUp(pose, move(frame >= last ? 1 : frame <= first ? 0 : double(frame - first) / (last - first)));
    // One value that is infinite or not a number spoils the whole sum, so a single test covers all
    // seven.
    if (!std::isfinite(pose.x + pose.y + pose.scale + pose.scaleX + pose.scaleY + pose.rotation + pose.alpha))
        throw std::invalid_argument(describe(m_track, m_index) + ": its pose on frame " + std::to_string(frame) +
                                    " is not a number");
    // A tint without an amount becomes the default one, so that an unseen colour does not make two
    // keys differ.
    return {frame, Matrix::placing({pose.x, pose.y}, pose.scale * pose.scaleX, pose.scale * pose.scaleY, pose.rotation),
            float(std::clamp(pose.alpha, 0.0, 1.0)), pose.tint.amount > 0 ? pose.tint : Tint{}};
}

platform::Track Placement::bake(int beat) const
{
    platform::Track track = m_track;
    const bool isStill = m_keyframes.empty() && m_loops.empty() && m_moves.empty();
    for (int frame = track.first; frame <= (isStill ? track.first : track.last); ++frame) {
        // Steps back to the start of the beat, counted from the clip's first frame. With a beat of
        // 3, frames 4 to 6 take the pose of 4; a child that begins on 5 uses 5 for frames 5 and 6,
        // then 7 for the next beat.
        Key key = keyAt(std::max(track.first, frame - (frame - 1) % beat));
        key.frame = frame;
        // Writes a key only where the look changes, so each key has to hold until the next.
        if (track.keys.empty() || !looksSame(key, track.keys.back()))
            track.keys.push_back(key);
    }
    // A lone key with the default look adds nothing, so the track goes without keys.
    if (track.keys.size() == 1 && looksSame(track.keys.front(), {}))
        track.keys.clear();
    return track;
}

} // namespace studio
