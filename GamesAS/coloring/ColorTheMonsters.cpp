/*
 * Runs a free-hand colouring page for one monster, which can also dance. Setup goes from layout to
 * monster, palette, brush and camera, as later steps need the palette's place and the monster's
 * body. An ended stroke goes into the page store under the monster's number, and the next visit
 * draws it again. Clearing adds an erasing entry to that record instead of deleting it. Leaving
 * writes a thumbnail before the game's scope is closed.
 */
#include "GamesAS/coloring/ColorTheMonsters.h"

#include "GamesAS/kit/ClipWatch.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <algorithm>
#include <utility>

namespace pipkinvale::coloring {
namespace {

constexpr const char* colorSound = "CommonSounds/switch/Switch8.mp3";
constexpr const char* okSound = "CommonSounds/Sfx/Sfx pick.mp3";

/// Of "btn1" to "btn6".
constexpr std::array colors{Color::rgb(0xFF0000), Color::rgb(0xFF00B6), Color::rgb(0x00CC00),
                            Color::rgb(0xFCCA00), Color::rgb(0x6633FF), Color::rgb(0x3399FF)};

constexpr int playFrame = 3;
/// The clip holds one more pair than can be chosen.
constexpr int pairsInClip = PaintedMonster::count + 1;
/// From these proportions on, the thumbnail is half as wide as the drawing area.
constexpr double wideScreen = 1.8;

} // namespace

void ColorTheMonsters::setHome(const ClipPtr& clip, const std::string& suffix)
{
    AdsHandler::check_n_showBannerAd_forTop();
    m_clip = clip;
    m_clip->gotoAndStop(playFrame);
    m_number = pageNumberOf(suffix, PaintedMonster::count);
    sounds().playBG(m_game, musicOf(*clip));
    layOut();
    bringMonster();
    bringPalette();
    bringBrush();
    bringCamera();
    m_game.onTap(m_clip->child("clrBtn"), [this] { clear(); });
    m_game.onTap(m_clip->child("playBtn"), [this] { dance(); });
}

void ColorTheMonsters::removeAllStuff()
{
    // Without a monster, setHome has not run that far and there is no portrait to write.
    if (m_monster)
        writeThumbnail();
    m_stage.dispatch(events::CameraPopUpEnded);
    m_game.close();
}

void ColorTheMonsters::layOut()
{
    const ClipPtr background = m_clip->child("bg");
    Utilities::stopOnAnyFrame(background);
    Utilities::fillScreen(background);

    m_palette = m_clip->child("pallette");
    Utilities::layOut(m_palette, 0.98, Global::at(0.998, 0.015));
    // Read after the palette has been scaled, as two buttons are placed by its final width. On a
    // screen 1000 wide with a palette of 120, the clear button goes to x 880 and the save button
    // to 872.8.
    const double width = Global::width(), height = Global::height(), column = m_palette->width();
    Utilities::layOut(m_clip->child("clrBtn"), 0.15, {width - column, 0.985 * height});
    Utilities::layOut(m_clip->child("playBtn"), 0.15, {0.02 * height, 0.98 * height});
    Utilities::layOut(m_clip->child("savebtn"), 0.12, {width - 1.06 * column, 0.01 * height});
}

void ColorTheMonsters::bringMonster()
{
    for (int pair = 1; pair <= pairsInClip; ++pair) {
        hideAndRewind(m_clip->child("idle" + std::to_string(pair)));
        hideAndRewind(m_clip->child("dance" + std::to_string(pair)));
    }
    const Point spot{m_palette->x() / 2, Global::height() / 2};
    m_monster.emplace(m_game, m_clip, m_number, spot);

    const auto entries = m_saved.records<BodyStroke>(m_number);
    // Searching backwards finds the latest clearing, and base() of that reverse iterator is the
    // entry just after it. From stroke A, clearing, stroke B, the loop draws B alone. With no
    // clearing, base() is the beginning and the whole record is drawn.
    const auto lastClearing = std::find_if(entries.rbegin(), entries.rend(), std::mem_fn(&BodyStroke::erase));
    for (auto entry = lastClearing.base(); entry != entries.end(); ++entry)
        drawStroke(m_monster->body(), entry->stroke);

    const ClipPtr arrow = m_clip->child("directionArrow");
    Utilities::layOut(arrow, 0.2, {spot.x, 1.1 * spot.y});
    arrow->hide();
}

void ColorTheMonsters::bringPalette()
{
    std::vector<ClipPtr> buttons;
    for (std::size_t number = 1; number <= colors.size(); ++number)
        buttons.push_back(m_palette->child("btn" + std::to_string(number)));
    m_colors.emplace(m_game, SwatchGroup::Setup{.swatches = buttons,
                                                .onPick = [this](const ClipPtr& button) { chooseColor(button); }});
    m_color = colors.front();

    const ClipPtr hand = m_clip->child("tapHand");
    Utilities::layOut(hand, 0.1, m_palette->child("btn3")->toStage({}));
    hand->show();
}

void ColorTheMonsters::bringBrush()
{
    // The colour is read when the tool asks for a pen, so a pick in the palette needs no new
    // brush.
    const auto pen = [this](const ClipPtr&) { return Pen{m_color, BodyStroke::width}; };
    m_brush.emplace(m_game, StrokeTool::Setup{
                                .pen = pen,
                                .onBegin = [this](const ClipPtr&, Point) { beginStroke(); },
                                .onMove = [this](Point finger) { m_monster->lookAt(finger); },
                                .onEnd = [this](const ClipPtr&, const Stroke& stroke) { keepStroke(stroke); },
                            });
    m_brush->drawOn(m_game, m_monster->body());
}

void ColorTheMonsters::bringCamera()
{
    const auto controls = [this] {
        return std::vector<NodePtr>{m_palette, m_clip->child("playBtn"), m_clip->child("clrBtn"),
                                    m_clip->child("tapHand"), m_clip->child("directionArrow")};
    };
    m_photo.emplace(m_game, PhotoOptions{.parts = PhotoParts::of(m_clip),
                                         .asksFirst = true,
                                         .controls = controls,
                                         .banner = PhotoOptions::Banner::HiddenUntilSaved,
                                         .okSound = okSound});
    m_photo->armCamera(m_game, m_clip->child("savebtn"));
}

void ColorTheMonsters::chooseColor(const ClipPtr& button)
{
    const std::vector<ClipPtr>& buttons = m_colors->swatches();
    // A button's place among the swatches is its place in the colours, so both must keep the same
    // order: "btn3" has index 2 and gives 0x00CC00. For a button outside the group the index would
    // be 6, and at() throws.
    m_color = colors.at(std::size_t(std::ranges::find(buttons, button) - buttons.begin()));
    m_clip->child("tapHand")->hide();
    // The exchange yields false for the first pick alone, so later picks do not bring the arrow
    // back.
    if (!std::exchange(m_hasChosenColor, true))
        m_clip->child("directionArrow")->show();
    sounds().playSound(m_game, colorSound);
}

void ColorTheMonsters::beginStroke()
{
    m_clip->child("directionArrow")->hide();
    m_saved.touch(m_number);
    m_monster->watchFinger(true);
}

void ColorTheMonsters::keepStroke(const Stroke& stroke)
{
    m_monster->watchFinger(false);
    // Kept for clear(), which builds its entry from this point. A stroke must have at least one
    // point for front().
    m_lastStart = {stroke.points.front()};
    m_saved.append(m_number, BodyStroke{stroke});
}

void ColorTheMonsters::clear()
{
    m_clip->child("tapHand")->hide();
    m_monster->wipe();
    // The erase flag is what counts when the record is drawn again. Without a stroke in this visit
    // m_lastStart is empty, and the entry then has no points.
    if (m_saved.has(m_number))
        m_saved.append(m_number, BodyStroke{{{m_color, BodyStroke::width}, m_lastStart}, true});
}

void ColorTheMonsters::dance()
{
    const ClipPtr button = m_clip->child("playBtn");
    button->hide();
    m_monster->dance([button] { button->show(); });
}

void ColorTheMonsters::writeThumbnail()
{
    const Clip& portrait = m_monster->pose();
    const double area = Global::width() - 1.05 * m_palette->width();
    // With a palette 100 wide, a screen of 1000 by 500 has the ratio 2, so the area of 895 is
    // halved to 447.5. At 1000 by 750 the ratio is about 1.33 and the full 895 is taken.
    const double width = Global::width() / Global::height() < wideScreen ? area : area / 2;
    m_saved.writeThumbnail(m_number, portrait, Rect::around(portrait.position(), width, Global::height()));
}

} // namespace pipkinvale::coloring
