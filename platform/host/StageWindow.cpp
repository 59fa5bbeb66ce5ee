#include "platform/host/StageWindow.h"

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/render/QtConvert.h"

#include <QPainter>
#include <QTouchEvent>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr int mouseFinger = 0;
constexpr int firstTouchFinger = 1;
/// Beside a stage whose shape differs from the window's.
constexpr Color marginColor = Color::rgb(0x3B2F4A);

QRect scaledOutwards(const QRectF& box, double factor)
{
    return QRectF(box.topLeft() * factor, box.size() * factor).toAlignedRect();
}

/// Memory new to the process is handed to it a page at a time as each is first written, which for a whole window is a
/// large part of the cost of its first frame. Another thread asks for all the pages at once, while this one paints.
std::future<void> faultIn(const QImage& pixels)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const auto page = std::uintptr_t(getpagesize());
    const auto start = (std::uintptr_t(pixels.constBits()) + page - 1) / page * page;
    const auto end = std::uintptr_t(pixels.constBits()) + std::uintptr_t(pixels.sizeInBytes());
    if (start < end)
        return std::async(std::launch::async, [start, end] {
            // A kernel that cannot do it leaves the pages to be written one by one, as before.
            madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
        });
#endif
    return {};
}

} // namespace

bool StageWindow::isBehind() const
{
    return isExposed() && m_isPresent && (m_needsFullPaint || m_renderer->isBehind(stage()));
}

void StageWindow::present()
{
    const QRect area = stageArea();
    const bool isFullPaint = std::exchange(m_needsFullPaint, false);
    if (isFullPaint)
        m_store.resize(size());
    auto* const store = dynamic_cast<QImage*>(m_store.paintDevice());
    if (isFullPaint && store)
        m_storeFaults = faultIn(*store);
    // A store in our own format is painted in place, which spares a copy. Qt clears one with alpha where it is to
    // paint, which is then all painted again unless a fractional ratio widens the region; other stores are painted
    // by way of a picture of the stage.
    const bool isWhole = devicePixelRatio() == std::floor(devicePixelRatio());
    const bool isInPlace = store && QRect({}, store->size()).contains(area) &&
                           (store->format() == QImage::Format_RGB32 ||
                            (store->format() == QImage::Format_ARGB32_Premultiplied && isWhole));
    if (area.size() != m_frameSize || isInPlace != m_isPaintedInPlace) {
        m_frameSize = area.size();
        m_isPaintedInPlace = isInPlace;
        m_renderer.emplace(area.width(), area.height(),
                           Matrix::scaling(area.width() / stage().size().width, area.height() / stage().size().height));
    }
    if (isInPlace && (isFullPaint || store->constBits() != m_storePixels))
        m_renderer->repaintAll();

    QRegion changed;
    const auto begin = [&](const std::vector<PixelRect>& areas) {
        for (const PixelRect& painted : areas)
            changed += toWindowUnits(
                QRect(painted.left, painted.top, painted.width(), painted.height()).translated(area.topLeft()));
        if (isFullPaint)
            changed = QRect({}, size());
        m_store.beginPaint(changed);
        // Where the stage fills the window it is painted all over.
        if (isFullPaint && area.size() != size() * devicePixelRatio())
            QPainter(m_store.paintDevice()).fillRect(QRect({}, size()), toQt(marginColor));
    };
    if (isInPlace) {
        m_renderer->paint(stage(), [&](const std::vector<PixelRect>& areas) {
            begin(areas);
            m_storePixels = store->constBits();
            return Canvas(reinterpret_cast<Pixel*>(store->scanLine(area.top())) + area.left(),
                          int(store->bytesPerLine() / qsizetype(sizeof(Pixel))), {0, 0, area.width(), area.height()});
        });
        if (changed.isEmpty())
            return;
    } else {
        const std::vector<PixelRect> areas = m_renderer->paint(stage());
        if (areas.empty() && !isFullPaint)
            return;
        begin(areas);
        QPainter painter(m_store.paintDevice());
        const double ratio = devicePixelRatio();
        const Image frame = m_renderer->frame();
        painter.scale(1 / ratio, 1 / ratio);
        // Box by box is a plain copy; clipping to the region would take Qt's general path, at twice the cost.
        for (const QRect& box : changed) {
            const QRect pixels = scaledOutwards(box, ratio) & area;
            if (!pixels.isEmpty())
                painter.drawImage(pixels.topLeft(), frame.pixels(), pixels.translated(-area.topLeft()));
        }
    }
    m_store.endPaint();
    m_store.flush(changed);
}

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (!m_isMouseDown)
            return true;
        [[fallthrough]];
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::KeyPress:
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        m_hooks.beforeEvent();
        handle(*event);
        m_hooks.afterEvent();
        event->accept();
        return true;
    default:
        return QWindow::event(event);
    }
}

void StageWindow::handle(QEvent& event)
{
    if (const auto* mouse = dynamic_cast<QMouseEvent*>(&event)) {
        reportMouse(*mouse);
    } else if (const auto* touches = dynamic_cast<QTouchEvent*>(&event)) {
        reportTouches(*touches);
    } else if (const auto* key = dynamic_cast<QKeyEvent*>(&event)) {
        if ((key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) && !key->isAutoRepeat())
            device().pressBackKey();
    } else {
        m_needsFullPaint = true;
        reportPresence();
    }
}

void StageWindow::reportMouse(const QMouseEvent& event)
{
    // Some systems follow each touch with a made-up click.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return;
    const Point position = toStage(event.position());
    const bool isDown = event.buttons().testFlag(Qt::LeftButton);
    if (isDown && m_isMouseDown) {
        Input::current().move(mouseFinger, position);
    } else if (isDown && event.button() == Qt::LeftButton) {
        m_isMouseDown = true;
        Input::current().press(mouseFinger, position);
    } else if (std::exchange(m_isMouseDown, false)) {
        Input::current().release(mouseFinger, position);
    }
}

void StageWindow::reportTouches(const QTouchEvent& event)
{
    // Fingers on a touch pad steer the mouse, and are not on the stage.
    if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
        return;
    if (event.type() == QEvent::TouchCancel)
        return Input::current().cancelAll();
    for (const QEventPoint& point : event.points()) {
        const int finger = firstTouchFinger + point.id();
        const Point position = toStage(mapFromGlobal(point.globalPosition()));
        if (point.state() == QEventPoint::Pressed)
            Input::current().press(finger, position);
        else if (point.state() == QEventPoint::Updated)
            Input::current().move(finger, position);
        else if (point.state() == QEventPoint::Released)
            Input::current().release(finger, position);
    }
}

void StageWindow::reportPresence()
{
    // A window is not exposed at first either, and that is no going to the background.
    const bool hasBeenSeen = m_renderer.has_value();
    const bool isPresent = !windowStates().testFlag(Qt::WindowMinimized) && (isExposed() || !hasBeenSeen);
    if (!isPresent) {
        m_isMouseDown = false;
        Input::current().cancelAll();
    }
    if (std::exchange(m_isPresent, isPresent) != isPresent)
        device().setActive(isPresent);
}

QRect StageWindow::stageArea() const
{
    const QSize window = size() * devicePixelRatio();
    const QSizeF fitted = QSizeF(stage().size().width, stage().size().height).scaled(window, Qt::KeepAspectRatio);
    const QSize shown = fitted.toSize().expandedTo({1, 1});
    return {QPoint((window.width() - shown.width()) / 2, (window.height() - shown.height()) / 2), shown};
}

Point StageWindow::toStage(QPointF inWindow) const
{
    const QRect area = stageArea();
    return fromQt(inWindow * devicePixelRatio() - area.topLeft()) * (stage().size().width / area.width());
}

QRect StageWindow::toWindowUnits(const QRect& pixels) const
{
    const double ratio = devicePixelRatio();
    // At a fractional ratio Qt rounds the way back to pixels, which could lose a row.
    const int margin = ratio == std::floor(ratio) ? 0 : 1;
    return scaledOutwards(pixels, 1 / ratio).adjusted(-margin, -margin, margin, margin) & QRect({}, size());
}

} // namespace platform
