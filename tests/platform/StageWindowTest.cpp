/*
 * Sends hand-made Qt events to a window that shows the stage, and checks the touches, activity
 * changes and pixels that come out. The fixture writes each touch down in stage units, so the
 * tests compare one list of words for mouse, touch screen and window state alike. Events are
 * delivered synchronously, which lets a test look at the list straight after sending.
 */
#include "tests/platform/StageFixture.h"

#include "platform/host/StageWindow.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QTouchEvent>

namespace platform {
namespace {

using testing::ElementsAre;

/// Shows the stage of 1000 by 600 at half its size, below a margin of 100.
class Window : public StageFixture {
protected:
    Window()
    {
        // The 1000 by 600 stage fits a width of 500 at scale 0.5 and is then 300 high, which
        // leaves 200 spare, 100 of it above. Window point (50, 150) is thus stage point (50 / 0.5,
        // (150 - 100) / 0.5) = (100, 100).
        window.resize(500, 500);
        for (const auto& kind : {std::pair{Touch::FingerBegin, "down"},
                                 {Touch::FingerMove, "move"},
                                 {Touch::FingerEnd, "up"},
                                 {Touch::Tap, "tap"}})
            scope.on(stage().handle(), kind.first, [this, word = kind.second](const TouchEvent& event) {
                heard.push_back(QString::asprintf("%s %g,%g", word, event.position.x, event.position.y).toStdString());
            });
    }

    void send(QEvent&& event) { QCoreApplication::sendEvent(&window, &event); }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        send(QMouseEvent(type, at, window.mapToGlobal(at), button, held, {}));
    }

    QEventPoint finger(int id, QEventPoint::State state, QPointF at) { return {id, state, at, window.mapToGlobal(at)}; }

    StageWindow window{{[] {}, [] {}}};
};

TEST_F(Window, TheLeftButtonIsAFingerAndHoveringIsNothing)
{
    mouse(QEvent::MouseMove, {10, 110}, Qt::NoButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {10, 110}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {10, 110}, Qt::RightButton, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, {50, 150}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {-20, 150}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {-20, 150}, Qt::LeftButton, Qt::NoButton);
    // Whether so long a drag also counts as a tap is left open here, so that word is dropped if
    // present.
    std::erase(heard, "tap -40,100");
    EXPECT_THAT(heard, ElementsAre("down 100,100", "move -40,100", "up -40,100"));
}

TEST_F(Window, ReportsEachFingerAndLiftsThemAllWhenTheTouchIsCancelled)
{
    const QPointingDevice screen("screen", 1, QInputDevice::DeviceType::TouchScreen,
                                 QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    send(QTouchEvent(QEvent::TouchBegin, &screen, {}, {finger(0, QEventPoint::Pressed, {50, 150})}));
    send(QTouchEvent(QEvent::TouchUpdate, &screen, {},
                     {finger(0, QEventPoint::Stationary, {50, 150}), finger(1, QEventPoint::Pressed, {400, 300})}));
    // The cancel event carries no points, so each finger has to be lifted where it was last seen.
    send(QTouchEvent(QEvent::TouchCancel, &screen));
    EXPECT_THAT(heard, ElementsAre("down 100,100", "down 800,400", "up 100,100", "up 800,400"));
}

TEST_F(Window, GoesToTheBackgroundWhenMinimisedButNotWhenItLosesTheFocus)
{
    device().onDeactivate(scope, note("away"));
    device().onActivate(scope, note("back"));
    send(QFocusEvent(QEvent::FocusOut));
    // The button is still held when the window is minimised, so the finger has to come up before
    // "away" is heard.
    mouse(QEvent::MouseButtonPress, {50, 150}, Qt::LeftButton, Qt::LeftButton);
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowNoState}) {
        window.setWindowState(state);
        // The event carries the old state, so the new one must be set on the window before it is
        // sent.
        send(QWindowStateChangeEvent({}));
    }
    EXPECT_THAT(heard, ElementsAre("down 100,100", "up 100,100", "away", "back"));
}

TEST_F(Window, PaintsInPlaceWhatAPictureOfTheStageShows)
{
    window.show();
    const ClipPtr mover = box({0, 0, 200, 200});
    // Each step overlaps the last, so anything left unpainted from an earlier position would show
    // in the final grab.
    for (int frame = 0; frame < 6; ++frame) {
        mover->moveBy({90, 40});
        window.present();
    }
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const QImage expected = Image::capture(stage(), 500, 300, Matrix::scaling(0.5, 0.5)).pixels();
    ASSERT_EQ(shown.size(), QSize(500, 500));
    EXPECT_EQ(shown.copy(0, 100, 500, 300).convertToFormat(QImage::Format_RGB32), expected);
}

} // namespace
} // namespace platform
