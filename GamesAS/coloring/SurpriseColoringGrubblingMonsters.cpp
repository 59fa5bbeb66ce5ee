/*
 * Runs a colouring game in which a tap fills a black region with the chosen swatch's colour.
 * setHome gathers the pages, lays out the fixed parts, brings the palette and the camera, and then
 * shows a page; callSetGame has to come first, as it measures the board width that the later steps
 * use. Each tap goes into the history at once, and setGame replays that history over the black.
 * Tap handlers of a page live in m_onPage, which nextGame closes, while m_game holds what lasts
 * until removeAllStuff.
 */
#include "GamesAS/coloring/SurpriseColoringGrubblingMonsters.h"

#include "GamesAS/kit/ClipWatch.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr const char* pickSound = "SWFandMusic/Games095_New_Purchase/CommonSounds/other sounds/Click sound.mp3";
constexpr const char* pageSound = "CommonSounds/Sfx/SfxWindChime2.mp3";
constexpr const char* newColorSound = "CommonSounds/Sfx/SfxWindChime4.mp3";

constexpr const char* firstSwatch = "xFFE000";
constexpr Color black = Color::rgb(0x000000);

} // namespace

void SurpriseColoringGrubblingMonsters::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_clip = clip;
    m_clip->gotoAndStop(1);
    // Pages are found by counting up from "game1", so the first gap in the numbers ends the list.
    while (const ClipPtr page = m_clip->find("game" + std::to_string(m_gameHoler.size() + 1))) {
        hideAndRewind(page);
        m_gameHoler.push_back(page);
    }
    // The number from the suffix counts from 1, the index from 0.
    m_curGameNumber = std::size_t(pageNumberOf(suffix, int(m_gameHoler.size())) - 1);
    sounds().playBG(m_game, musicOf(*m_clip));
    callSetGame();
    bringPalette();
    bringCamera();
    setGame();
}

void SurpriseColoringGrubblingMonsters::removeAllStuff()
{
    subSelectionScreenSS();
    m_game.close();
}

void SurpriseColoringGrubblingMonsters::callSetGame()
{
    for (const char* name : {"duroririzLogo", "stars", "dragHand", "sparkle"})
        hideAndRewind(m_clip->child(name));
    Utilities::scalingHeight(m_clip->child("stars"), 0.025);
    const ClipPtr sparkle = m_clip->child("sparkle");
    sparkle->setPosition({});
    sparkle->setWidth(Global::width());
    sparkle->setHeight(Global::height());

    const ClipPtr palette = m_clip->child("pallet");
    const double middle = Global::height() / 2;
    Utilities::layOut(m_clip->child("bg"), 1.01, {(Global::width() - palette->width()) / 2, middle});
    Utilities::scalingHeight(palette, 1.01);
    // Measured after the palette has its final scale, or the board would overlap it or fall short
    // of it.
    m_boardWidth = Global::width() - palette->width();
    Utilities::layOut(m_clip->child("tapArrow"), 0.15, {m_boardWidth / 2, middle});

    const ClipPtr next = m_clip->child("nxt");
    Utilities::layOut(next, 0.1, {m_boardWidth, Global::height()});
    next->moveBy(Point{next->width(), next->height()} * -0.1);
    m_game.onTap(next, [this] { nextGame(); });
}

void SurpriseColoringGrubblingMonsters::bringPalette()
{
    const ClipPtr palette = m_clip->child("pallet");
    const auto click = [this](const ClipPtr&) { sounds().playSound(m_game, pickSound); };
    m_swatches.emplace(m_game, SwatchGroup::Setup{.swatches = swatchesOf(palette->child("color")), .onPick = click});
    // With a swatch chosen from the start, a tap on the page has a colour even if the child has
    // not touched the palette.
    m_swatches->chooseNamed(firstSwatch);

    // Read before the loop shrinks the swatches. The scale of the last one serves them all.
    const double fullScale = m_swatches->swatches().back()->scaleX(), halfWidth = palette->width() / 2;
    for (const ClipPtr& swatch : m_swatches->swatches()) {
        swatch->setScale(0.1);
        // The delay is as long as the palette's slide, so the swatches grow once it has arrived.
        m_game.tween(swatch, 500ms).delay(500ms).scaleTo(fullScale);
    }
    // Starts half a width beyond the right edge and ends half a width within it: a palette 200
    // wide on a screen of 1000 goes from x = 1100 to x = 900.
    palette->setPosition({Global::width() + halfWidth, Global::height() / 2});
    m_game.tween(palette, 500ms).x(Global::width() - halfWidth);
}

void SurpriseColoringGrubblingMonsters::bringCamera()
{
    const ClipPtr logo = m_clip->child("duroririzLogo");
    Utilities::layOut(logo, 0.08, {m_boardWidth, Global::height()});
    const double margin = 0.05 * logo->height();
    logo->moveBy({-logo->width() / 2 - margin, -logo->height() / 2 - margin});

    const auto controls = [this] {
        return std::vector<NodePtr>{m_clip->child("nxt"), m_clip->child("tapArrow"), m_clip->child("stars"),
                                    m_clip->child("sparkle")};
    };
    // The logo shows only while the photo is taken: it was hidden in callSetGame, and the end of
    // the capture's scope hides it again.
    const auto watermark = [logo](Scope& capture) {
        logo->show();
        capture.onClose([logo] { logo->hide(); });
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .controls = controls,
                                         .pose = watermark,
                                         .width = m_boardWidth,
                                         .savesFileToo = true,
                                         .flash = PhotoOptions::Flash::AlsoWhenRefused,
                                         .notice = {.height = 0.32, .y = 0.16, .arriving = 2s, .leaving = 2500ms}});
    const ClipPtr camera = m_clip->child("saveBtn");
    Utilities::layOut(camera, 0.12, {m_boardWidth, 0});
    camera->moveBy({-0.1 * camera->width(), camera->height()});
    m_photo->armCamera(m_game, camera);
}

void SurpriseColoringGrubblingMonsters::setGame()
{
    m_curGame = m_gameHoler.at(m_curGameNumber);
    Utilities::layOut(m_curGame, 1.01, {m_boardWidth / 2, Global::height() / 2});
    m_curGame->show();
    sparkle();

    // All regions go black first, and checkForHistory then repaints those that have an entry. In
    // the other order the saved colours would be lost.
    const std::vector<ClipPtr> regions = m_curGame->child("colorItem")->clips();
    for (const ClipPtr& region : regions)
        region->setTint(black);
    // The colour is asked for through a function, so that a tap takes the swatch chosen at that
    // moment and not the one chosen when the page opened.
    tapToTint(
        m_onPage, regions, [this] { return m_swatches->color(); }, [this](const TintTap& tap) { changecolor(tap); });
    checkForHistory();
}

void SurpriseColoringGrubblingMonsters::checkForHistory()
{
    const ClipPtr regions = m_curGame->child("colorItem");
    // A region may have several entries; the last one replayed is the colour that stays.
    for (const BlockFill& entry : m_history.records<BlockFill>(pageNumber())) {
        const ClipPtr region = regions->find(entry.blockName);
        const std::optional<Color> color = colorOfName(entry.colorBlock);
        // chooseNamed is a test and a choice in one: an entry that it turns down is skipped, and
        // the palette ends on the last colour restored.
        if (region && color && m_swatches->chooseNamed(nameOfColor(*color))) {
            region->setTint(*color);
            hideAndRewind(m_clip->child("tapArrow"));
        }
    }
}

void SurpriseColoringGrubblingMonsters::changecolor(const TintTap& tap)
{
    // Stored with a leading 0, so that swatch "xFFE000" is written as "0xFFE000". checkForHistory
    // goes through the colour itself to get back to the swatch's form of the name.
    m_history.append(pageNumber(), BlockFill{tap.part->name(), "0" + nameOfColor(m_swatches->color())});
    hideAndRewind(m_clip->child("tapArrow"));
    // A tap that leaves the colour as it was is still recorded and sends the arrow away, but earns
    // no sound and no stars.
    if (!tap.changed)
        return;
    sounds().playSound(m_game, newColorSound);
    m_clip->child("stars")->setPosition(tap.position);
    playOnce(m_clip->child("stars"));
}

void SurpriseColoringGrubblingMonsters::nextGame()
{
    // The page is hidden from here until setGame shows the next one, so a second tap in between
    // cannot skip a page.
    if (!m_curGame->isVisible())
        return;
    // Needs the page still visible and the number still its own, so it comes before both change.
    subSelectionScreenSS();
    sparkle();
    m_onPage.close();
    m_curGame->hide();
    // Wraps round: with five pages, index 4 is followed by 0.
    m_curGameNumber = (m_curGameNumber + 1) % m_gameHoler.size();
    // The next page opens from the callback. The count is raised before the call, so the first
    // change of page passes 1.
    mainScript().adsForGames(
        m_game, [this] { setGame(); }, ++m_countGames);
}

void SurpriseColoringGrubblingMonsters::sparkle()
{
    sounds().playSound(m_game, pageSound);
    playOnce(m_clip->child("sparkle"));
}

void SurpriseColoringGrubblingMonsters::playOnce(const ClipPtr& effect)
{
    showAndPlay(effect);
    m_game.atFrame(effect, effect->totalFrames(), [effect] { hideAndRewind(effect); });
}

void SurpriseColoringGrubblingMonsters::subSelectionScreenSS() const
{
    m_history.writeThumbnail(pageNumber(), *m_curGame);
}

} // namespace pipkinvale::coloring
