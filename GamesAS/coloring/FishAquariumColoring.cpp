/*
 * Leads the child through rounds of colouring a fish, carrying it to a tank and feeding it. A
 * round runs from strtGame through palleteOut, bringTank, offerDrag and putIntoTank to
 * offerButtons, where feeding loops back and asking for a fish starts the next round. m_step holds
 * the input and tweens of the current step and is closed when the child moves on, so that those of
 * an earlier step no longer act. Arrow hints have their own scope, m_hint, and outlast such
 * changes. Fish come from a shuffled queue and, once it is empty, from the tank.
 */
#include "GamesAS/coloring/FishAquariumColoring.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/kit/Tinting.h"
#include "shell/shared/Game.h"

namespace pipkinvale::coloring {
namespace {

constexpr std::array startingColors{"xF30202", "xFF00EE", "x1100FF", "x9D00FF",
                                    "x00CDFF", "x1AD200", "xFF5400", "xFFE000"};
constexpr Color white = Color::rgb(0xFFFFFF);
constexpr double buttonHeight = 0.1;
/// The tank's place and growth while it is on the screen.
constexpr double tankY = 0.6;
constexpr double tankGrowth = 1.1;
/// A carried fish shrinks by a step at each move to the right, down to this scale.
constexpr double carriedScale = 0.2;
constexpr double shrinkStep = 0.01;

std::string soundPath(const std::string& file)
{
    return "SWFandMusic/Games090_New_Purchase/Music/" + file;
}

double parkingX(const ClipPtr& clip)
{
    // Far enough to be past the right edge even for a clip whose origin lies on its own right
    // side: 200 wide on a screen of 1000, it goes to 1202.
    return Global::width() + 1.01 * clip->width();
}

} // namespace

FishAquariumColoring::FishAquariumColoring(Stage& stage) : GameModule(stage), m_music(m_game), m_ambience(m_game) {}

std::vector<ClipPtr> FishAquariumColoring::bodyPartsOf(const ClipPtr& fish)
{
    // Leaves out the topmost child and the two markers by which playGame centres the fish. The
    // fish must have at least one child, as back() is called on its list.
    std::vector<ClipPtr> parts = fish->clips();
    std::erase_if(parts, [top = fish->children().back()](const ClipPtr& child) {
        return child == top || child->name() == "upper" || child->name() == "lower";
    });
    return parts;
}

void FishAquariumColoring::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    m_music.setPath(musicOf(*clip));
    m_ambience.setPath(ambienceOf(*clip));
    layOut();
    bringCamera();
    m_tank.emplace(m_game, part("tank"));
    m_swatches.emplace(m_game, SwatchGroup::Setup{.swatches = swatchesOf(part("pallete")),
                                                  .onPick = [this](const ClipPtr&) { play("click menu.mp3"); }});
    for (const ClipPtr& fish : m_clip->clips("mc_")) {
        hideAndRewind(fish);
        m_mcArray.push_back(fish);
    }
    dice().shuffle(m_mcArray);
    strtGame();
    m_music.play();
}

void FishAquariumColoring::layOut()
{
    for (const char* name : {"addFish", "feed", "savebtn", "star", "dragHand", "tapArrow", "duroririzLogo", "buck"})
        hideAndRewind(part(name));
    Utilities::fillScreen(part("bg"));
    for (const auto& [parked, height] : {std::pair{part("pallete"), 1.01}, {part("tank"), 0.5}}) {
        Utilities::layOut(parked, height, Global::stageCenter());
        parked->setX(parkingX(parked));
    }
    // Taken after the scaling. bringTank grows the tank from this value and addNewFish returns to
    // it, so the growth does not add up over the rounds.
    m_tnkScaleX = part("tank")->scaleX();

    const ClipPtr addFish = part("addFish");
    Utilities::layOut(addFish, buttonHeight, Global::at(1, 0.8 * buttonHeight));
    addFish->moveBy({-1.1 * addFish->width(), 0});
    Utilities::layOut(part("feed"), buttonHeight, addFish->position() - Point{1.5 * addFish->width(), 0});
    Utilities::layOut(part("savebtn"), buttonHeight, {Global::width() - 1.29 * part("pallete")->width(), addFish->y()});
    Utilities::scalingHeight(part("star"), 0.16);
    Utilities::scalingHeight(part("dragHand"), 0.1);
    Utilities::scalingHeight(part("duroririzLogo"), 0.08);
}

void FishAquariumColoring::bringCamera()
{
    m_photo.emplace(
        m_game,
        PhotoOptions{
            .parts = PhotoParts::of(m_clip),
            .controls =
                [this] {
                    return std::vector<NodePtr>{part("feed"), part("addFish"), part("pallete"), part("tapArrow")};
                },
            .pose = [this](Scope& capture) { poseForPhoto(capture); },
            .savesFileToo = true,
            .clickSound = soundPath("cameraclick.mp3"),
            .notice = {.y = 0.3, .arriving = 1500ms, .leaving = 1500ms, .ease = Ease::QuadOut},
            .whenFailed = PhotoOptions::Trouble::Alert,
            .onStart =
                [this] {
                    part("savebtn")->hide();
                    part("tapArrow")->hide();
                },
            .onEnd = [this](bool) { m_ambience.play(); },
        });
    m_photo->armCamera(m_game, part("savebtn"));
}

void FishAquariumColoring::poseForPhoto(Scope& capture)
{
    const ClipPtr logo = part("duroririzLogo");
    const double margin = 1.5 * logo->height();
    logo->setPosition({Global::width() - 0.8 * logo->width(), m_isFirstHalf ? Global::height() - margin : margin});
    logo->show();
    capture.onClose([logo] { logo->hide(); });
    if (m_isFirstHalf) {
        // The place is captured before the next line moves the fish, and is put back when the
        // capture scope closes.
        capture.onClose([fish = m_fish, place = m_fish->position()] { fish->setPosition(place); });
        m_fish->setPosition(Global::stageCenter());
    }
}

void FishAquariumColoring::strtGame()
{
    const ClipPtr palette = part("pallete"), done = palette->child("dragFish");
    // The save button waits for the palette to arrive. palleteOut closes m_step, so an early tap
    // on the done button drops this callback too.
    m_step.tween(palette, 500ms).x(Global::width() - 0.45 * palette->width()).then([this] { part("savebtn")->show(); });
    done->gotoAndStop(1);
    m_step.onTap(done, [this] { palleteOut(); });
    m_swatches->chooseNamed(dice().pick(startingColors));
    playGame();
}

void FishAquariumColoring::playGame()
{
    m_isFirstHalf = true;
    // The queue must not be empty here; addNewFish refills it from the tank before it starts a
    // round.
    m_fish = m_mcArray.front();
    m_mcArray.pop_front();
    const std::vector<ClipPtr> parts = bodyPartsOf(m_fish);
    for (const ClipPtr& bodyPart : parts)
        bodyPart->setTint(white);
    const auto tinted = [this](const TintTap& tap) {
        hideArrow();
        if (tap.changed)
            play("click fish.mp3");
    };
    tapToTint(
        m_step, parts, [this] { return m_swatches->color(); }, tinted);

    // One that comes back from the tank is tilted, and may be mirrored.
    m_fish->setMatrix({});
    Utilities::layOut(m_fish, 0.75, Global::stageCenter());
    const double above = std::abs(m_fish->child("upper")->y()), below = std::abs(m_fish->child("lower")->y());
    // The origin need not be at half the fish's height. With markers 300 above and 100 below it
    // and a height of 400, the share above is 0.75, so the fish moves down by 100 and reaches 200
    // to either side of the middle. It also moves left by a fifth of its width.
    m_fish->moveBy({-0.2 * m_fish->width(), m_fish->height() * (above / (above + below) - 0.5)});
    m_fish->show();

    if (m_firstRound) {
        Utilities::layOut(part("tapArrow"), 0.2, m_fish->position());
        showAndPlay(part("tapArrow"));
        m_hint.onTap(part("tapArrow"), [this] { hideArrow(); });
    }
}

void FishAquariumColoring::palleteOut()
{
    m_step.close();
    play("next button.mp3");
    part("savebtn")->hide();
    hideArrow();
    m_step.tween(part("pallete"), 500ms).x(parkingX(part("pallete"))).then([this] {
        // Both targets are worked out before the tween runs, so x uses the width of the large
        // fish. One that is 600 wide ends up 120 wide at x 180.
        m_step.tween(m_fish, 1s).scaleTo(0.2 * m_fish->scaleX()).x(0.3 * m_fish->width()).then([this] { bringTank(); });
    });
}

void FishAquariumColoring::bringTank()
{
    // Read once the fish has shrunk and stopped. A missed drop returns to this point, and the hint
    // hand starts from it.
    m_restingPlace = m_fish->position();
    const ClipPtr tank = part("tank");
    m_step.tween(tank, 1s)
        .moveTo(Global::at(0.5, tankY) + Point{tank->width() / 2, 0})
        .scaleTo(tankGrowth * m_tnkScaleX)
        .then([this, tank] {
            part("star")->setPosition(tank->position() - Point{tank->width() / 8, tank->width() / 4});
            showAndPlay(part("star"));
            play("Drag The fish to theaqua ON DLOAD.mp3");
            offerDrag();
        });
}

void FishAquariumColoring::offerDrag()
{
    const ClipPtr hand = part("dragHand");
    hand->setPosition(m_restingPlace);
    hand->raise();
    hand->show();
    m_step.tween(hand, 2s).moveTo(part("star")->position()).repeat(Tween::forever).onBeat(hintBeat);
    m_step.onPress(m_fish, [this] { fishDown(); });
}

void FishAquariumColoring::fishDown()
{
    m_step.close();
    part("dragHand")->hide();
    m_step.onMove([this](const TouchEvent& touch) {
        const Point finger = m_clip->fromStage(touch.position);
        // The fish still stands where the last move left it, so a finger beyond its x means a move
        // to the right. From a scale of 0.25, about five such moves lead to 0.2; moves to the left
        // leave the scale alone.
        if (finger.x > m_fish->x() && m_fish->scaleX() > carriedScale)
            m_fish->setScale(m_fish->scaleX() - shrinkStep);
        m_fish->setPosition(finger);
    });
    // The scale is captured at the press, before the drag shrinks the fish, so that a miss can
    // restore it.
    m_step.onRelease([this, scale = m_fish->scaleX()] { stageUp(scale); });
}

void FishAquariumColoring::stageUp(double scale)
{
    // Ends the drag first. After a miss the fish cannot be picked up while it glides back, until
    // offerDrag listens for a press again.
    m_step.close();
    if (m_fish->hitTestObject(*part("star")) || m_fish->hitTestObject(*part("tank")))
        putIntoTank();
    else
        m_step.tween(m_fish, 500ms).moveTo(m_restingPlace).scaleTo(scale).ease(Ease::QuintInOut).then([this] {
            offerDrag();
        });
}

void FishAquariumColoring::putIntoTank()
{
    m_isFirstHalf = false;
    hideAndRewind(part("star"));
    for (const char* button : {"addFish", "feed", "savebtn"}) {
        part(button)->gotoAndStop(1);
        part(button)->show();
    }
    hintLaterAt("feed", true);

    // The star is hidden by now, but its position still serves.
    m_fish->setPosition(part("star")->position());
    const Tween drift = m_step.tween(m_fish, 2s).x(Global::width() / 2);
    m_step.tween(part("tank"), 500ms).moveTo(Global::at(0.5, tankY)).then([this, drift] {
        // The drift lasts 2s and the tank arrives after 500ms. Left running, the drift would go on
        // setting the fish's x while the tank moves it to its lane.
        drift.cancel();
        part("savebtn")->show();
        m_ambience.play();
        // The buttons are visible already, but they answer taps from offerButtons on, when the
        // fish has settled.
        m_tank->takeIn(m_fish, [this] { offerButtons(); });
    });
}

void FishAquariumColoring::offerButtons()
{
    part("feed")->gotoAndStop(1);
    m_step.onTap(part("feed"), [this] { addFeed(); });
    m_step.onTap(part("addFish"), [this] { addNewFish(); });
}

void FishAquariumColoring::pressButton(const char* name, const char* sound)
{
    // Closing the step takes the taps off both buttons, so feeding and fetching a fish do not
    // overlap.
    m_step.close();
    m_ambience.stop();
    play(sound);
    hideArrow();
    part(name)->gotoAndStop(2);
}

void FishAquariumColoring::addFeed()
{
    pressButton("feed", "food shake.mp3");
    const auto bite = [this] {
        play("fish eat.mp3");
        hintLaterAt("addFish", false);
    };
    m_tank->feed(bite, [this] { offerButtons(); });
}

void FishAquariumColoring::addNewFish()
{
    pressButton("addFish", "add fish.mp3");
    m_firstRound = false;
    for (const char* button : {"addFish", "feed", "savebtn"})
        part(button)->hide();
    const ClipPtr tank = part("tank");
    m_step.tween(tank, 2s).x(parkingX(tank)).scaleTo(m_tnkScaleX).then([this] {
        if (m_mcArray.empty()) {
            // The tank is off the screen at this point, so the change is not seen. With three fish
            // in all, the fourth round gets the one coloured first. It comes without a parent and
            // has to be added to the clip again.
            m_mcArray.push_back(m_tank->takeOutOldest());
            m_clip->add(m_mcArray.back());
        }
        strtGame();
    });
}

void FishAquariumColoring::hintLaterAt(const char* button, bool hidesAtATap)
{
    if (!m_firstRound)
        return;
    m_hint.after(2s, [this, target = part(button), hidesAtATap] {
        const ClipPtr arrow = part("tapArrow");
        arrow->gotoAndStop(1);
        Utilities::layOut(arrow, 0.1, target->position() + Point{target->width(), target->width()} / 2);
        arrow->raise();
        showAndPlay(arrow);
        if (hidesAtATap)
            m_hint.onTap(arrow, [this] { hideArrow(); });
    });
}

void FishAquariumColoring::hideArrow()
{
    // Closing the scope also cancels a hint still waiting out its 2s, so it does not come up after
    // the child has acted.
    m_hint.close();
    hideAndRewind(part("tapArrow"));
}

void FishAquariumColoring::play(const char* sound)
{
    mixer().play(m_game, soundPath(sound));
}

ClipPtr FishAquariumColoring::part(const char* name) const
{
    return m_clip->child(name);
}

} // namespace pipkinvale::coloring
