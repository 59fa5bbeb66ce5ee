/*
 * Takes the buttons, the palette and the other tools out of their file and sets them up on the
 * desk. The palette hangs in m_slider, whose x moves it: 0 is in, one palette width to the right
 * is out. The palette is scaled and measured before the rest, because the slider's start and the
 * places of the buttons follow from its width.
 */
#include "GamesAS/coloring/lesson/LessonTools.h"

#include "GamesAS/coloring/lesson/LessonData.h"
#include "platform/audio/Mixer.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::coloring {
namespace {

constexpr Duration slideTime = 1s;
/// The middle of the top row of buttons, as a fraction of the screen's height.
constexpr double buttonRow = 0.08;
constexpr double buttonPitch = 1.15;

} // namespace

LessonTools::LessonTools(Scope& owner, const ClipPtr& file, const ClipPtr& desk)
    : next(file->child("_next")), previous(file->child("previous")), hitCheck(file->child("hitCheck")),
      center(file->child("center")), camera(file->child("camera_button")), playButton(file->child("play_button")),
      logo(file->child("Logo")), cover(file->child("cover")), permissionNotice(file->child("permission_popup")),
      m_palette(file->child("pallete_holder")), m_scope(owner),
      m_swatches(m_scope, {.swatches = m_palette->clips(), .onPick = [this](const ClipPtr&) { click(); }})
{
    for (const ClipPtr& clip : {next, previous, hitCheck, center, camera, playButton, m_slider})
        desk->add(clip);
    Utilities::layOut(center, 1, Global::at(0.4, 0.5));
    Utilities::scalingHeight(hitCheck, 0.1);
    // Otherwise it would catch presses meant for what lies beneath it.
    hitCheck->setIgnoresPointer(true);

    Utilities::scalingHeight(m_palette, 1.02);
    m_paletteWidth = m_palette->width();
    Utilities::placing(m_palette, Global::width() + 0.1 * m_paletteWidth, 0);
    m_swatches.chooseNamed("xCC0000");
    m_slider->add(m_palette);
    m_slider->setX(m_paletteWidth);
    layOutButtons();
}

void LessonTools::layOutButtons()
{
    const double y = buttonRow * Global::height();
    // Each pair is laid out from right to left, as the second button takes its place from the x
    // and width of the first. At a pitch of 1.15, buttons of equal width and origin have a gap of
    // 0.15 widths between them.
    Utilities::layOut(next, 0.09, {Global::width() - 1.2 * m_paletteWidth, y});
    Utilities::layOut(previous, 0.09, {next->x() - buttonPitch * next->width(), y});
    Utilities::scalingHeight(camera, 0.1);
    Utilities::placing(camera, Global::width() - camera->width(), y);
    Utilities::layOut(playButton, 0.1, {camera->x() - buttonPitch * camera->width(), y});
    for (const ClipPtr& button : {next, previous, camera, playButton})
        button->hide();
}

void LessonTools::slidePaletteIn()
{
    m_scope.tween(m_slider, slideTime).x(0);
}

void LessonTools::slidePaletteOut(Action then)
{
    // The way is counted from where the slider stands at the call, so the palette should be in by
    // then: from 0 it ends at one palette width.
    m_scope.tween(m_slider, slideTime).x(m_slider->x() + m_paletteWidth).then(std::move(then));
}

bool LessonTools::eraser_used() const
{
    // The eraser is a clip of the palette like the colours and is chosen in the same way, so
    // comparing the clips is enough.
    return m_swatches.chosen() == m_palette->child("eraser");
}

void LessonTools::click()
{
    mixer().play(m_scope, lessonSound("ButtonClick"));
}

} // namespace pipkinvale::coloring
