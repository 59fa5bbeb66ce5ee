/*
 * Plays rounds in which items scroll towards a vehicle and a tapped one flies into a bar. setHome
 * does the work needed once per visit, setGame builds a fresh scene for a round, and the scene
 * calls back into pointAtFirst, startDriving and fly. A flight ends in arrive, which sends the
 * item to the back of the row and fills the bar; the full bar leads to onComplete, callNext and
 * setGame again. m_cnt carries the kind of item from one round to the next, and taps are ignored
 * while an item is in flight.
 */
#include "GamesAS/adventure/TravelAndCollect.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/RoundFrame.h"
#include "GamesAS/kit/StripRow.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/ContentMusic.h"
#include "shell/shared/GameShell.h"
#include "shell/shared/SoundManagerAndroid.h"
#include "shell/shared/Utilities.h"

namespace pipkinvale::adventure {
namespace {

using enum Vehicle::Moving;

constexpr double itemHeight = 0.15;
constexpr double handHeight = 0.1;
constexpr double barHeight = 0.09;
constexpr double tileHeight = 1.01;
/// The scene halts for the first tap once the first item has come this far in, as a fraction of the width.
constexpr double hintAt = 0.8;
constexpr Duration flightTime = 200ms;

const std::string beep = "CommonSounds/Sfx/SfxBeep3.mp3";
const std::string cheer = "CommonSounds/emotions/Cheerkids1.mp3";

double W()
{
    return Global::width();
}

double H()
{
    return Global::height();
}

/// The gap to the item before, at the start of a round and on the way round.
double firstGap()
{
    return Utilities::randomRange(0.25 * W(), 0.3 * W());
}

double laterGap()
{
    return Utilities::randomRange(0.25 * W(), 0.6 * W());
}

} // namespace

Vehicle vehicleOf(const std::string& key)
{
    // Fields left out keep the defaults of Vehicle: the train still has two kinds of item, a band
    // from 0.25 and turning wheels.
    const std::pair<const char*, Vehicle> vehicles[] = {
        {"garbagetruck", {.kinds = 3, .bandTop = 0.5}},
        {"train", {.height = 0.4, .x = 1, .y = 0.8}},
        {"lawnmower", {.height = 0.45, .bandTop = 0.5, .moving = Monster}},
        {"skateboard", {.bandTop = 0.5, .moving = Whole}},
        {"submarine", {.moving = Nothing}},
        {"rocket", {.moving = Nothing}},
        {"MagicalCarpet", {.moving = Nothing}},
    };
    for (const auto& [name, vehicle] : vehicles)
        if (key == name)
            return vehicle;
    return {};
}

void TravelAndCollect::setHome(const ClipPtr& clip, const std::string& vehicleKey)
{
    m_clip = clip;
    m_vehicle = vehicleOf(vehicleKey);
    // Counts from 0 while frames count from 1, hence the m_cnt + 1 wherever a frame is chosen. It
    // is drawn once per visit, and callNext steps it from there.
    m_cnt = Utilities::Utilities::randomRange(0, m_vehicle.kinds - 1);

    Utilities::layOut(part("confity"), tileHeight, Global::stageCenter());
    const ClipPtr rocket = part("rocket");
    Utilities::scalingHeight(rocket, m_vehicle.height);
    // Uses the width after scaling, so the two steps cannot be swapped. A vehicle 300 wide with x
    // = 0.6 stands at 180.
    rocket->setPosition({m_vehicle.x * rocket->width(), m_vehicle.y * H()});
    const ClipPtr bar = part("cmpBar");
    Utilities::scalingHeight(bar, barHeight);
    bar->setPosition({W() - 0.6 * bar->width(), H() - bar->height() / 1.6});
    m_bar = std::make_unique<CatchBar>(m_round, bar, [this] { onComplete(); });
    for (const ClipPtr& tile : m_clip->clips())
        if (tile->name().starts_with("bg"))
            Utilities::scalingHeight(tile, tileHeight);
    m_frame = std::make_unique<RoundFrame>(m_game);

    sounds().playBG(m_game, musicOf(*clip));
    setGame();
}

// Starts the first round as well as the later ones, so it rewinds the confetti, the bar and the
// effects before it builds a new scene in place of the last.
void TravelAndCollect::setGame()
{
    m_round.close();
    AdsHandler::check_n_showBannerAd_forTop();
    const int scenery = Utilities::Utilities::randomRange(1, 3);
    const ClipPtr hand = part("tapHand");
    hand->hide();
    hideAndRewind(part("confity"));
    part("rocket")->gotoAndStop(Utilities::Utilities::randomRange(1, 2));
    part("cmpBar.mainmc.mc")->gotoAndStop(m_cnt + 1);
    m_bar->empty();
    for (const char* effect : {"anim_1", "anim_2"})
        part(effect)->gotoAndStop(1);

    std::vector<ClipPtr> strips;
    ScrollRow items{
        .behind = [this](const Clip& last, const Clip& back) { return placeAfter(last, H() - back.height()); }};
    for (const ClipPtr& child : m_clip->clips()) {
        if (child->name().starts_with("bg")) {
            child->gotoAndStop(scenery);
            strips.push_back(child);
        } else if (child->name().starts_with("star")) {
            items.clips.push_back(child);
        }
    }
    // The clips are placed in the order of this list, so the shuffle decides which item comes
    // first.
    Utilities::ShuffleArray(items.clips);
    // Starting from the right edge keeps the items out of sight at first. At a width of 1000 the
    // first stands between 1250 and 1300, the second between 1500 and 1600.
    int itemCounter = int(W());
    for (const ClipPtr& item : items.clips) {
        item->child("mc")->gotoAndStop(m_cnt + 1);
        Utilities::scalingHeight(item, itemHeight);
        itemCounter += int(firstGap());
        // The item has to be scaled by now, since its height sets the lower end of the band. On a
        // screen 800 high, an item 120 high in the default band lands between 200 and 620.
        item->setPosition(
            {double(itemCounter), Utilities::randomRange(m_vehicle.bandTop * H(), H() - 1.5 * item->height())});
    }

    ScrollRow tiles = StripRow{.first = {0, H() / 2}, .byLeftEdges = true}.layOut(std::move(strips));
    // The speed is cut to a whole number: a width of 1024 gives 11, and the pause for the first
    // tap then comes at 819.2.
    m_scene = std::make_unique<ScrollAndCollect>(
        m_round, ScrollAndCollect::Settings{.speed = int(W() / 90),
                                            .scenery = {std::move(tiles)},
                                            .items = std::move(items),
                                            .pauseAt = hintAt * W(),
                                            .onPause = [this](const ClipPtr& first) { pointAtFirst(first); },
                                            .onFirstTap = [this] { startDriving(); },
                                            .onTap = [this](const ClipPtr& item) { fly(item); }});
    m_scene->start();
}

void TravelAndCollect::pointAtFirst(const ClipPtr& first)
{
    const ClipPtr hand = part("tapHand");
    Utilities::scalingHeight(hand, handHeight);
    hand->setPosition(first->position());
    showAndPlay(hand);
    stopVehicle();
}

void TravelAndCollect::startDriving()
{
    driveVehicle();
    const ClipPtr hand = part("tapHand");
    hand->hide();
    hand->setIgnoresPointer(true);
}

void TravelAndCollect::fly(const ClipPtr& item)
{
    // Off until arrive turns it on again, so that a second item cannot be tapped during the
    // flight.
    m_scene->listen(false);
    m_scene->take(item);
    const Point target = m_bar->target();
    for (const char* name : {"anim_1", "anim_2"}) {
        const ClipPtr effect = part(name);
        Utilities::placeOnStage(effect, target);
        effect->gotoAndPlay(1);
        m_round.atFrame(effect, effect->totalFrames(), [effect] { effect->gotoAndStop(1); });
    }
    // The bar's target is a point on the stage, but the item is moved in its parent's coordinates,
    // so the point is converted first.
    m_flight.tween(item, flightTime).moveTo(item->parent()->fromStage(target)).then([this, item] { arrive(item); });
}

void TravelAndCollect::arrive(const ClipPtr& item)
{
    sounds().playSound(m_round, beep);
    const auto& row = m_scene->items();
    // Behind the last item of the row, or a first gap beyond the right edge when the row is empty.
    // It is worked out before putBack, which changes the row.
    const Point back =
        row.empty() ? Point{W() + firstGap(), item->y()} : placeAfter(*row.back(), H() - 1.5 * item->height());
    m_scene->putBack(item, back);
    // Comes before the fill: if that completes the bar, onComplete turns listening off, and
    // turning it on afterwards would let taps through during the confetti.
    m_scene->listen(true);
    m_bar->fill();
}

void TravelAndCollect::onComplete()
{
    AdsHandler::hideBannerAd_forTop();
    m_flight.close();
    m_scene->listen(false);
    // callNext is handed over for the end of the confetti and setGame for the next round. setGame
    // reads m_cnt, so callNext must have stepped it by then for the kind to change.
    m_frame->win({.confetti = part("confity"),
                  .sound = cheer,
                  .spread = ConfettiSpread::AcrossHeight,
                  .confettiEnded = [this] { callNext(); }},
                 [this] { setGame(); });
}

void TravelAndCollect::callNext()
{
    hideAndRewind(part("confity"));
    // Wraps round: three kinds go 0, 1, 2 and back to 0, while a single kind would stay at 0.
    m_cnt = (m_cnt + 1) % m_vehicle.kinds;
    m_scene->stop();
    m_bar->disarm();
    part("tapHand")->hide();
    driveVehicle();
}

void TravelAndCollect::removeAllStuff()
{
    sounds().stopAllSounds();
    GameModule::removeAllStuff();
    // The scene and the clip are let go only after the base class has done its part, so both still
    // exist while it runs.
    m_scene.reset();
    m_clip.reset();
}

Point TravelAndCollect::placeAfter(const Clip& last, double bandBottom) const
{
    return {last.x() + laterGap(), Utilities::randomRange(m_vehicle.bandTop * H(), bandBottom)};
}

// Looks the parts up afresh on each call. For Nothing the list is empty, so stopVehicle and
// driveVehicle leave such a vehicle as it is.
std::vector<ClipPtr> TravelAndCollect::movingParts() const
{
    const ClipPtr body = part("rocket._mc");
    switch (m_vehicle.moving) {
    case Wheels:
        return {body->child("wheel1"), body->child("wheel2")};
    case Monster:
        return {body->child("monster")};
    case Whole:
        return {body};
    case Nothing:
        break;
    }
    return {};
}

void TravelAndCollect::stopVehicle() const
{
    for (const ClipPtr& moving : movingParts())
        moving->gotoAndStop(1);
}

void TravelAndCollect::driveVehicle() const
{
    for (const ClipPtr& moving : movingParts())
        moving->gotoAndPlay(1);
}

} // namespace pipkinvale::adventure
