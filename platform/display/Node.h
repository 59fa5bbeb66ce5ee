#pragma once

#include "platform/core/TaskList.h"
#include "platform/display/Handles.h"
#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"
#include "platform/input/Touch.h"

#include <cstdint>
#include <string>

namespace platform {

struct Key;

struct TouchListener : CallbackTask<TouchHandler> {
    Touch kind = Touch::Press;
};

/// Anything on the display list. Positions and sizes are in the parent's units; degrees run clockwise.
/// Once code sets any part of the transform, or the alpha, or the tint, the parent's timeline leaves that alone.
class Node : public std::enable_shared_from_this<Node> {
public:
    enum class Kind { Clip, Shape, Bitmap, TextField, StrokeLayer };

    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind kind() const { return m_kind; }
    /// Null for any other kind.
    ClipPtr asClip();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    bool nameContains(std::string_view fragment) const { return m_name.find(fragment) != std::string::npos; }

    // Place in the tree

    ClipPtr parent() const;
    void removeFromParent();
    /// Moves it to the top of its parent's children.
    void raise();
    bool isOnStage() const;
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;

    // Transform

    double x() const { return m_matrix.tx; }
    double y() const { return m_matrix.ty; }
    Point position() const { return {x(), y()}; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void moveBy(Point offset) { setPosition(position() + offset); }

    double scaleX() const { return parts().scaleX; }
    double scaleY() const { return parts().scaleY; }
    double rotation() const { return parts().rotation; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);

    const Matrix& matrix() const { return m_matrix; }
    void setMatrix(const Matrix& matrix);
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    Point fromStage(Point onStage) const { return stageMatrix().inverted().map(onStage); }

    // Size: of the current frame, with hidden and transparent children, ignoring masks

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Each changes the scale of one axis.
    void setWidth(double width);
    void setHeight(double height);
    /// Each keeps the aspect ratio.
    void scaleToWidth(double width);
    void scaleToHeight(double height);

    Rect localBounds() const { return boundsUnder({}); }
    Rect bounds() const { return boundsUnder(m_matrix); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    /// The box around the node's content once `matrix` has been applied to its own coordinates.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    // Hit tests: in stage space, whether visible or not

    bool hitTestObject(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }
    bool hitTestBox(Point onStage) const { return stageBounds().contains(onStage); }
    bool hitTestShape(Point onStage) const;
    /// Whether the node's art, of any alpha, covers a point in its own coordinates.
    virtual bool covers(Point local) const = 0;

    // Look

    bool isVisible() const { return m_visible; }
    /// On the stage, and visible with all its ancestors.
    bool isShowing() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    const Tint& tint() const { return m_tint; }
    void setTint(Color color, double amount = 1);
    void clearTint() { setTint({}, 0); }

    /// Shows the node only where `mask` has art. The mask stays where it is in the tree (without a parent it counts
    /// as a sibling), and is neither drawn nor hit until it is released with a null pointer.
    void setMask(const NodePtr& mask);
    const NodePtr& mask() const { return m_mask; }
    bool isMask() const { return !m_masked.empty(); }
    /// From the mask's own coordinates to the stage.
    Matrix maskMatrix() const;

    // Input

    /// Touches fall through the node and all that is in it.
    void setIgnoresPointer(bool ignores) { m_ignoresPointer = ignores; }
    bool ignoresPointer() const { return m_ignoresPointer; }
    /// For the device's own views; set before the node is added. An overlay stays above its ordinary siblings, and
    /// touches do not bubble past it, but for releases, which whoever saw the press is waiting for.
    void makeOverlay() { m_isOverlay = true; }
    bool isOverlay() const { return m_isOverlay; }
    TaskList<TouchListener>& listeners() { return m_listeners; }

    // For the renderer

    /// Never given twice.
    std::uint64_t id() const { return m_id; }
    /// Changes whenever what the node draws in its own coordinates changes, at any depth.
    std::uint64_t revision() const { return m_revision; }

    /// How many nodes exist, for finding what closed content left behind.
    static int liveCount();

protected:
    explicit Node(Kind kind);

    /// What the node draws has changed.
    void contentChanged();

private:
    friend class Clip;

    struct Parts {
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
    };

    const Parts& parts() const;
    void setParts(Parts parts);
    void setExtent(double extent, bool horizontal);
    void applyKey(const Key& key);
    /// How or where the node is drawn has changed.
    void placementChanged();
    void notifyParent();
    bool maskCovers(Point onStage) const;

    const Kind m_kind;
    const std::uint64_t m_id;
    std::uint64_t m_revision = 0;
    std::string m_name;
    Clip* m_parent = nullptr;

    Matrix m_matrix;
    /// Kept beside the matrix, which forgets the angle at scale zero and cannot tell which axis is flipped.
    mutable Parts m_parts;
    mutable bool m_partsKnown = true;
    double m_alpha = 1;
    Tint m_tint;
    bool m_visible = true;
    bool m_ignoresPointer = false;
    bool m_isOverlay = false;
    bool m_codeOwnsMatrix = false;
    bool m_codeOwnsAlpha = false;
    bool m_codeOwnsTint = false;

    NodePtr m_mask;
    std::vector<Node*> m_masked;
    TaskList<TouchListener> m_listeners;
};

} // namespace platform
