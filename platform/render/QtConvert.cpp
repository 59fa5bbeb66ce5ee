/*
 * Carries paths, paints, strokes and colors over to Qt's types, and paths and colors back. Paths
 * are walked step by step, since verbs and points are separate lists on one side and a single list
 * of elements on the other. Apart from that, it can start a Qt application where there is none.
 */
#include "platform/render/QtConvert.h"

#include <QGuiApplication>

namespace platform {

QPainterPath toQt(const Path& path)
{
    QPainterPath result;
    result.reserve(int(path.points().size()) + 1);
    result.setFillRule(path.fillRule() == Path::FillRule::NonZero ? Qt::WindingFill : Qt::OddEvenFill);
    // Move and Line use up one point, Cubic three and Close none, which keeps `next` in step with
    // the verbs.
    const Point* next = path.points().data();
    for (Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move:
            result.moveTo(toQt(*next++));
            break;
        case Path::Verb::Line:
            result.lineTo(toQt(*next++));
            break;
        case Path::Verb::Cubic:
            result.cubicTo(toQt(next[0]), toQt(next[1]), toQt(next[2]));
            next += 3;
            break;
        case Path::Verb::Close:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

QBrush toQt(const Paint& paint)
{
    if (const Color* color = std::get_if<Color>(&paint))
        return toQt(*color);
    const auto& [kind, from, to, stops] = std::get<Gradient>(paint);
    // For a radial gradient, `to` only sets the radius: from (0, 0) to (3, 4) gives 5.
    QGradient result = kind == Gradient::Kind::Linear ? QGradient(QLinearGradient(toQt(from), toQt(to)))
                                                      : QGradient(QRadialGradient(toQt(from), distance(from, to)));
    for (const Gradient::Stop& stop : stops)
        result.setColorAt(stop.offset, toQt(stop.color));
    return result;
}

QPen toQt(const Stroke& stroke)
{
    return {toQt(stroke.color), stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

Color fromQt(const QColor& color)
{
    return Color::rgb(color.rgb()).withAlpha(color.alphaF());
}

Path fromQt(const QPainterPath& path)
{
    Path result;
    result.setFillRule(path.fillRule() == Qt::WindingFill ? Path::FillRule::NonZero : Path::FillRule::EvenOdd);
    const auto point = [&path](int i) { return fromQt(QPointF(path.elementAt(i))); };
    // A curve is three elements, of which only the first answers to `isCurveTo`; the other two
    // match no branch and are passed over.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo())
            result.moveTo(point(i));
        else if (element.isLineTo())
            result.lineTo(point(i));
        else if (element.isCurveTo())
            result.cubicTo(point(i), point(i + 1), point(i + 2));
    }
    return result;
}

void ensureQtRunning()
{
    if (QCoreApplication::instance())
        return;
    // Static, because the application refers to the count and the arguments for as long as it
    // lives.
    static char program[] = "headless", option[] = "-platform", plugin[] = "offscreen";
    static char* arguments[] = {program, option, plugin, nullptr};
    static int count = 3;
    // Left running: Qt's own statics may be gone by the time that ours are destroyed.
    new QGuiApplication(count, arguments);
}

} // namespace platform
