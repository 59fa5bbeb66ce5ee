/*
 * Runs the card step: CardLists supplies the entries, and this class gives them their effect on
 * m_card. Designs switch the card's frame, pencils draw strokes on it, and stickers are loose
 * copies laid over it and tracked by a pool. loadGame builds the lists first, since the offer
 * methods read their entries, and the strokes and the dustbin are in place before a tap can use
 * them. A reset takes away strokes and stickers but leaves the design; the camera moves card and
 * stickers together to the middle.
 */
#include "GamesAS/stories/birthday/MakeGreeting.h"

#include "GamesAS/kit/PushButton.h"
#include "GamesAS/kit/Tinting.h"
#include "GamesAS/stories/StoryGameButtons.h"
#include "GamesAS/stories/Tick.h"
#include "GamesAS/stories/birthday/Sounds.h"
#include "shell/shared/Game.h"

namespace pipkinvale::stories {
namespace {

using List = CardLists::List;

// Ordered by pencil number: colorpencil3 uses index 2, which is 0x19D001.
constexpr std::uint32_t pencilColors[] = {0xFF0000, 0x006BFF, 0x19D001, 0xFF339F, 0xFF7E00};
/// In the card's units.
constexpr double lineSize = 10;
constexpr double pencilHeight = 0.1;
constexpr double stickerHeight = 0.15;
constexpr int dustbinOpenFrame = 13;
/// While more lists than this were never tried, the tick stays dim.
constexpr int skippableLists = 1;
constexpr SavedNotice savedNotice{.height = 0.36, .arriving = 2s, .resting = 2s, .leaving = 2s, .ease = Ease::QuadOut};

/// The digit that ends an entry's name.
int numberOf(const ClipPtr& entry)
{
    // Only the last character is read, so greeting4 gives 4, and entry numbers must stay below 10.
    return entry->name().back() - '0';
}

void markChosen(const ClipPtr& entry, bool chosen)
{
    setMarked(*entry, chosen);
}

} // namespace

void MakeGreeting::loadGame(const ClipPtr& story)
{
    m_view = story->child("fullView");
    Utilities::fillScreen(m_view);
    m_card = m_view->child("greeting");
    m_card->gotoAndStop(1);
    layOutButtons();
    m_lists.emplace(
        m_step, story, [this] { listChosen(); }, [this](List list) { listOpened(list); });
    offerDesigns();
    offerPencils();
    offerStickers();
    offerReset();
    offerCamera();
}

void MakeGreeting::layOutButtons()
{
    const NodePtr back = mainScript().homeButton();
    Utilities::placeOnStage(m_view->child("savebtn"),
                            back->position() + Point{0.55 * back->width(), 1.1 * back->height()});
    Utilities::placeOnStage(m_view->child("resetbtn"), Global::at(0.95, 0.01));
    Utilities::placeOnStage(m_view->child("rightSign"), Global::at(0.75, 1));
    Utilities::placeOnStage(m_view->child("dustbin"), Global::at(0, 1));
    dimTick(m_view->child("rightSign"));
}

void MakeGreeting::listChosen()
{
    play(birthday::panelSound);
    // There are three lists: the first tap leaves two untried and the tick stays dim, and a tap on
    // a second button leaves one and lights it.
    if (m_lists->untriedCount() <= skippableLists)
        lightTick(m_step, m_view->child("rightSign"), [this] { finish(); });
}

void MakeGreeting::listOpened(List list)
{
    // Drawing ends when any list opens and starts again only for the pencils, so opening them
    // twice does not leave two sets of handlers.
    m_drawing.close();
    if (list == List::Pencils)
        m_strokes->drawOn(m_drawing, m_card);
}

void MakeGreeting::offerDesigns()
{
    const auto show = [this](const ClipPtr& entry) {
        play(birthday::pickSound);
        m_card->gotoAndStop(numberOf(entry));
    };
    m_designs.emplace(
        m_step, SwatchGroup::Setup{.swatches = m_lists->entries(List::Designs), .onPick = show, .look = markChosen});
    m_designs->choose(m_designs->swatches().front());
}

void MakeGreeting::offerPencils()
{
    m_pencils.emplace(m_step, SwatchGroup::Setup{.swatches = m_lists->entries(List::Pencils),
                                                 .onPick = [this](const ClipPtr&) { play(birthday::pickSound); },
                                                 .look = markChosen});
    m_pencils->choose(m_pencils->swatches().front());

    // The clip is looked up at each call, so the pencil under the finger follows the current
    // choice.
    const auto pencil = [this] {
        return storyClip()->child("drawingpencil" + std::to_string(numberOf(m_pencils->chosen())));
    };
    const auto pen = [this](const ClipPtr&) {
        const Color selectedColor = Color::rgb(pencilColors[numberOf(m_pencils->chosen()) - 1]);
        return Pen{selectedColor, lineSize};
    };
    const auto pickUp = [pencil](const ClipPtr&, Point finger) {
        Utilities::layOut(pencil(), pencilHeight, finger);
        pencil()->raise();
        pencil()->show();
    };
    m_strokes.emplace(m_step,
                      StrokeTool::Setup{.pen = pen,
                                        .onBegin = pickUp,
                                        .onMove = [pencil](Point finger) { pencil()->setPosition(finger); },
                                        .onEnd = [pencil](const ClipPtr&, const Stroke&) { pencil()->hide(); }});
}

void MakeGreeting::offerStickers()
{
    m_dustbin.emplace(m_step, m_view->child("dustbin"), dustbinOpenFrame);
    for (const ClipPtr& entry : m_lists->entries(List::Stickers)) {
        // The art holds a fixed set of copies for each sticker, named after the entry: sticker3
        // uses those that begin with dragsticker3_.
        const std::vector<ClipPtr> copies = storyClip()->clips("drag" + entry->name() + "_");
        // This press is for a copy already laid out; the pool calls takeSticker for a new one.
        for (const ClipPtr& copy : copies)
            m_step.onPress(copy, [this, copy] { moveSticker(copy); });
        m_dragstickerArray.addKind(m_step, entry, copies);
    }
}

void MakeGreeting::takeSticker(const ClipPtr& copy, const ClipPtr& entry)
{
    play(birthday::pickSound);
    // The copy starts at the entry's present place on the stage, wherever the list has scrolled
    // to.
    Utilities::layOut(copy, stickerHeight, entry->toStage({}));
    m_step.drag(copy, [this, copy] { dropSticker(copy); });
}

void MakeGreeting::moveSticker(const ClipPtr& copy)
{
    copy->raise();
    m_dustbin->open();
    m_step.drag(copy, [this, copy] {
        // dropSticker asks the bin whether it catches the copy, so the bin closes after it.
        dropSticker(copy);
        m_dustbin->close();
    });
}

void MakeGreeting::dropSticker(const ClipPtr& copy)
{
    // A copy that touches the inside of the card stays where it is, still taken. Any other goes
    // back to the pool, and the bin decides only which sound is heard.
    if (copy->child("hittingArea")->hitTestObject(*m_card->child("insidegreeting")))
        return;
    play(m_dustbin->catches(*copy) ? birthday::dropSound : birthday::missSound);
    m_dragstickerArray.giveBack(copy);
}

void MakeGreeting::offerReset()
{
    armButton(m_step, m_view->child("resetbtn"), [this] {
        play("CommonSounds/Sfx/SfxSwipeDryLeaves1.mp3");
        wipeStrokes(m_card);
        for (const ClipPtr& copy : m_dragstickerArray.taken())
            m_dragstickerArray.giveBack(copy);
    });
}

void MakeGreeting::offerCamera()
{
    const auto controls = [this] {
        const StoryGameButtons& buttons = StoryGameButtons::getIns();
        std::vector<NodePtr> all = m_lists->parts();
        all.insert(all.end(),
                   {buttons.mc_Next, buttons.mc_prev, m_view->child("resetbtn"), m_view->child("rightSign")});
        return all;
    };
    m_photo.emplace(m_step, PhotoOptions{.parts = PhotoParts::of(storyClip()),
                                         .controls = controls,
                                         .pose = [this](Scope& capture) { centreCard(capture); },
                                         .savesFileToo = true,
                                         .click = PhotoOptions::Click::AtCapture,
                                         .notice = savedNotice,
                                         .whenFailed = PhotoOptions::Trouble::Alert,
                                         .errorHeight = 1.01});
    m_photo->armCamera(m_step, m_view->child("savebtn"));
}

void MakeGreeting::centreCard(Scope& capture)
{
    // Worked out once, before the card moves, so that all parts get the same shift: on a screen
    // 1024 wide with the card at 400, it is 112 to the right.
    const Point shift{Global::width() / 2 - m_card->toStage({}).x, 0};
    std::vector<ClipPtr> artwork = m_dragstickerArray.taken();
    artwork.push_back(m_card);
    for (const ClipPtr& part : artwork) {
        // The position is captured before the move, in the coordinates of the part's parent, and
        // restored when the capture closes.
        capture.onClose([part, home = part->position()] { part->setPosition(home); });
        Utilities::placeOnStage(part, part->toStage({}) + shift);
    }
}

} // namespace pipkinvale::stories
