/*
 * Runs a series of colouring pages on one desk, with pencils, an eraser and a Next button that
 * goes round the pages. setHome builds the desk, pencils and camera once; openPage and putPageAway
 * then take turns, and what belongs to a single page hangs on the scope m_onPage. m_page is null
 * while no page is open. Strokes on a page's areas are saved with the name of their block and
 * drawn again when the page opens, while marks on the board are not kept.
 */
#include "GamesAS/coloring/FunColoringPages.h"

#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <utility>

namespace pipkinvale::coloring {
namespace {

constexpr const char* entranceSound = "SWFandMusic/Games101_New_Purchase/Music/scroll2.mp3";
constexpr const char* clearSound = "SWFandMusic/Games101_New_Purchase/Music/clear.mp3";
constexpr const char* whistleSound = "CommonSounds/whistle/WhistleShort11.mp3";
constexpr const char* rubbingSound = "ExtraSounds/eraser.mp3";

constexpr int deskFrame = 3;
constexpr int pageFrame = 2;

} // namespace

void FunColoringPages::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_clip = clip;
    m_clip->gotoAndStop(deskFrame);
    m_pageNumber = pageNumberOf(suffix, pageCount);
    sounds().playBG(m_game, musicOf(*m_clip));
    m_desk = Desk::layOut(
        m_game, m_clip, [this] { clear(); }, [this] { OnClickNextBtn(); });
    Utilities::layOut(m_clip->child("directionArrow"), 0.25, {m_desk.boardWidth / 2, Global::height() / 2});
    bringPencils();
    bringCamera();
    openPage();
}

void FunColoringPages::removeAllStuff()
{
    putPageAway();
    m_stage.dispatch(events::CameraPopUpEnded);
    m_game.close();
}

void FunColoringPages::OnClickNextBtn()
{
    // No page is open until the next one arrives, so further taps meanwhile do not skip a page.
    if (!m_page)
        return;
    AdsHandler::hideBannerAd_forTop();
    // The thumbnail is stored under the current number, so this comes before the number changes.
    putPageAway();
    sounds().playSound(m_game, clearSound);
    m_strip->stopHint();
    // Page 1 leads to 2, and the last page, whose remainder is 0, leads back to 1.
    m_pageNumber = m_pageNumber % pageCount + 1;
    mainScript().adsForGames(
        m_game, [this] { openPage(); }, ++m_countGames);
}

void FunColoringPages::bringPencils()
{
    const ClipPtr palette = m_clip->child("pallet"), eraser = m_clip->child("eraser");
    eraser->setPosition({palette->x(), 0.925 * Global::height()});
    eraser->hide();
    sounds().playSound(m_game, entranceSound);
    // Made before the pencil case, which takes its pencils from the strip. The eraser stays hidden
    // until the strip calls back.
    m_strip.emplace(m_game, m_clip, [this, eraser] {
        openIris(m_game, eraser);
        sounds().playSound(m_game, whistleSound);
    });

    const auto picked = [this] {
        sounds().playSound(m_game, whistleSound);
        if (m_pencilCase->isErasing())
            hideArrow();
    };
    m_pencilCase.emplace(
        m_game, PencilCase::Setup{
                    .clip = m_clip,
                    .pencils = m_strip->pencils(),
                    .restX = 0.5 * palette->width(),
                    .chosenX = 0.25 * palette->width(),
                    .pencilWidth = PartStroke::pencilWidth,
                    .rubbingSound = rubbingSound,
                    .pencilProof = m_desk.board,
                    .onPick = picked,
                    .onBegin = [this](const ClipPtr&, Point) { beginStroke(); },
                    .onEnd = [this](const ClipPtr& surface, const Stroke& stroke) { keepStroke(surface, stroke); },
                });
}

void FunColoringPages::bringCamera()
{
    const auto controls = [this] {
        return std::vector<NodePtr>{m_strip->column(), m_clip->child("pallet"), m_clip->child("clrBtn"),
                                    m_desk.nextButton};
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .asksFirst = true,
                                         .controls = controls,
                                         .pose = [this](Scope&) { hideArrow(); },
                                         .width = m_desk.boardWidth,
                                         .banner = PhotoOptions::Banner::HiddenUntilSaved});
    m_photo->armCamera(m_game, m_clip->child("saveBtn"));
}

void FunColoringPages::openPage()
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_page = m_clip->child("o" + std::to_string(m_pageNumber));
    // The page is laid out on frame 1 and then goes to its colouring frame, so the height of 0.9
    // applies to its size on frame 1.
    m_page->gotoAndStop(1);
    Utilities::layOut(m_page, 0.9, {m_desk.boardWidth / 2, Global::height() / 1.75});
    m_page->gotoAndStop(pageFrame);
    m_page->show();

    m_pencilCase->tool().drawOn(m_onPage, m_desk.board);
    for (const ClipPtr& area : makeColorAreaArray(m_page))
        m_pencilCase->tool().drawOn(m_onPage, area);
    m_sparkles.emplace(m_onPage, "Particle", m_page);

    // Strokes of a block "b" go to the clip "b.area". A stroke whose area is not found on the page
    // is skipped.
    for (const PartStroke& saved : m_saved.records<PartStroke>(m_pageNumber))
        if (const ClipPtr area = m_page->find(saved.block + ".area"))
            drawStroke(area, saved.stroke);
}

void FunColoringPages::putPageAway()
{
    if (!m_page)
        return;
    // The order counts: the tool finishes and the thumbnail is written while the page still has
    // its colours, and the wiping follows. m_page becomes null last, as the steps before need it.
    m_pencilCase->tool().finish();
    m_sparkles->destroyMainParticle();
    m_saved.writeThumbnail(m_pageNumber, *m_page, m_page->child("sheet")->stageBounds());
    m_photo->cancel();
    m_onPage.close();
    wipePage();
    std::exchange(m_page, nullptr)->hide();
}

void FunColoringPages::wipePage()
{
    // Takes away what is drawn and leaves the saved strokes alone, so putPageAway can use it as
    // well as clear(), which empties the record itself.
    wipeStrokes(m_desk.board);
    for (const ClipPtr& area : makeColorAreaArray(m_page))
        wipeStrokes(area);
}

void FunColoringPages::clear()
{
    if (!m_page)
        return;
    sounds().playSound(m_game, clearSound);
    wipePage();
    m_saved.empty(m_pageNumber);
}

void FunColoringPages::beginStroke()
{
    m_saved.touch(m_pageNumber);
    hideArrow();
    if (!m_pencilCase->isErasing())
        listenForAnimals();
}

void FunColoringPages::keepStroke(const ClipPtr& surface, const Stroke& stroke)
{
    // Also cancels a pause begun by listenForAnimals, so that the listening does not resume after
    // the stroke.
    m_animals.close();
    if (surface != m_desk.board)
        m_saved.append(m_pageNumber, PartStroke{surface->parent()->name(), stroke});
}

void FunColoringPages::listenForAnimals()
{
    m_animals.everyFrame([this] {
        const std::string& label = m_page->frameLabel();
        // What follows the last underscore names the sound: "PS_big_lion" would play
        // "CommonSounds/animals/lion.mp3".
        if (label.starts_with("PS_"))
            sounds().playSound(m_game, "CommonSounds/animals/" + label.substr(label.rfind('_') + 1) + ".mp3");
        // One frame before the last, the watch stops for a random pause and then starts itself
        // again, until the end of the stroke closes m_animals.
        if (m_page->currentFrame() == m_page->totalFrames() - 1) {
            m_animals.close();
            m_animals.after(dice().range(1, 3) * 1s, [this] { listenForAnimals(); });
        }
    });
}

void FunColoringPages::hideArrow()
{
    hideAndRewind(m_clip->child("directionArrow"));
}

} // namespace pipkinvale::coloring
