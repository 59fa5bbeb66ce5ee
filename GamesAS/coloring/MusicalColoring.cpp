/*
 * Lets the child draw on one page while the finger plays notes. setHome() measures the room left
 * of the palette as m_wdth, which then places the colours and buttons and sets the width of the
 * note grid. Each stroke takes its colour from m_colors, and its start and moves go through
 * playNoteAt(), which uses m_lastNote to keep a note from repeating within a cell.
 */
#include "GamesAS/coloring/MusicalColoring.h"

#include "GamesAS/coloring/NoteGrid.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr const char* entranceSound = "CommonSounds/instruments/Xlyophone3.mp3";
constexpr const char* pickSound = "CommonSounds/Sfx/Sfx stick.mp3";
constexpr const char* clearSound = "CommonSounds/Sfx/SfxSwipeDryLeaves1.mp3";
constexpr const char* notesFolder = "CommonSounds/zz_Games/";

constexpr double lineWidth = 10;
constexpr double buttonHeight = 0.12;
/// Both the height and the place of the photo's messages.
constexpr double messageFraction = 0.4;

} // namespace

// The tool is built before there are any colours. Its callbacks hold just the module's address,
// and m_colors must be filled by setHome() before the first stroke asks for a pen.
MusicalColoring::MusicalColoring(Stage& stage) : GameModule(stage), m_tool(m_game, singingPen()) {}

void MusicalColoring::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    const ClipPtr page = clip->child("page"), palette = clip->child("pallet");
    Utilities::fillScreen(page);
    Utilities::scalingHeight(palette, 1.01);
    // Measured after the palette is scaled, since scaling changes its width. On a screen 1000 wide
    // with a palette of 200, m_wdth is 800 and the palette's centre lies at 900.
    m_wdth = Global::width() - palette->width();
    palette->setPosition({m_wdth + palette->width() / 2, Global::height() / 2});

    m_tool.drawOn(m_game, page);
    bringColors(palette->width());
    bringButtons(palette->width());
}

// Ending a stroke forgets its last note, so a new stroke that begins in the same cell sounds
// again.
StrokeTool::Setup MusicalColoring::singingPen()
{
    const auto pen = [this](const ClipPtr&) { return Pen{m_colors->color(), lineWidth, true}; };
    return {.pen = pen,
            .onBegin = [this](const ClipPtr&, Point finger) { playNoteAt(finger); },
            .onMove = [this](Point finger) { playNoteAt(finger); },
            .onEnd = [this](const ClipPtr&, const Stroke&) { m_lastNote.clear(); }};
}

void MusicalColoring::bringColors(double paletteWidth)
{
    const ClipPtr icons = m_clip->child("colorIcons");
    m_colors.emplace(m_game, SwatchGroup::Setup{.swatches = swatchesOf(icons),
                                                .onPick = [this](const ClipPtr&) { mixer().play(m_game, pickSound); },
                                                .pickedBy = Touch::Press});
    // Gives the pen a colour before the child has picked one.
    m_colors->chooseNamed("xFFFF00");

    icons->scaleToWidth(paletteWidth);
    icons->setPosition({});
    // Read after the scaling, as the entrance has to start from the strip's final height.
    const double length = icons->height();
    const ClipPtr column = Clip::make();
    m_game.attach(column, m_clip);
    const auto scroller = Utilities::addScroll(m_game, {.content = icons,
                                                        .container = column,
                                                        .area = {m_wdth, 0, paletteWidth, Global::height()},
                                                        .axis = Axis::Vertical});
    // Scrolling waits until the entrance is over, so that a drag cannot work against the slide. A
    // strip 900 high starts 900 above its place and comes down in a second.
    scroller->setSuspended(true);
    mixer().play(m_game, entranceSound);
    m_game.tween(column, 1s).from(Property::Y, -length).then([scroller] { scroller->setSuspended(false); });
}

void MusicalColoring::bringButtons(double paletteWidth)
{
    const ClipPtr clearButton = m_clip->child("clrBtn"), camera = m_clip->child("picBtn");
    Utilities::scalingHeight(clearButton, buttonHeight);
    // Leaves a tenth of the button's width free towards both the palette and the bottom edge. A
    // button 100 wide has its centre 60 left of the palette, which is half its width and a gap of
    // 10.
    Utilities::placing(clearButton, m_wdth - 0.6 * clearButton->width(),
                       Global::height() - clearButton->height() / 2 - 0.1 * clearButton->width());
    m_game.onPress(clearButton, [this] {
        mixer().play(m_game, clearSound);
        wipeStrokes(m_clip->child("page"));
    });

    // Found through the swatches, so bringColors() must have run before and there must be at least
    // one swatch.
    const ClipPtr palette = m_clip->child("pallet"), icons = m_colors->swatches().front()->parent();
    // The colour strip is not among the controls: onStart hides it and onEnd shows it again,
    // whatever value onEnd is given. The width reaches a little past m_wdth: with a screen of 1000
    // and a palette of 200 it is 820, not 800.
    m_photo.emplace(m_game, PhotoOptions{
                                .parts = PhotoParts::of(m_clip),
                                .controls =
                                    [=] {
                                        return std::vector<NodePtr>{palette, clearButton};
                                    },
                                .width = Global::width() - 0.9 * paletteWidth,
                                .savesFileToo = true,
                                .click = PhotoOptions::Click::AtCapture,
                                .notice = {.style = SavedNotice::Style::Fade,
                                           .height = messageFraction,
                                           .y = messageFraction,
                                           .resting = 1s,
                                           .leaving = 1500ms},
                                .whenFailed = PhotoOptions::Trouble::Message,
                                .errorHeight = messageFraction,
                                .errorY = messageFraction,
                                .onStart = [icons] { icons->hide(); },
                                .onEnd = [icons](bool) { icons->show(); },
                            });
    Utilities::scalingHeight(camera, buttonHeight);
    Utilities::placing(camera, m_wdth - 0.6 * camera->width(), 0.6 * camera->height());
    m_photo->armCamera(m_game, camera);
}

// Plays a note when the finger enters another cell. On a canvas of 1000 by 600, a finger at (200,
// 50) plays "Note D.mp3", stays silent at (250, 50), and plays "Note E.mp3" at (300, 50).
void MusicalColoring::playNoteAt(Point finger)
{
    const std::string note = noteAt(finger, {m_wdth, Global::height()});
    // A point exactly on a border gives no note and leaves m_lastNote alone, so slipping back into
    // the same cell stays silent.
    if (note.empty() || note == m_lastNote)
        return;
    m_lastNote = note;
    mixer().play(m_game, notesFolder + note);
}

} // namespace pipkinvale::coloring
