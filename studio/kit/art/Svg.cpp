#include "studio/kit/art/Svg.h"

#include "platform/render/QtConvert.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace studio {
namespace {

using platform::fromQt;
using platform::Gradient;

/// Nothing is cut off at the page's edge, so any size will do.
constexpr int pageSize = 32;

Paint paintOf(const QBrush& brush)
{
    const QGradient* source = brush.gradient();
    if (!source)
        return fromQt(brush.color());
    Gradient gradient;
    QPointF from, to;
    if (source->type() == QGradient::RadialGradient) {
        const auto* radial = static_cast<const QRadialGradient*>(source);
        gradient.kind = Gradient::Kind::Radial;
        from = radial->center();
        to = from + QPointF(radial->radius(), 0);
    } else {
        from = static_cast<const QLinearGradient*>(source)->start();
        to = static_cast<const QLinearGradient*>(source)->finalStop();
    }
    gradient.from = fromQt(brush.transform().map(from));
    gradient.to = fromQt(brush.transform().map(to));
    for (const auto& [offset, color] : source->stops())
        gradient.stops.push_back({float(offset), fromQt(color)});
    return gradient;
}

/// A page that keeps what is painted on it as figures.
class Recorder : public QPaintDevice, private QPaintEngine {
public:
    Recorder() : QPaintEngine(AllFeatures) {}

    const Art& art() const { return m_art; }
    QPaintEngine* paintEngine() const override { return const_cast<Recorder*>(this); }

private:
    int metric(PaintDeviceMetric metric) const override
    {
        if (metric == PdmDevicePixelRatioScaled)
            return int(devicePixelRatioFScale());
        return metric == PdmDevicePixelRatio ? 1 : pageSize;
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }

    void drawPath(const QPainterPath& path) override
    {
        const QPainter& brushwork = *painter();
        Figure figure{fromQt(path)};
        if (brushwork.brush().style() != Qt::NoBrush)
            figure.fill = paintOf(brushwork.brush());
        if (const QPen& pen = brushwork.pen(); pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush)
            figure.stroke = {fromQt(pen.color()), pen.widthF()};
        if (!path.isEmpty() && (figure.fill || figure.stroke))
            m_art += Art({figure}).transformed(fromQt(brushwork.transform())).faded(brushwork.opacity());
    }

    Art m_art;
};

} // namespace

Art drawSvg(const std::string& elements)
{
    platform::ensureQtRunning();
    const QByteArray size = QByteArray::number(pageSize);
    QSvgRenderer renderer("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                          "viewBox='0 0 " +
                          size + ' ' + size + "'>" +
                          QByteArray::fromStdString(elements).replace(" href=", " xlink:href=") + "</svg>");
    Recorder page;
    QPainter painter(&page);
    renderer.render(&painter, QRectF(0, 0, pageSize, pageSize));
    painter.end();
    return page.art();
}

} // namespace studio
