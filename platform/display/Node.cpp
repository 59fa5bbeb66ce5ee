/*
 * Keeps a node's placement, look and mask, and tells the tree when they change. Setting the
 * matrix, alpha or tint marks that part as owned by code, after which applyKey leaves it alone. A
 * change of placement goes to the parent's contentChanged, which raises that parent's revision and
 * climbs on until it reaches a hidden ancestor or the root. A node shares ownership of its mask,
 * while the mask keeps plain pointers back, so both sides must change together.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"

#include <atomic>
#include <utility>

namespace platform {
namespace {

std::atomic<std::uint64_t> lastId = 0;
std::atomic<int> liveNodes = 0;

} // namespace

Node::Node(Kind kind) : m_kind(kind), m_id(++lastId)
{
    ++liveNodes;
}

Node::~Node()
{
    --liveNodes;
    // The mask's list holds a plain pointer to this node, which would dangle if it stayed.
    if (m_mask) {
        std::erase(m_mask->m_masked, this);
        m_mask->notifyParent();
    }
}

int Node::liveCount()
{
    return liveNodes;
}

ClipPtr Node::asClip()
{
    return m_kind == Kind::Clip ? std::static_pointer_cast<Clip>(shared_from_this()) : nullptr;
}

ClipPtr Node::parent() const
{
    return m_parent ? m_parent->asClip() : nullptr;
}

void Node::removeFromParent()
{
    if (m_parent)
        m_parent->remove(shared_from_this());
}

void Node::raise()
{
    if (m_parent)
        m_parent->add(shared_from_this());
}

bool Node::isOnStage() const
{
    return Stage::exists() && isInside(stage());
}

bool Node::isInside(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isInside(ancestor));
}

bool Node::isShowing() const
{
    return m_visible && (m_parent ? m_parent->isShowing() : isOnStage());
}

void Node::setPosition(Point position)
{
    // Claimed before the early return, so setting the position that the node already has still
    // stops the timeline from moving it.
    m_codeOwnsMatrix = true;
    if (position == this->position() || !std::isfinite(position.x + position.y))
        return;
    m_matrix.tx = position.x;
    m_matrix.ty = position.y;
    placementChanged();
}

const Node::Parts& Node::parts() const
{
    if (!m_partsKnown) {
        const auto& [a, b, c, d, tx, ty] = m_matrix;
        const double determinant = a * d - b * c;
        // A mirrored matrix with a negative a counts as flipped in x, any other mirrored one as
        // flipped in y: a = -2, d = 1 reads as scaleX -2, scaleY 1, rotation 0, not as a half
        // turn.
        const double sign = determinant < 0 && a < 0 ? -1 : 1;
        m_parts.scaleX = sign * std::hypot(a, b);
        m_parts.scaleY = m_parts.scaleX != 0 ? determinant / m_parts.scaleX : std::hypot(c, d);
        m_parts.rotation = m_parts.scaleX != 0 ? toDegrees(std::atan2(sign * b, sign * a)) : 0;
        m_partsKnown = true;
    }
    return m_parts;
}

void Node::setParts(Parts parts)
{
    if (!std::isfinite(parts.scaleX + parts.scaleY + parts.rotation))
        return;
    setMatrix(Matrix::placing(position(), parts.scaleX, parts.scaleY, parts.rotation));
    // Stored after setMatrix, which marks the parts unknown when the matrix changes. A node turned
    // by 30 degrees and scaled to 0 gets its angle back from here when it is scaled up again.
    m_parts = parts;
    m_partsKnown = true;
}

void Node::setScaleX(double scale)
{
    setParts({scale, scaleY(), rotation()});
}

void Node::setScaleY(double scale)
{
    setParts({scaleX(), scale, rotation()});
}

void Node::setScale(double scale)
{
    setParts({scale, scale, rotation()});
}

void Node::setRotation(double degrees)
{
    setParts({scaleX(), scaleY(), degrees});
}

void Node::setMatrix(const Matrix& matrix)
{
    m_codeOwnsMatrix = true;
    if (matrix == m_matrix)
        return;
    m_matrix = matrix;
    m_partsKnown = false;
    placementChanged();
}

Matrix Node::stageMatrix() const
{
    return m_parent ? m_parent->stageMatrix() * m_matrix : m_matrix;
}

void Node::setWidth(double width)
{
    setExtent(width, true);
}

void Node::setHeight(double height)
{
    setExtent(height, false);
}

void Node::setExtent(double extent, bool horizontal)
{
    // The extent is the sum of what the node's two axes contribute; the one nearer to that direction gives way.
    const Rect local = localBounds();
    const double angle = toRadians(rotation() + (horizontal ? 0 : 90));
    const double alongX = std::abs(std::cos(angle)), alongY = std::abs(std::sin(angle));
    const auto solve = [extent](double scale, double reach, double rest) {
        // Keeps the axis's flip, stops at 0 when the other axis alone exceeds the extent, and
        // leaves the scale as it is when the art has no reach. Unrotated art 100 wide, set to
        // width 200, gets 200 / 100 = 2.
        return reach > 0 ? std::copysign(std::max(0.0, extent - rest) / reach, scale) : scale;
    };
    if (alongX >= alongY)
        setScaleX(solve(scaleX(), alongX * local.width, alongY * local.height * std::abs(scaleY())));
    else
        setScaleY(solve(scaleY(), alongY * local.height, alongX * local.width * std::abs(scaleX())));
}

void Node::scaleToWidth(double width)
{
    // A collapsed node may measure 0, which gives no ratio to scale by, so it starts again from
    // scale 1.
    if (!m_matrix.isInvertible())
        setScale(1);
    const double factor = width / this->width();
    setParts({scaleX() * factor, scaleY() * factor, rotation()});
}

void Node::scaleToHeight(double height)
{
    if (!m_matrix.isInvertible())
        setScale(1);
    const double factor = height / this->height();
    setParts({scaleX() * factor, scaleY() * factor, rotation()});
}

bool Node::hitTestShape(Point onStage) const
{
    const Matrix matrix = stageMatrix();
    return matrix.isInvertible() && covers(matrix.inverted().map(onStage));
}

void Node::setVisible(bool visible)
{
    // Calls notifyParent directly because placementChanged tells the parent nothing once m_visible
    // is false, and hiding would go unnoticed.
    if (std::exchange(m_visible, visible) != visible)
        notifyParent();
}

void Node::setAlpha(double alpha)
{
    m_codeOwnsAlpha = true;
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::exchange(m_alpha, alpha) != alpha)
        placementChanged();
}

void Node::setTint(Color color, double amount)
{
    m_codeOwnsTint = true;
    const Tint tint{color, float(std::clamp(amount, 0.0, 1.0))};
    if (std::exchange(m_tint, tint) != tint)
        placementChanged();
}

void Node::setMask(const NodePtr& mask)
{
    // isInside is true for the node itself too, so it cannot be its own mask. Throwing here leaves
    // the old mask in place.
    if (mask && isInside(*mask))
        throw std::invalid_argument("\"" + m_name + "\" cannot be masked by what holds it");
    if (m_mask) {
        std::erase(m_mask->m_masked, this);
        m_mask->notifyParent();
    }
    m_mask = mask;
    if (m_mask) {
        m_mask->m_masked.push_back(this);
        m_mask->notifyParent();
    }
    placementChanged();
}

Matrix Node::maskMatrix() const
{
    if (!m_mask)
        return {};
    return m_mask->m_parent || !m_parent ? m_mask->stageMatrix() : m_parent->stageMatrix() * m_mask->m_matrix;
}

bool Node::maskCovers(Point onStage) const
{
    const Matrix matrix = maskMatrix();
    return !m_mask || (matrix.isInvertible() && m_mask->covers(matrix.inverted().map(onStage)));
}

void Node::applyKey(const Key& key)
{
    bool changed = false;
    if (!m_codeOwnsMatrix && std::exchange(m_matrix, key.matrix) != key.matrix) {
        m_partsKnown = false;
        changed = true;
    }
    // The right side of |= runs even if changed is already true, so the new value is stored either
    // way.
    if (!m_codeOwnsAlpha)
        changed |= std::exchange(m_alpha, key.alpha) != key.alpha;
    if (!m_codeOwnsTint)
        changed |= std::exchange(m_tint, key.tint) != key.tint;
    if (changed)
        placementChanged();
}

void Node::contentChanged()
{
    ++m_revision;
    placementChanged();
}

void Node::placementChanged()
{
    // The parent does not draw a hidden node, but the nodes it masks are told regardless, since
    // maskCovers ignores the mask's visibility.
    if (m_visible)
        notifyParent();
    for (Node* masked : m_masked)
        masked->placementChanged();
}

void Node::notifyParent()
{
    if (m_parent)
        m_parent->contentChanged();
}

} // namespace platform
