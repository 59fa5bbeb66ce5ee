/*
 * Lets a child fill the blocks of a picture with matching swatches, saves each fill and replays
 * the saved ones when the picture is opened again. createGame sets up a picture, and m_blankBlocks
 * shrinks with each fill until it is empty. Emptied by a tap, it leads through celebrate to the
 * next picture; emptied by the replay, it brings up the reset and camera buttons. Handlers of one
 * picture hang on m_picture, which resetGame closes before createGame runs again. The shell's
 * colorNumberBool marks the guided first fill, and any fill clears it.
 */
#include "GamesAS/coloring/ColorByNumber.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Swatches.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/AnimController.h"
#include "shell/shared/Game.h"

#include <algorithm>

namespace pipkinvale::coloring {
namespace {

constexpr const char* selectSound = "LocalData/Click sound.mp3";
constexpr const char* fillSound = "LocalData/Applying color.mp3";
constexpr const char* wrongSound = "CommonSounds/xtra/Wrong1.mp3";
constexpr const char* cheerSound = "CommonSounds/emotions/Cheerkids1.mp3";

constexpr double selectedScale = 1.2;
constexpr double buttonHeight = 0.1;
constexpr double buttonY = 0.075;
constexpr Point handOffset{-20, 0};
/// The shell makes an advert slot of any multiple of 3, and every finished picture is one.
constexpr int advertCount = 3;

} // namespace

std::string ColorByNumber::colorKeyOf(const Node& node)
{
    // "color_xFF0000_1" gives "xFF0000". A name without an underscore comes back whole, since npos
    // + 1 wraps to 0.
    const std::string rest = node.name().substr(node.name().find('_') + 1);
    return rest.substr(0, rest.find('_'));
}

void ColorByNumber::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_clip = clip;
    m_pictures = clip->child("gameImages");
    m_palettes = clip->child("colorPallete");
    m_hand = clip->child("tapHand");
    m_gameNo = pageNumberOf(suffix, m_pictures->totalFrames());

    for (const char* name : {"gameImages", "colorPallete", "confety", "undo", "tapHand", "directionArrow"})
        hideAndRewind(clip->child(name));
    Utilities::fillScreen(clip->child("bg"));
    // Index 0 puts the background behind everything else in the clip.
    clip->addAt(clip->child("bg"), 0);
    Utilities::layOut(clip->child("confety"), 1, Global::stageCenter());
    Utilities::layOut(m_pictures, 0.85, Global::at(0.5, 1 / 1.75));
    Utilities::scalingHeight(m_palettes, 1);
    Utilities::scalingHeight(m_hand, 0.12);

    const ClipPtr undo = clip->child("undo");
    Utilities::layOut(undo, buttonHeight, Global::at(1, buttonY));
    undo->moveBy({0.75 - undo->width(), 0});
    m_photo.emplace(m_picture, PhotoOptions{.controls = [undo] { return std::vector<NodePtr>{undo}; },
                                            .background = Color::rgb(0x000000),
                                            .click = PhotoOptions::Click::AtCapture,
                                            .banner = PhotoOptions::Banner::Hidden,
                                            .notice = {.style = SavedNotice::Style::Toast},
                                            .whenRefused = PhotoOptions::Trouble::Silent});
    createGame();
    sounds().playBG(m_game, musicOf(*m_clip));
}

void ColorByNumber::removeAllStuff()
{
    // The thumbnail is written before the scope closes, while the picture still shows its fills.
    subSelectionScreenSS();
    m_game.close();
}

void ColorByNumber::createGame()
{
    AdsHandler::check_n_showBannerAd_forTop();
    // The order matters: the replay needs the list of blank blocks and the swatches, and the test
    // after it needs the result of the replay. A replayed fill also clears colorNumberBool, so a
    // picture already begun shows no guiding hand.
    addGameImage();
    addColorPallete();
    checkForHistory();
    if (m_blankBlocks.empty())
        offerResetAndPhoto();
    else if (mainScript().colorNumberBool)
        handAnimOnColor(m_palettes->child("palette")->clips().front());
}

void ColorByNumber::addGameImage()
{
    m_pictures->show();
    m_pictures->gotoAndStop(m_gameNo);
    const ClipPtr picture = m_pictures->child("color_image");
    m_blankBlocks = picture->clips();
    // The last child is not a block to fill; left in the list, it would keep the picture from ever
    // being finished.
    std::erase(m_blankBlocks, picture->children().back());
    for (const ClipPtr& block : m_blankBlocks) {
        // The same clips serve again after a reset, so the colours of the earlier round have to
        // go.
        block->clearTint();
        m_picture.onTap(block, [this, block] { fillColor(block); });
    }
}

void ColorByNumber::addColorPallete()
{
    m_palettes->show();
    // Undoes the slide with which celebrate moved the palette off the screen. The swatches below
    // are likewise restored, since select enlarges them and paint hides them.
    m_palettes->setPosition(Global::at(1, 0));
    m_palettes->gotoAndStop(m_gameNo);
    m_selectedColorMc = nullptr;
    for (const ClipPtr& swatch : m_palettes->child("palette")->clips("color_")) {
        swatch->setScale(1);
        swatch->show();
        m_picture.onTap(swatch, [this, swatch] { onColorSelected(swatch); });
    }
}

void ColorByNumber::checkForHistory()
{
    for (const BlockFill& entry : m_history.records<BlockFill>(m_gameNo)) {
        const ClipPtr swatch = m_palettes->child("palette")->find(entry.colorBlock);
        const ClipPtr block = m_pictures->child("color_image")->find(entry.blockName);
        // Skips a record whose swatch or block is not in this picture, and a second record for a
        // block already filled. A block that was not found is null, which the list does not hold.
        if (!swatch || std::ranges::count(m_blankBlocks, block) == 0)
            continue;
        // accepts and paint both read the selected swatch, so it is chosen first. Nothing is
        // appended here, or the history would grow with each visit.
        select(swatch);
        if (accepts(block))
            paint(block);
    }
}

void ColorByNumber::onColorSelected(const ClipPtr& swatch)
{
    const bool guided = mainScript().colorNumberBool;
    // During the guided fill only the first swatch responds.
    if (guided && swatch != swatch->parent()->clips().front())
        return;
    m_hand->hide();
    select(swatch);
    sounds().playSound(m_game, selectSound);

    const ClipPtr twin = m_pictures->child("color_image")->find(swatch->name());
    // The hand moves on to the block that bears the swatch's own name, and the flag lets this
    // happen once.
    if (guided && !m_firstColorNotClicked && twin && swatch->name().ends_with("_1")) {
        m_firstColorNotClicked = true;
        handAnimOnColor(twin);
    }
}

void ColorByNumber::select(const ClipPtr& swatch)
{
    // Shrinking comes before enlarging, so that tapping the chosen swatch again leaves it at 1.2
    // and not at 1.
    if (m_selectedColorMc)
        m_selectedColorMc->setScale(1);
    m_selectedColorMc = swatch;
    swatch->setScale(selectedScale);
}

void ColorByNumber::fillColor(const ClipPtr& block)
{
    // A tap counts only with a colour chosen and on a block still blank; the first test also
    // covers accepts, which reads the swatch unchecked.
    if (!m_selectedColorMc || std::ranges::count(m_blankBlocks, block) == 0)
        return;
    if (!accepts(block)) {
        if (!mainScript().colorNumberBool)
            shakeTween();
        return;
    }
    paint(block);
    m_history.append(m_gameNo, BlockFill{block->name(), m_selectedColorMc->name()});
    sounds().playSound(m_game, fillSound);
    if (m_blankBlocks.empty())
        celebrate();
}

bool ColorByNumber::accepts(const ClipPtr& block) const
{
    return colorKeyOf(*block) == colorKeyOf(*m_selectedColorMc);
}

void ColorByNumber::paint(const ClipPtr& block)
{
    block->setTint(colorOfName(colorKeyOf(*block)).value());
    // The block must leave the list before the test below, or it would itself still match and its
    // swatch would never be hidden. With three blocks of one colour, the third fill hides the
    // swatch.
    std::erase(m_blankBlocks, block);
    m_hand->hide();
    mainScript().colorNumberBool = false;
    if (std::ranges::none_of(m_blankBlocks, [this](const ClipPtr& other) { return accepts(other); })) {
        m_selectedColorMc->setScale(1);
        m_selectedColorMc->hide();
    }
}

void ColorByNumber::shakeTween()
{
    sounds().playSound(m_game, wrongSound);
    const ClipPtr picture = m_pictures->child("color_image");
    const double home = picture->x();
    // Taps are off until the picture is back in place; otherwise a second wrong tap could take a
    // shifted position for home. From 500 the picture swings to somewhere between 511 and 516.
    picture->setIgnoresPointer(true);
    m_picture.tween(picture, 100ms).delay(100ms).x(home + dice().real(11, 16)).repeat(3).then([picture, home] {
        picture->setX(home);
        picture->setIgnoresPointer(false);
    });
}

void ColorByNumber::handAnimOnColor(const ClipPtr& target)
{
    m_hand->setPosition(target->toStage({}) + handOffset);
    showAndPlay(m_hand);
}

void ColorByNumber::celebrate()
{
    const auto next = [this] {
        // Saves the thumbnail while m_gameNo still belongs to the finished picture, and only then
        // steps the number. Of 30 pictures, 29 leads to 30 and 30 back to 1.
        subSelectionScreenSS();
        resetGame();
        m_gameNo = m_gameNo % m_pictures->totalFrames() + 1;
        createGame();
    };
    m_picture.tween(m_palettes, 1s).x(Global::width() + m_palettes->width()).then([this, next] {
        const ClipPtr confetti = m_clip->child("confety");
        confetti->show();
        sounds().playSound(m_game, cheerSound);
        AnimController::fastForward(m_picture, confetti, [this, confetti, next] {
            AdsHandler::hideBannerAd_forTop();
            hideAndRewind(confetti);
            mainScript().adsForGames(m_picture, next, advertCount);
        });
    });
}

void ColorByNumber::offerResetAndPhoto()
{
    m_palettes->hide();
    const ClipPtr undo = m_clip->child("undo");
    undo->show();
    m_picture.onTap(undo, [this] {
        resetGame();
        // Forgotten before createGame, whose replay would otherwise fill the picture again.
        m_history.forget(m_gameNo);
        createGame();
    });

    const ClipPtr camera = Library::create("CameraButton");
    camera->setName("CameraButton");
    Utilities::layOut(camera, buttonHeight, undo->position());
    // Measured after scaling: a button 120 wide moves 150 to the left of the undo button.
    camera->moveBy({-1.25 * camera->width(), 0});
    // Inside the game's clip, so that a transition covers it.
    m_picture.attach(camera, m_clip);
    m_photo->armCamera(m_picture, camera);
}

void ColorByNumber::resetGame()
{
    AdsHandler::hideBannerAd_forTop();
    m_picture.close();
    m_clip->child("undo")->hide();
}

void ColorByNumber::subSelectionScreenSS() const
{
    m_history.writeThumbnail(m_gameNo, *m_pictures);
}

} // namespace pipkinvale::coloring
