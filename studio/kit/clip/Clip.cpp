/*
 * Builds timelines out of pieces. A Piece turns art, text or a clip into a shared constant symbol
 * as soon as it is made, so later changes to the clip it came from do not reach it. Clip gathers
 * placements, labels, stops and a window, and bake() writes them out as a new symbol; bounds() and
 * still() bake the whole clip again on each call. Frames count from 1.
 */
#include "studio/kit/clip/Clip.h"

#include "studio/kit/clip/Snapshot.h"

#include <algorithm>
#include <stdexcept>

namespace studio {
namespace {

template <class Data>
platform::SymbolPtr symbolOf(Data data)
{
    return std::make_shared<const platform::Symbol>(platform::Symbol{std::move(data)});
}

} // namespace

// Converts to this beat's rate, rounds to whole beats and keeps at least one. With the default 60
// and 3, 5 frames become 12.5, which is 4.17 beats, so 4 beats or 12 frames; 0 still gives 3.
int Beat::lasting(int frames) const
{
    return this->frames * std::max(1, int(std::lround(frames * rate / framesPerSecond / this->frames)));
}

Piece::Piece(const Art& art) : m_symbol(symbolOf(platform::ShapeData(art.figures()))) {}

Piece::Piece(const Clip& clip) : m_symbol(clip.bake()) {}

Piece::Piece(const TextBox& text)
    : m_symbol(
          symbolOf(platform::TextData{text.box, text.text, {text.font, text.size, text.color, text.align, text.wraps}}))
{
}

Clip::Clip(int frames) : m_frames(frames)
{
    if (frames < 1)
        throw std::invalid_argument("a clip needs at least one frame");
}

Clip Clip::holding(const Piece& child)
{
    Clip clip;
    clip.add(child);
    return clip;
}

Clip Clip::holding(const std::string& name, const Piece& child)
{
    Clip clip;
    clip.add(name, child);
    return clip;
}

Clip Clip::untouchable(const Piece& child)
{
    Clip clip;
    clip.add(child).deaf();
    return clip;
}

Clip Clip::ofFrames(const std::vector<Piece>& looks)
{
    // An empty list throws here, since a clip needs a frame.
    Clip clip(int(looks.size()));
    for (int frame = 1; const Piece& look : looks)
        clip.add(look).onFrame(frame++);
    clip.stopAt(1);
    return clip;
}

Clip Clip::looping(const Piece& piece, int frames, Move move)
{
    Clip clip(frames);
    clip.add(piece).loop(std::move(move));
    return clip;
}

Clip Clip::floating(const Piece& piece, int frames, int turn, double height)
{
    // Only the fraction counts as phase: turns 0, 1, 2 and 3 start at 0, 0.37, 0.74 and 0.11 of a
    // cycle.
    return looping(piece, frames, moves::bob(height, 1, std::fmod(turn * 0.37, 1)));
}

Placement& Clip::add(const Piece& piece)
{
    return place(piece.symbol(), {});
}

Placement& Clip::add(const std::string& name, const Piece& piece)
{
    if (!std::holds_alternative<platform::ShapeData>(piece.symbol()->data))
        return place(piece.symbol(), name);
    return place(holding(piece).bake(), name);
}

Placement& Clip::place(platform::SymbolPtr symbol, std::string name)
{
    // A deque keeps references to its elements valid while more are added at the end, so callers
    // may hold on to a placement, for instance to pass it to maskedBy(). The index is the child's
    // position in the list.
    return m_children.emplace_back(Placement(std::move(symbol), std::move(name), int(m_children.size()), m_frames));
}

Clip& Clip::label(int frame, const std::string& text)
{
    requireFrames("the label \"" + text + '"', frame, frame, m_frames);
    // Keeps the labels sorted by frame; those on the same frame stay in the order of their adding.
    m_labels.insert(std::ranges::upper_bound(m_labels, frame, {}, &platform::Label::frame), {frame, text});
    return *this;
}

Clip& Clip::stopAt(int frame)
{
    requireFrames("a stop", frame, frame, m_frames);
    // The stops stay sorted, which the binary search relies on, and a repeated stop is ignored.
    if (!std::ranges::binary_search(m_stops, frame))
        m_stops.insert(std::ranges::upper_bound(m_stops, frame), frame);
    return *this;
}

Clip& Clip::onBeat(int frames)
{
    // The first test also keeps the remainder from dividing by zero. A clip of 12 frames can keep
    // a beat of 3 but not of 5.
    if (frames < 1 || m_frames % frames != 0)
        throw std::invalid_argument("a clip of " + std::to_string(m_frames) + " frames cannot keep a beat of " +
                                    std::to_string(frames));
    m_beat = frames;
    return *this;
}

Clip& Clip::confineTo(const Path& region)
{
    m_window = region;
    return *this;
}

Clip& Clip::pinBounds(const Rect& box)
{
    m_pinnedBounds = box;
    // There is one window, so this replaces a region set earlier.
    return confineTo(Path::rectangle(box));
}

Rect Clip::bounds(int frame) const
{
    requireFrames("the frame to measure", frame, frame, m_frames);
    return boundsOf(*bake(), frame);
}

Art Clip::still(int frame) const
{
    requireFrames("the frame of a still", frame, frame, m_frames);
    return stillOf(*bake(), frame);
}

platform::SymbolPtr Clip::bake() const
{
    platform::TimelineData timeline{
        .frameCount = m_frames, .labels = m_labels, .stops = m_stops, .window = m_window, .beat = m_beat};
    for (const Placement& child : m_children)
        timeline.tracks.push_back(child.bake(m_beat));
    // On top, so that the children keep the indices that the recipe gave them.
    if (m_pinnedBounds)
        timeline.tracks.push_back(
            {.symbol = Piece(touchArea(box(*m_pinnedBounds))).symbol(), .last = m_frames, .ignoresPointer = true});
    return symbolOf(std::move(timeline));
}

} // namespace studio
