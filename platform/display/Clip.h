#pragma once

#include "platform/clip/Symbol.h"
#include "platform/display/Node.h"

#include <map>
#include <stdexcept>

namespace platform {

/// The clip file that a clip came from.
struct ClipSource {
    std::string path;
    bool unloaded = false;
};

/// Code addressed a child or a label that the art does not have.
struct MissingPart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node that holds other nodes and has a timeline. Frames count from 1; a clip plays and loops until stopped.
class Clip : public Node {
public:
    /// An empty container.
    static ClipPtr make(std::string name = {});
    /// An instance of a timeline symbol, playing from frame 1.
    static ClipPtr make(const SymbolPtr& timeline, std::shared_ptr<const ClipSource> source = {});
    ~Clip() override;

    // Finding children. A path is instance names joined by dots.

    /// Throws MissingPart, naming the clip file and the path.
    ClipPtr child(std::string_view path) const;
    TextFieldPtr textField(std::string_view path) const;
    /// For optional parts: null when there is none.
    ClipPtr find(std::string_view path) const;
    TextFieldPtr findTextField(std::string_view path) const;
    NodePtr findNode(std::string_view path) const;

    /// From back to front; a copy, so that the caller may rearrange them as it goes.
    std::vector<NodePtr> children() const { return m_children; }
    /// The children that are clips and whose name contains `fragment`, from back to front.
    std::vector<ClipPtr> clips(std::string_view fragment = {}) const;
    int childCount() const { return int(m_children.size()); }
    const NodePtr& childAt(int index) const { return m_children.at(std::size_t(index)); }
    /// -1 for a node that is no child.
    int indexOf(const Node& child) const;

    // Changing children. Adding takes a node from its former parent, or restacks one that is already here.

    void add(const NodePtr& node) { addAt(node, childCount()); }
    /// The index is clamped.
    void addAt(const NodePtr& node, int index);
    /// Second from the top.
    void addBelowTop(const NodePtr& node);
    /// Does nothing for a node that is no child.
    void remove(const NodePtr& node);
    void removeChildren();

    // Timeline. A goto clamps to the frame range, and the new frame's children exist on return.
    // Arriving on a frame that the art marks as a stop halts the playhead, also by gotoAndPlay.
    // A timeline that keeps a beat and starts to play between two of the stage's beats, by being made, by play or
    // by gotoAndPlay, starts as far into its own beat as the stage is into its: it shows the same pose, and then
    // changes pose on the stage's beat. It does so only where that passes over nothing but frames on which nothing
    // happens: no child comes or goes or takes a key, and no stop, label or hook lies there.

    int currentFrame() const { return m_frame; }
    int totalFrames() const { return m_timeline->frameCount; }
    bool isOnLastFrame() const { return m_frame == totalFrames(); }
    bool isPlaying() const { return m_playing; }
    void play();
    void stop() { m_playing = false; }
    void gotoAndPlay(int frame) { go(frame, true); }
    void gotoAndStop(int frame) { go(frame, false); }
    /// To the first frame with that label. Throws MissingPart.
    void gotoAndPlay(std::string_view label) { go(frameOf(label), true); }
    void gotoAndStop(std::string_view label) { go(frameOf(label), false); }
    void nextFrame() { gotoAndStop(m_frame + 1); }

    /// The label on this very frame, or an empty text.
    const std::string& frameLabel() const;
    /// The last label at or before this frame, or an empty text.
    const std::string& currentLabel() const;
    const std::vector<Label>& labels() const { return m_timeline->labels; }
    int frameOf(std::string_view label) const;

    // Look and input

    /// Confines the children to a region in the clip's own coordinates: nothing outside is drawn, hit or measured.
    void setWindow(std::optional<Path> window);
    /// Null when the children are not confined.
    const std::shared_ptr<const ShapeData>& window() const { return m_window; }

    /// The clip is the target of every touch on what is in it.
    void setAnswersForChildren(bool answers) { m_answersForChildren = answers; }
    /// What a touch at this point of the stage would land on in this clip: a piece of art, or the clip that
    /// answers for it. Null where it would fall through.
    NodePtr nodeAt(Point onStage) { return pick(fromStage(onStage), onStage); }

    /// The path of the clip file that it came from; empty for one made by code.
    const std::string& sourcePath() const;

    Rect boundsUnder(const Matrix& matrix) const override;
    bool covers(Point local) const override;

    // For the loop and scopes

    /// Moves every playing clip on by one frame, on the stage or not, then runs the hooks of the frames reached.
    static void advanceAll();
    /// Use Scope::atFrame.
    void setHook(int frame, const std::shared_ptr<ActionTask>& hook);

protected:
    Clip(SymbolPtr timeline, std::shared_ptr<const ClipSource> source);

private:
    void go(int frame, bool playing);
    void keepStageBeat();
    /// On to the next frame, or back to the first. Arriving on a frame on which the timeline changes nothing only
    /// counts it.
    void advance();
    void enterFrame(int frame);
    void spawn(std::size_t track);
    int indexForTrack(std::size_t track) const;
    bool holdsChildOf(std::size_t track) const { return m_spawned[track] && m_spawned[track]->m_parent == this; }
    void runHook(int frame);
    void detach(Node& child);
    /// How many children lie below the overlays.
    int ordinaryCount() const;
    NodePtr childNamed(std::string_view name) const;
    NodePtr pick(Point local, Point onStage);
    bool windowCovers(Point local) const { return !m_window || m_window->covers(local); }
    MissingPart missing(std::string_view what, std::string_view name) const;

    SymbolPtr m_symbol;
    const TimelineData* m_timeline;
    std::shared_ptr<const ClipSource> m_source;
    std::vector<NodePtr> m_children;
    /// For each track, its child while the playhead is within its span, wherever code has put that child.
    std::vector<NodePtr> m_spawned;
    std::map<int, std::weak_ptr<ActionTask>> m_hooks;
    std::shared_ptr<const ShapeData> m_window;
    /// For each frame, whether arriving on it from the frame before does anything; made when the clip first plays on.
    std::vector<bool> m_arrivalMatters;
    int m_frame = 0;
    bool m_playing = true;
    /// Code has added a child since a frame was last entered, which may be one of the timeline's coming back: that
    /// takes the key that holds on the next frame, as it would have had it stayed.
    bool m_hasNewChildren = false;
    bool m_answersForChildren = false;
};

} // namespace platform
