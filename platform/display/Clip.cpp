/*
 * Keeps a tree of display nodes, whose children come from a symbol's timeline, from code, or from
 * both. Every track has a slot for the child it spawned, and `enterFrame` fills, poses or empties
 * the slots to suit a frame. Each call of `advanceAll` moves the playing clips on by one frame and
 * runs their hooks afterwards, while `go` jumps and runs the hook at once. Frames that change
 * nothing skip `enterFrame`. The rest finds children by dotted path, keeps overlays above ordinary
 * nodes added on top, and works out bounds and hits.
 */
#include "platform/display/Clip.h"

#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"

#include <utility>

namespace platform {
namespace {

// Outlives every call, so that functions which return a reference have something to refer to when
// there is no text.
const std::string noText;

/// Every clip of more than one frame, oldest first.
thread_local std::vector<std::weak_ptr<Clip>> animatedClips;

NodePtr instantiate(const SymbolPtr& symbol, const std::shared_ptr<const ClipSource>& source)
{
    // The pointer shares ownership of the symbol but points at the shape inside it, so the shape
    // is not copied and the symbol lives as long as the node.
    if (const auto* shape = std::get_if<ShapeData>(&symbol->data))
        return Shape::make({symbol, shape});
    if (const auto* text = std::get_if<TextData>(&symbol->data))
        return TextField::make(*text);
    // A picture that cannot be decoded becomes an empty one, so the track still gets its node.
    if (const auto* image = std::get_if<ImageData>(&symbol->data))
        return Bitmap::make(Image::decode(image->encoded).value_or(Image()));
    return Clip::make(symbol, source);
}

const Key& keyOn(const Track& track, int frame)
{
    // Finds the last key at or before the frame: with keys on 1, 5 and 9, frame 7 uses the key on
    // 5. A frame before the first key uses the first. The keys must be sorted, and there must be
    // at least one.
    const auto later = std::ranges::upper_bound(track.keys, frame, {}, &Key::frame);
    return later == track.keys.begin() ? *later : *(later - 1);
}

/// For each frame, whether arriving on it from the one before (the first from the last) brings a child in, takes one
/// away, gives one a new key or stops the playhead. A pose that is held has no keys, so its frames cost nothing.
std::vector<bool> arrivalsThatMatter(const TimelineData& timeline)
{
    // Frames count from 1, so entry 0 stays unused.
    std::vector<bool> matters(std::size_t(timeline.frameCount) + 1);
    const auto mark = [&](int frame) {
        if (frame >= 1 && frame <= timeline.frameCount)
            matters[std::size_t(frame)] = true;
    };
    mark(1);
    for (const Track& track : timeline.tracks) {
        mark(track.first);
        // The first frame without the child: a track from 3 to 7 marks 3 and 8. When the track
        // lasts to the end, the mark falls outside and is ignored, and frame 1, marked above, does
        // the clearing after the wrap.
        mark(track.last + 1);
        // The first key holds before its frame too.
        for (std::size_t i = 1; i < track.keys.size(); ++i)
            mark(track.keys[i].frame);
    }
    for (int frame : timeline.stops)
        mark(frame);
    return matters;
}

} // namespace

Clip::Clip(SymbolPtr timeline, std::shared_ptr<const ClipSource> source)
    : Node(Kind::Clip), m_symbol(std::move(timeline)), m_source(std::move(source))
{
    static const TimelineData empty;
    // Points into the symbol, which the clip holds for as long as it lives. A clip without a
    // symbol shares one empty timeline, so no other method has to test for null.
    m_timeline = m_symbol ? &std::get<TimelineData>(m_symbol->data) : &empty;
    // The slots must exist before `enterFrame` indexes them.
    m_spawned.resize(m_timeline->tracks.size());
    setWindow(m_timeline->window);
    enterFrame(1);
}

Clip::~Clip()
{
    // Children that someone else still holds outlive the clip, and must not point back at it.
    for (const NodePtr& child : m_children)
        child->m_parent = nullptr;
}

ClipPtr Clip::make(std::string name)
{
    const ClipPtr clip(new Clip(nullptr, nullptr));
    clip->setName(std::move(name));
    return clip;
}

ClipPtr Clip::make(const SymbolPtr& timeline, std::shared_ptr<const ClipSource> source)
{
    const ClipPtr clip(new Clip(timeline, std::move(source)));
    // Done here because the list needs a shared pointer, which does not exist yet inside the
    // constructor. Clips spawned on the first frame are registered during construction, and so
    // before their parent.
    if (clip->totalFrames() > 1)
        animatedClips.push_back(clip);
    clip->keepStageBeat();
    return clip;
}

// Finding children

NodePtr Clip::childNamed(std::string_view name) const
{
    // The slots are searched as well, since a spawned child that was moved to another parent keeps
    // its slot and can still be found by name. Slots may be null, and an empty name matches
    // nothing.
    for (const auto* nodes : {&m_children, &m_spawned})
        for (const NodePtr& node : *nodes)
            if (node && !name.empty() && node->name() == name)
                return node;
    return nullptr;
}

NodePtr Clip::findNode(std::string_view path) const
{
    // The whole text is tried as one name first, so a child with a dot in its name can be found.
    // After that "a.b.c" looks for "b.c" inside the clip "a".
    if (NodePtr whole = childNamed(path))
        return whole;
    const std::size_t dot = path.find('.');
    const ClipPtr first = dot == std::string_view::npos ? nullptr : find(path.substr(0, dot));
    return first ? first->findNode(path.substr(dot + 1)) : nullptr;
}

ClipPtr Clip::find(std::string_view path) const
{
    const NodePtr node = findNode(path);
    return node ? node->asClip() : nullptr;
}

TextFieldPtr Clip::findTextField(std::string_view path) const
{
    return std::dynamic_pointer_cast<TextField>(findNode(path));
}

ClipPtr Clip::child(std::string_view path) const
{
    if (ClipPtr found = find(path))
        return found;
    throw missing("clip", path);
}

TextFieldPtr Clip::textField(std::string_view path) const
{
    if (TextFieldPtr found = findTextField(path))
        return found;
    throw missing("text field", path);
}

MissingPart Clip::missing(std::string_view what, std::string_view name) const
{
    std::string place;
    for (const Node* node = this; node; node = node->m_parent)
        if (!node->name().empty())
            place = node->name() + (place.empty() ? "" : ".") + place;
    return MissingPart(sourcePath() + ": no " + std::string(what) + " \"" + std::string(name) + "\" in " +
                       (place.empty() ? "the root" : place) + " on frame " + std::to_string(m_frame));
}

std::vector<ClipPtr> Clip::clips(std::string_view fragment) const
{
    std::vector<ClipPtr> found;
    for (const NodePtr& node : m_children)
        if (node->kind() == Kind::Clip && node->nameContains(fragment))
            found.push_back(node->asClip());
    return found;
}

int Clip::indexOf(const Node& child) const
{
    const auto found = std::ranges::find(m_children, &child, &NodePtr::get);
    return found == m_children.end() ? -1 : int(found - m_children.begin());
}

const std::string& Clip::sourcePath() const
{
    return m_source ? m_source->path : noText;
}

// Changing children

void Clip::addAt(const NodePtr& node, int index)
{
    if (!node || isInside(*node))
        throw std::invalid_argument("cannot add nothing, or an ancestor, to \"" + name() + "\"");
    const NodePtr kept = node; // `node` may be the very entry that is erased next
    // Leaving the old parent comes first, even when it is this clip, so `index` counts in the list
    // without the node.
    if (kept->m_parent)
        kept->m_parent->detach(*kept);
    // An ordinary node goes no higher than just below the overlays on top; an overlay may go
    // anywhere. An index out of range is moved to the nearest end.
    m_children.insert(m_children.begin() + std::clamp(index, 0, kept->isOverlay() ? childCount() : ordinaryCount()),
                      kept);
    kept->m_parent = this;
    // Makes the next advance go through `enterFrame` even on a frame without changes, so that a
    // spawned child put back here gets its key again.
    m_hasNewChildren = true;
    kept->placementChanged();
}

void Clip::addBelowTop(const NodePtr& node)
{
    // A node that is already here leaves before it is put in, which makes the list one shorter.
    // With A, B, C, a new D goes to index 2 and gives A, B, D, C; moving A goes to index 1 and
    // gives B, A, C.
    addAt(node, ordinaryCount() - (node && node->m_parent == this ? 2 : 1));
}

int Clip::ordinaryCount() const
{
    int count = childCount();
    while (count > 0 && childAt(count - 1)->isOverlay())
        --count;
    return count;
}

void Clip::remove(const NodePtr& node)
{
    if (node && node->m_parent == this)
        detach(*node);
}

void Clip::removeChildren()
{
    while (!m_children.empty())
        detach(*m_children.back());
}

void Clip::detach(Node& child)
{
    // Keeps the child alive to the end of the function, as the entry erased below may be its last
    // owner.
    const NodePtr kept = child.shared_from_this();
    // Called while the parent is still set, since the node has no way up to it afterwards.
    child.placementChanged();
    child.m_parent = nullptr;
    std::erase(m_children, kept);
}

// Timeline

void Clip::advanceAll()
{
    std::erase_if(animatedClips, [](const auto& clip) { return clip.expired(); });
    std::vector<std::pair<ClipPtr, int>> arrivals;
    // Clips that these frames bring in are appended, and stay on their first frame for this tick.
    for (std::size_t i = 0, count = animatedClips.size(); i < count; ++i) {
        // Goes by index because advancing can append to the list and move its storage. The locked
        // pointer keeps the clip alive meanwhile.
        const ClipPtr clip = animatedClips[i].lock();
        if (!clip || !clip->m_playing || (clip->m_source && clip->m_source->unloaded))
            continue;
        clip->advance();
        if (clip->m_hooks.contains(clip->m_frame))
            arrivals.emplace_back(clip, clip->m_frame);
    }
    // Hooks wait until all clips have moved, so each one sees the whole stage on its new frame. A
    // clip that an earlier hook has sent to another frame is passed over.
    for (const auto& [clip, frame] : arrivals)
        if (clip->m_frame == frame)
            clip->runHook(frame);
}

void Clip::play()
{
    if (!std::exchange(m_playing, true))
        keepStageBeat();
}

void Clip::go(int frame, bool playing)
{
    // Set before the frame is entered, so that a stop on that frame still wins.
    m_playing = playing;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != m_frame) {
        enterFrame(frame);
        runHook(frame);
    }
    // The hook may have sent the clip elsewhere, and that inner call has already seen to the beat.
    if (m_frame == frame)
        keepStageBeat();
}

void Clip::keepStageBeat()
{
    const int beat = m_timeline->beat;
    if (beat == 1 || !m_playing || !Loop::exists())
        return;
    // Moves within the current group of `beat` frames to the place that the loop's tick count
    // gives. With a beat of 4, frame 6 lies in the group 5 to 8, and at tick 11 it becomes 5 + 11
    // % 4 = 8.
    const int frame = m_frame - (m_frame - 1) % beat + int(Loop::current().ticks() % unsigned(beat));
    const auto [from, to] = std::minmax(m_frame, frame);
    if (m_arrivalMatters.empty())
        m_arrivalMatters = arrivalsThatMatter(*m_timeline);
    // The shift may not cross a frame that changes the children, stops the clip, has a hook or
    // starts a label, in either direction. That is why the frame number alone can be set below,
    // without `enterFrame`.
    for (int passed = from + 1; passed <= to; ++passed)
        if (m_arrivalMatters[std::size_t(passed)] || m_hooks.contains(passed) ||
            std::ranges::binary_search(labels(), passed, {}, &Label::frame))
            return;
    m_frame = frame;
}

void Clip::advance()
{
    // Wraps from the last frame to the first: on frame 10 of 10 this gives 10 % 10 + 1 = 1.
    const int frame = m_frame % totalFrames() + 1;
    if (m_arrivalMatters.empty())
        m_arrivalMatters = arrivalsThatMatter(*m_timeline);
    if (m_arrivalMatters[std::size_t(frame)] || m_hasNewChildren)
        enterFrame(frame);
    else
        m_frame = frame;
}

void Clip::enterFrame(int frame)
{
    const std::vector<Track>& tracks = m_timeline->tracks;
    std::vector<std::size_t> arrived;
    m_frame = frame;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (frame < tracks[i].first || frame > tracks[i].last) {
            // Empties the slot in any case, but takes the child away only if it is still here; one
            // that was moved to another parent stays there.
            remove(std::exchange(m_spawned[i], nullptr));
            continue;
        }
        // A slot stays filled when code removes its child, so the child does not come back until
        // the playhead has left the track's frames and entered them again.
        if (!m_spawned[i]) {
            spawn(i);
            arrived.push_back(i);
        }
        if (holdsChildOf(i) && !tracks[i].keys.empty())
            m_spawned[i]->applyKey(keyOn(tracks[i], frame));
    }
    // Masks are linked once all tracks have their children, since a mask may sit on a later track
    // than what it covers. Only pairs with a newcomer need it. `arrived` was filled in rising
    // order, as the binary search requires.
    for (std::size_t i = 0; i < tracks.size() && !arrived.empty(); ++i) {
        if (!tracks[i].mask || !m_spawned[i])
            continue;
        const auto mask = std::size_t(*tracks[i].mask);
        if (std::ranges::binary_search(arrived, i) || std::ranges::binary_search(arrived, mask))
            m_spawned[i]->setMask(m_spawned[mask]);
    }
    if (std::ranges::count(m_timeline->stops, frame) > 0)
        m_playing = false;
    m_hasNewChildren = false;
}

void Clip::spawn(std::size_t index)
{
    const Track& track = m_timeline->tracks[index];
    const NodePtr node = instantiate(track.symbol, m_source);
    node->m_name = track.name;
    node->m_visible = !track.hidden;
    node->m_ignoresPointer = track.ignoresPointer;
    if (const ClipPtr clip = node->asClip()) {
        clip->m_answersForChildren = track.answersForChildren;
        if (track.stopped || track.startFrame != 1)
            clip->go(track.startFrame, !track.stopped);
    }
    addAt(node, indexForTrack(index));
    m_spawned[index] = node;
}

int Clip::indexForTrack(std::size_t track) const
{
    // Goes right under the child of the nearest higher track that is present, else right above
    // that of the nearest lower one, else to the bottom. If the next higher child is at index 3,
    // the new one takes 3 and pushes it to 4.
    for (std::size_t above = track + 1; above < m_spawned.size(); ++above)
        if (holdsChildOf(above))
            return indexOf(*m_spawned[above]);
    for (std::size_t below = track; below-- > 0;)
        if (holdsChildOf(below))
            return indexOf(*m_spawned[below]) + 1;
    return 0;
}

void Clip::setHook(int frame, const std::shared_ptr<ActionTask>& hook)
{
    // A frame has one hook at most: the new one takes the place of the old, which is cancelled.
    // The map does not keep hooks alive, so the caller has to.
    if (const auto replaced = std::exchange(m_hooks[frame], hook).lock())
        replaced->cancel();
}

void Clip::runHook(int frame)
{
    const auto found = m_hooks.find(frame);
    if (found == m_hooks.end())
        return;
    if (const auto hook = found->second.lock(); hook && hook->isActive())
        hook->run();
}

const std::string& Clip::frameLabel() const
{
    const auto found = std::ranges::find(labels(), m_frame, &Label::frame);
    return found == labels().end() ? noText : found->text;
}

const std::string& Clip::currentLabel() const
{
    // The label in force, not just one on this very frame: with labels on 1 and 10, frame 7 gives
    // the first, where `frameLabel` gives an empty text.
    const auto later = std::ranges::upper_bound(labels(), m_frame, {}, &Label::frame);
    return later == labels().begin() ? noText : (later - 1)->text;
}

int Clip::frameOf(std::string_view label) const
{
    const auto found = std::ranges::find(labels(), label, &Label::text);
    if (found == labels().end())
        throw missing("label", label);
    return found->frame;
}

// Geometry

void Clip::setWindow(std::optional<Path> window)
{
    m_window = window ? std::make_shared<ShapeData>(std::vector{Figure{std::move(*window), Color{}}}) : nullptr;
    contentChanged();
}

Rect Clip::boundsUnder(const Matrix& matrix) const
{
    Rect box;
    for (const NodePtr& child : m_children)
        if (!child->isMask())
            box = box.united(child->boundsUnder(matrix * child->matrix()));
    return m_window ? box.intersected(matrix.map(m_window->bounds())) : box;
}

bool Clip::covers(Point local) const
{
    return windowCovers(local) && std::ranges::any_of(m_children, [local](const NodePtr& child) {
               // A child scaled to nothing has no inverse matrix to bring the point into its own
               // space, so it is left out. Visibility plays no part here, unlike in `pick`.
               return !child->isMask() && child->matrix().isInvertible() &&
                      child->covers(child->matrix().inverted().map(local));
           });
}

NodePtr Clip::pick(Point local, Point onStage)
{
    if (!windowCovers(local))
        return nullptr;
    // Starts from the last child, which is the topmost.
    for (auto entry = m_children.rbegin(); entry != m_children.rend(); ++entry) {
        Node& child = **entry;
        if (!child.isVisible() || child.ignoresPointer() || child.isMask() || !child.matrix().isInvertible())
            continue;
        const Point inChild = child.matrix().inverted().map(local);
        const NodePtr found = child.kind() == Kind::Clip ? static_cast<Clip&>(child).pick(inChild, onStage)
                              : child.covers(inChild)    ? *entry
                                                         : nullptr;
        // A hit outside the child's mask does not count, and the search goes on to the children
        // below. Since each level may put itself in place of the hit, the outermost clip that
        // answers for its children wins.
        if (found && (!child.mask() || child.maskCovers(onStage)))
            return m_answersForChildren ? shared_from_this() : found;
    }
    return nullptr;
}

} // namespace platform
