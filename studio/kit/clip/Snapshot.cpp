/*
 * Works out the area or the picture of one frame by walking a symbol's data recursively. Shapes
 * and texts end the walk; a timeline goes on into each present track's symbol, at that track's
 * startFrame and under the matrix of the key in force. Hidden, masking and transparent tracks stay
 * out of the picture but still count in the bounds.
 */
#include "studio/kit/clip/Snapshot.h"

#include <algorithm>
#include <stdexcept>

namespace studio {
namespace {

using namespace platform;

bool isPresent(const Track& track, int frame)
{
    return track.first <= frame && frame <= track.last;
}

// Takes the last key that is not after the frame: with keys at 1, 5 and 9, frame 7 gets the one at
// 5. Keys must be sorted by frame. Before the first key, the first applies.
Key keyOf(const Track& track, int frame)
{
    if (track.keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    return next == track.keys.begin() ? *next : *std::prev(next);
}

Art placedStill(const Track& track, int frame)
{
    return isPresent(track, frame) ? stillOf(*track.symbol, track.startFrame).transformed(keyOf(track, frame).matrix)
                                   : Art();
}

Art timelineStill(const TimelineData& timeline, int frame)
{
    Art art;
    for (int index = 0; index < int(timeline.tracks.size()); ++index) {
        const Track& track = timeline.tracks[index];
        const Key key = keyOf(track, frame);
        const bool isMask = std::ranges::count(timeline.tracks, index, &Track::mask) > 0;
        if (track.hidden || isMask || key.alpha == 0)
            continue;
        Art child = placedStill(track, frame).tinted(key.tint.color, key.tint.amount).faded(key.alpha);
        // The mask's own hidden flag and alpha are not looked at; only its outline at this frame
        // counts.
        if (track.mask)
            child = child.clippedTo(placedStill(timeline.tracks.at(*track.mask), frame).outline());
        art += child;
    }
    return timeline.window ? art.clippedTo(*timeline.window) : art;
}

} // namespace

Rect boundsOf(const Symbol& symbol, int frame, const Matrix& matrix)
{
    if (const auto* shape = std::get_if<ShapeData>(&symbol.data))
        return matrix.map(shape->bounds());
    if (const auto* text = std::get_if<TextData>(&symbol.data))
        return matrix.map(text->box);
    const auto& timeline = std::get<TimelineData>(symbol.data);
    Rect bounds;
    // The matrix is handed down instead of mapping the child's finished box, so a rotated shape is
    // boxed once, at the leaf.
    for (const Track& track : timeline.tracks)
        if (isPresent(track, frame))
            bounds = bounds.united(boundsOf(*track.symbol, track.startFrame, matrix * keyOf(track, frame).matrix));
    return timeline.window ? bounds.intersected(matrix.map(timeline.window->bounds())) : bounds;
}

Art stillOf(const Symbol& symbol, int frame)
{
    if (const auto* shape = std::get_if<ShapeData>(&symbol.data))
        return Art(shape->figures());
    if (const auto* timeline = std::get_if<TimelineData>(&symbol.data))
        return timelineStill(*timeline, frame);
    return {};
}

// A frameCount of 0 lets no range through.
void requireFrames(const std::string& what, int first, int last, int frameCount)
{
    if (1 <= first && first <= last && last <= frameCount)
        return;
    const std::string frames = std::to_string(first) + (first == last ? "" : " to " + std::to_string(last));
    throw std::out_of_range(what + " (" + frames + ") does not lie within the frames 1 to " +
                            std::to_string(frameCount));
}

} // namespace studio
