#pragma once

#include "platform/clip/Symbol.h"

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

// Between our geometry and Qt's, for the platform and the studio's kit only.

namespace platform {

inline QPointF toQt(Point p)
{
    return {p.x, p.y};
}
inline QRectF toQt(const Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}
inline QColor toQt(Color c)
{
    return {c.red, c.green, c.blue, c.alpha};
}
inline QTransform toQt(const Matrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
QPainterPath toQt(const Path& path);
QBrush toQt(const Paint& paint);
QPen toQt(const Stroke& stroke);

inline Point fromQt(QPointF p)
{
    return {p.x(), p.y()};
}
inline Rect fromQt(const QRectF& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}
inline Matrix fromQt(const QTransform& t)
{
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}
Color fromQt(const QColor& color);
Path fromQt(const QPainterPath& path);

/// Starts Qt without a window system, unless it is running already. Text and HTTP need it.
void ensureQtRunning();

} // namespace platform
