/*
 * Runs a colouring desk where a talking pencil follows the finger. setHome() shuffles the picture
 * numbers and builds the pencil, the crayons and the camera, and setGame() then puts up the
 * picture at m_ct. Strokes are drawn by the stroke tool of m_crayons, whose callbacks move the
 * talking pencil and start and stop its voice. What belongs to one picture lives in m_onPicture,
 * which closes at each change of picture, and the rest lives in m_game.
 */
#include "GamesAS/coloring/MonsterPencilColoring.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Game.h"

#include <algorithm>

namespace pipkinvale::coloring {
namespace {

const std::string soundFolder = "SWFandMusic/Games110_New_Purchase/Music/";
constexpr const char* whistleSound = "CommonSounds/whistle/WhistleShort11.mp3";

constexpr int deskFrame = 3;
constexpr int pictureFrame = 2;
constexpr double lineWidth = 18;
constexpr double crayonHeight = 0.065;
constexpr SavedNotice notice{.y = 0.16, .arriving = 2500ms, .leaving = 2500ms};

} // namespace

MonsterPencilColoring::MonsterPencilColoring(Stage& stage) : GameModule(stage), m_music(m_game) {}

void MonsterPencilColoring::setHome(const ClipPtr& clip, const std::string&)
{
    m_music.setPath(musicOf(*clip));
    m_music.play();
    // Has to come before setGame(), which reads the first number from this array.
    Utilities::ShuffleArray(m_totalObjArr);
    m_clip = clip;
    m_clip->gotoAndStop(deskFrame);
    m_desk = Desk::layOut(
        m_game, m_clip, [this] { clear_scr(); }, [this] { OnClickNextBtn(); });

    const ClipPtr arrow = m_clip->child("directionArrow");
    Utilities::layOut(arrow, 0.15, {m_desk.boardWidth / 2, Global::height() / 2});
    // The arrow lies over the middle of the board, where it would otherwise catch touches meant
    // for the picture.
    arrow->setIgnoresPointer(true);

    m_pencil.emplace(m_game, m_clip->child("pencil"), soundFolder);
    bringCrayons();
    bringCamera();
    // Comes last because it reaches into m_pencil and m_crayons, which are empty until the lines
    // above have filled them.
    setGame();
}

void MonsterPencilColoring::removeAllStuff()
{
    m_stage.dispatch(events::CameraPopUpEnded);
    m_game.close();
}

void MonsterPencilColoring::OnClickNextBtn()
{
    // Ends a stroke under way before its picture is wiped and hidden.
    m_crayons->tool().finish();
    // Needs the old m_colorAreaArray, so it runs before setGame() replaces it. Otherwise the
    // strokes would stay on the old picture and show again when its turn came round.
    clear_scr();
    m_picture->hide();
    // Wraps round: from place 9 of ten, (9 + 1) % 10 gives 0. The order is not shuffled again.
    m_ct = (m_ct + 1) % m_totalObjArr.size();
    m_crayons->takeAnyPencil();
    setGame();
}

void MonsterPencilColoring::bringCrayons()
{
    const ClipPtr palette = m_clip->child("pallet");
    const std::vector<ClipPtr> crayons = swatchesOf(m_clip);
    // Leaves one slot more than there are crayons. With nine crayons on a height of 1000 the
    // spacing is 100, so they sit at 50, 150 and so on to 850, and the eraser gets the free slot
    // at 925.
    const double spacing = Global::height() / double(crayons.size() + 1);
    for (std::size_t k = 0; k < crayons.size(); ++k)
        Utilities::layOut(crayons[k], crayonHeight, {palette->x(), (double(k) + 0.5) * spacing});
    m_clip->child("eraser")->setPosition({palette->x(), 0.925 * Global::height()});

    const auto picked = [this] {
        m_stage.dispatch(events::CameraPopUpEnded);
        takeTool();
    };
    // The pencil stops at the board's edge and does not slide over the palette: on a board 800
    // wide, a finger at x = 850 leaves it at 800. While the child erases it is hidden and need not
    // move.
    const auto followFinger = [this](Point finger) {
        if (!m_crayons->isErasing())
            m_pencil->clip()->setPosition({std::min(finger.x, m_desk.boardWidth), finger.y});
    };
    m_crayons.emplace(m_game, PencilCase::Setup{
                                  .clip = m_clip,
                                  .pencils = crayons,
                                  .restX = palette->x(),
                                  .chosenX = palette->x() - 0.25 * palette->width(),
                                  .pencilWidth = lineWidth,
                                  .rubbingSound = soundFolder + "eraser.mp3",
                                  .onPick = picked,
                                  .onBegin = [this](const ClipPtr&, Point finger) { beginStroke(finger); },
                                  .onMove = followFinger,
                                  .onEnd = [this](const ClipPtr&, const Stroke&) { m_pencil->stopTalking(); },
                              });
}

void MonsterPencilColoring::bringCamera()
{
    // A function and not a fixed list, because the crayon in the hand changes during play.
    const auto controls = [this] {
        std::vector<NodePtr> hidden{m_clip->child("clrBtn"), m_pencil->clip(), m_desk.nextButton};
        // The chosen crayon reaches over the board's edge.
        hidden.push_back(m_crayons->pencil());
        return hidden;
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .asksFirst = true,
                                         .controls = controls,
                                         .pose = [this](Scope&) { hideArrow(); },
                                         .width = m_desk.boardWidth,
                                         .savesFileToo = true,
                                         .notice = notice,
                                         .whenFailed = PhotoOptions::Trouble::Message});
    m_photo->armCamera(m_game, m_clip->child("saveBtn"));
}

void MonsterPencilColoring::setGame()
{
    const Point centre{m_desk.boardWidth / 2, Global::height() / 2};
    m_picture = m_clip->child("o" + std::to_string(m_totalObjArr[m_ct]));
    // The picture is fitted while it stands on frame 1, and moves to the frame that is coloured
    // afterwards, so its scale comes from the first frame's size.
    m_picture->gotoAndStop(1);
    Utilities::layOut(m_picture, 0.9, centre);
    m_picture->gotoAndStop(pictureFrame);
    m_picture->show();
    m_colorAreaArray = makeColorAreaArray(m_picture);

    // Lets go of the previous picture's surfaces. Without this the board would be handed to the
    // tool once more with each picture.
    m_onPicture.close();
    m_crayons->tool().drawOn(m_onPicture, m_desk.board);
    for (const ClipPtr& area : m_colorAreaArray)
        m_crayons->tool().drawOn(m_onPicture, area);

    m_pencil->clip()->setPosition(centre);
    takeTool();
    // Tied to the picture's scope, so a quick change of picture also ends an iris that is still
    // opening.
    openIris(m_onPicture, m_clip->child("eraser"));
}

// Shows which tool is in the hand. The talking pencil takes its look from the crayon's name, so
// m_crayons must already hold the new choice.
void MonsterPencilColoring::takeTool()
{
    mixer().play(m_game, whistleSound);
    if (m_crayons->isErasing()) {
        m_pencil->clip()->hide();
        hideArrow();
    } else {
        m_pencil->appearAs(m_crayons->pencil()->name());
    }
}

void MonsterPencilColoring::beginStroke(Point finger)
{
    if (m_crayons->isErasing())
        return;
    hideArrow();
    // Brings the pencil to the front, so that other clips do not cover it during the stroke.
    m_pencil->clip()->raise();
    m_pencil->clip()->setPosition(finger);
    m_pencil->startTalking();
}

void MonsterPencilColoring::clear_scr()
{
    m_stage.dispatch(events::CameraPopUpEnded);
    mixer().play(m_game, soundFolder + "clear.mp3");
    // The board takes strokes as well as the regions, so both must be wiped.
    wipeStrokes(m_desk.board);
    for (const ClipPtr& area : m_colorAreaArray)
        wipeStrokes(area);
}

void MonsterPencilColoring::hideArrow()
{
    hideAndRewind(m_clip->child("directionArrow"));
}

} // namespace pipkinvale::coloring
