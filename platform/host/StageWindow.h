#pragma once

#include "platform/render/Renderer.h"

#include <QBackingStore>
#include <QWindow>

#include <functional>
#include <future>

namespace platform {

/// Shows the stage, and hands touches, the back key and going to the background to the running app.
class StageWindow : public QWindow {
public:
    struct Hooks {
        /// Brings the app's clock up to date, before the app hears of an event.
        std::function<void()> beforeEvent;
        /// The app may have something new to do or to show.
        std::function<void()> afterEvent;
    };

    explicit StageWindow(Hooks hooks) : m_hooks(std::move(hooks)) {}

    /// False while it is minimised or hidden. An app that is inactive under an advert is still present, and painted.
    bool isPresent() const { return m_isPresent; }
    /// Whether the window can be seen, and the stage may differ from what it shows.
    bool isBehind() const;
    void present();

protected:
    bool event(QEvent* event) override;

private:
    void handle(QEvent& event);
    void reportMouse(const QMouseEvent& event);
    void reportTouches(const QTouchEvent& event);
    void reportPresence();

    /// Where the stage lies in the window, in pixels of the screen.
    QRect stageArea() const;
    Point toStage(QPointF inWindow) const;
    QRect toWindowUnits(const QRect& pixels) const;

    Hooks m_hooks;
    QBackingStore m_store{this};
    /// The store's memory, asked for ahead of the painting when it is new.
    std::future<void> m_storeFaults;
    std::optional<Renderer> m_renderer;
    QSize m_frameSize;
    bool m_isPaintedInPlace = false;
    /// Where the store kept its pixels when they were last painted in place.
    const uchar* m_storePixels = nullptr;
    bool m_needsFullPaint = true;
    bool m_isPresent = true;
    bool m_isMouseDown = false;
};

} // namespace platform
