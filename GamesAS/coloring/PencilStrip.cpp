/*
 * Builds a column of pencils over the game's palette, slides it in and makes it scroll. The
 * pencils sit in a strip, the strip in a window clip and the window in the column, which limits
 * what shows to the palette's width and 0.85 of the screen's height. Two tweens run on separate
 * layers: the end of the window's starts the hand's hint, the end of the strip's adds the
 * scrolling and then reports the arrival.
 */
#include "GamesAS/coloring/PencilStrip.h"

#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/Swatches.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

// Fractions of the screen's height.
constexpr double columnHeight = 0.85;
constexpr double firstPencilY = 1.0 / 14;
// Gives 1/14, 3.5/14, 6/14 and so on; a sixth pencil, at 13.5/14, is already below the 0.85 that
// shows.
constexpr double pencilStep = 2.5 / 14;

} // namespace

PencilStrip::PencilStrip(Scope& owner, const ClipPtr& game, Action onArrival)
    : m_pencils(swatchesOf(game)), m_hand(game->child("dragHand")), m_scope(owner)
{
    const Rect palette = game->child("pallet")->bounds();
    const Rect inSight{0, 0, palette.width, columnHeight * Global::height()};
    linePencilsUp(palette.width);
    Utilities::scalingHeight(m_hand, 0.1);
    m_hand->hide();

    const ClipPtr window = Clip::make();
    window->add(m_strip);
    m_column->add(window);
    m_column->setX(palette.x);
    m_column->setWindow(Path::rectangle(inSight));
    m_scope.attach(m_column, game);
    m_scope.onPress(m_column, [this] { stopHint(); });

    // Measured after linePencilsUp has filled the strip; before that there would be no length to
    // slide by.
    const double length = m_strip->height();
    m_scope.tween(window, 1s).from(Property::Y, Global::height() - length).ease(Ease::Linear).then([this, palette] {
        showHint(palette);
    });
    m_scope.tween(m_strip, 1500ms).from(Property::Y, -length / 4).then([=, this] {
        // Leaves the same margin below the last pencil as above the first: 13.5/14 + 1/14 of the
        // height for six. There must be at least one pencil.
        const double extent = m_pencils.back()->y() + firstPencilY * Global::height();
        Utilities::addScroll(
            m_scope,
            {.content = m_strip, .container = window, .area = inSight, .axis = Axis::Vertical, .extent = extent});
        onArrival();
    });
}

void PencilStrip::linePencilsUp(double width)
{
    double y = firstPencilY;
    for (const ClipPtr& pencil : m_pencils) {
        pencil->gotoAndStop(1);
        Utilities::layOut(pencil, 0.1, {width / 2, y * Global::height()});
        m_strip->add(pencil);
        y += pencilStep;
    }
}

void PencilStrip::showHint(const Rect& palette)
{
    // A press during the slide has already cleared the wish, and the hand then stays away.
    if (!m_hintWanted)
        return;
    m_hand->raise();
    m_hand->show();
    m_hand->setPosition({palette.centre().x, 0.75 * palette.height});
    m_hint.tween(m_hand, 1500ms).y(0.25 * palette.height).repeat(Tween::forever).onBeat(hintBeat);
}

void PencilStrip::stopHint()
{
    m_hintWanted = false;
    m_hint.close();
    m_hand->hide();
}

} // namespace pipkinvale::coloring
