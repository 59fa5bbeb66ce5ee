/*
 * Runs a sorting game in two forms: one scene that keeps its frame, or shuffled levels that are
 * frames of the content clip. A round gives each basket a kind, deals those kinds to the objects
 * in the tray and waits for a press. pickUp closes the presses and starts a drag, judge compares
 * the object with the baskets it touches, and sortInto or sendHome opens the presses again, so one
 * object moves at a time. An object's current frame is its kind throughout. When the sorted count
 * reaches the number in play, winRound leads through nextRound to the next setUpRound.
 */
#include "GamesAS/sorting/BasketSortGame.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/sorting/Shake.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <algorithm>
#include <numeric>

namespace pipkinvale::sorting {
namespace {

constexpr double handHeight = 0.1;
constexpr double trayHeight = 0.4;
constexpr double basketFloor = 0.95;
constexpr double basketsRiseFrom = 1.5;
constexpr Duration slideTime = 1s;
// Longer than slideTime, so the hand starts when tray and baskets have come to rest.
constexpr Duration hintDelay = 1200ms;
constexpr Duration hintGlide = 1500ms;
constexpr Duration homeGlide = 500ms;
constexpr Duration nameAfterMerge = 420ms;

// The height is a share of the screen's height, and `across` needs one entry for each basket:
// setBaskets reads it with at(), which throws beyond the last.
struct BasketRow {
    double height;
    std::vector<double> across;
};

/// Where the baskets stand, as fractions of the screen's height and width.
BasketRow basketRow(std::size_t count, bool playsLevels)
{
    if (count == 2)
        return {0.47, {0.25, 0.75}};
    if (!playsLevels)
        return {0.32, {0.25, 0.5, 0.75}};
    return {0.47, Global::isWideScreen() ? std::vector{0.25, 0.5, 0.75} : std::vector{0.18, 0.5, 0.82}};
}

std::vector<ClipPtr> objectsOf(const Clip& tray)
{
    // The result is in the order of the numbers, on which the groups in dealKinds and the stored
    // homes rely. Missing numbers are skipped.
    std::vector<ClipPtr> objects;
    for (int number = 1; number <= tray.childCount(); ++number)
        if (const ClipPtr object = tray.find("o" + std::to_string(number)))
            objects.push_back(object);
    return objects;
}

std::vector<int> oneTo(int count)
{
    // A negative count would turn into a huge size, so it is raised to 0 and gives an empty list.
    std::vector<int> numbers(std::size_t(std::max(count, 0)));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

/// How many of a tray's children play in a round of the scene that keeps its frame.
int objectsInPlay(int trayChildren)
{
    if (trayChildren == 9 || trayChildren == 10)
        return Utilities::randomRange(6, trayChildren);
    if (trayChildren == 6)
        return Utilities::randomRange(4, 6);
    return trayChildren;
}

} // namespace

BasketSortVariant fruitsAndVegetables()
{
    return {.speaks = true,
            .sortedSound = sortByCategorySound("ObjectMerge"),
            .victorySound = sortByCategorySound("Victory")};
}

BasketSortVariant shapes()
{
    const std::string folder = sortingGamesMusic;
    return {.playsLevels = true,
            .pickSound = folder + "pick.mp3",
            .sortedSound = folder + "right.mp3",
            .victorySound = folder + "victory.mp3"};
}

BasketSortGame::BasketSortGame(Stage& stage, BasketSortVariant variant)
    : GameModule(stage), m_variant(std::move(variant))
{
}

void BasketSortGame::setHome(const ClipPtr& clip, const std::string&)
{
    m_content = clip;
    m_confetti = clip->child("confety");
    hideAndRewind(m_confetti);
    // Levels are not laid out here, because setUpRound does that for every level. The single scene
    // needs it just once.
    if (m_variant.playsLevels) {
        m_levels = oneTo(clip->totalFrames());
        Utilities::ShuffleArray(m_levels);
        showLevel(m_levels.front());
    } else {
        clip->gotoAndStop(1);
        layOutScene();
    }
    setUpRound();
    sounds().playBG(m_game, musicOf(*clip));
}

void BasketSortGame::removeAllStuff()
{
    m_game.close();
    if (m_variant.playsLevels)
        sounds().stopBG();
    sounds().stopAllSounds();
}

/// Shows a level with its objects where its own art puts them, also when it comes round again.
void BasketSortGame::showLevel(int level)
{
    m_content->gotoAndStop(level);
    const auto homes = m_trayHomes.find(level);
    // On the first visit nothing is stored yet, and the objects still stand where the art has
    // them.
    if (homes == m_trayHomes.end())
        return;
    const std::vector<ClipPtr> objects = objectsOf(*m_content->child("mc"));
    for (std::size_t i = 0; i < objects.size() && i < homes->second.size(); ++i)
        objects[i]->setPosition(homes->second[i]);
}

void BasketSortGame::layOutScene()
{
    m_hand = m_content->child("hand");
    m_hand->hide();
    m_hand->setIgnoresPointer(true);
    Utilities::scalingHeight(m_hand, handHeight);

    Utilities::fillScreen(m_content->child("bg"));

    m_tray = m_content->child("mc");
    // The objects are dragged inside the tray, so the tray has to lie above the baskets.
    m_tray->raise();
    const bool three = m_content->clips("basket").size() == 3;
    const bool adverts = m_variant.playsLevels && Global::isAdsSupported();
    // The single scene uses 0.4. A level uses 0.25 with three baskets, otherwise 0.35 where
    // adverts are supported and 0.4 where they are not.
    Utilities::scalingHeight(m_tray, !m_variant.playsLevels ? trayHeight : three ? 0.25 : adverts ? 0.35 : trayHeight);
    // With adverts the tray starts 15 percent down the screen, which leaves room for the banner at
    // the top.
    m_tray->setPosition(Global::at(0.5, adverts ? 0.15 : 0));

    m_star = m_content->child("star");
    hideAndRewind(m_star);
    m_star->setIgnoresPointer(true);
}

void BasketSortGame::setUpRound()
{
    m_round.close();
    if (m_variant.playsLevels)
        AdsHandler::check_n_showBannerAd_forTop();
    Utilities::stopOnAnyFrame(m_content->child("bg"));
    setBaskets();
    if (m_variant.playsLevels)
        layOutScene();
    fillTray();

    // The tray comes in from the left or the right, at random.
    const double edge = Utilities::randomRange(0, 1) ? -Global::width() : 2 * Global::width();
    m_round.tween(m_tray, slideTime).from(Property::X, edge);
    // The objects can be picked up while the tray is still sliding, since their positions are
    // relative to the tray.
    offerObjects();
    if (m_hintDue)
        m_hint.after(hintDelay, [this] { showHint(); });
}

void BasketSortGame::setBaskets()
{
    std::vector<ClipPtr> clips = m_content->clips("basket");
    Utilities::ShuffleArray(clips);
    const BasketRow row = basketRow(clips.size(), m_variant.playsLevels);
    // The tray is looked up afresh, because on a new level m_tray still points to the old one
    // until layOutScene runs. The tray must hold an object, and its frames must give at least as
    // many kinds as there are baskets.
    const int kinds = objectsOf(*m_content->child("mc")).front()->totalFrames();
    std::vector<int> basketFrames = oneTo(kinds);
    Utilities::ShuffleArray(basketFrames);

    m_baskets.clear();
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const ClipPtr& clip = clips[i];
        const int kind = basketFrames.at(i);
        // A basket with a single frame keeps it and shows its kind through pictureShown alone.
        clip->gotoAndStop(clip->totalFrames() > 1 ? kind : 1);
        Utilities::scalingHeight(clip, row.height);
        const Point place = Global::at(row.across.at(i), basketFloor);
        // This also clears the slots that were filled in the last round.
        for (const ClipPtr& part : clip->clips())
            part->hide();
        if (const ClipPtr picture = clip->find("pictureShown")) {
            picture->show();
            picture->gotoAndStop(kind);
        }
        clip->setPosition(place);
        m_round.tween(clip, slideTime).from(Property::Y, basketsRiseFrom * Global::height());
        // The clip itself starts below the screen, so its resting place is stored for the hint,
        // the shake and the star. Slots count from 1.
        m_baskets.push_back({clip, kind, 1, place});
    }
}

void BasketSortGame::fillTray()
{
    m_tray = m_content->child("mc");
    std::vector<ClipPtr> objects = objectsOf(*m_tray);
    // The positions are recorded as homes, so they must be the art's own and not last round's
    // shuffled ones. showLevel and nextRound restore them beforehand.
    std::vector<Point>& homes = m_trayHomes[m_content->currentFrame()];
    homes.clear();
    for (const ClipPtr& object : objects) {
        object->show();
        homes.push_back(object->position());
    }
    // Dealing comes before leaving out, so that the groups are cut from the full list.
    dealKinds(objects);
    if (!m_variant.playsLevels)
        leaveSomeOut(objects);

    std::vector<Point> places;
    for (const ClipPtr& object : objects)
        places.push_back(object->position());
    // Groups follow the numbers of the objects, so without this shuffle objects of one kind would
    // sit in neighbouring numbers' places.
    Utilities::ShuffleArray(places);
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->setPosition(places[i]);

    m_waiting = objects;
    m_inPlayCount = int(objects.size());
    m_sortedCount = 0;
}

/// Group by group, the objects take the baskets' kinds; within a group each shows another variant of its kind.
void BasketSortGame::dealKinds(const std::vector<ClipPtr>& objects)
{
    const std::size_t groups = m_baskets.size();
    // Seven objects and three baskets give groups of 2, 2 and 3. With fewer objects than baskets
    // the size is still 1, and the groups left over are skipped below.
    const std::size_t groupSize = std::max<std::size_t>(objects.size() / groups, 1);
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t first = group * groupSize;
        // Objects beyond equal groups join the last one.
        const std::size_t end = group + 1 == groups ? objects.size() : std::min(first + groupSize, objects.size());
        if (first >= end)
            continue;
        // The kind is set first, because the variants are then read from the "ob" clip found on
        // that frame.
        for (std::size_t i = first; i < end; ++i)
            objects[i]->gotoAndStop(m_baskets[group].kind);
        const ClipPtr lastVariant = objects[end - 1]->find("ob");
        if (!lastVariant)
            continue;
        std::vector<int> variants = oneTo(lastVariant->totalFrames());
        Utilities::ShuffleArray(variants);
        // With fewer variants than objects they are used again: of two variants, the third object
        // gets the same as the first one dealt.
        for (std::size_t i = end, dealt = 0; i > first; --i, ++dealt)
            objects[i - 1]->child("ob")->gotoAndStop(variants.at(dealt % variants.size()));
    }
}

/// Takes objects out of the round from both ends of the name order, the last one first.
void BasketSortGame::leaveSomeOut(std::vector<ClipPtr>& objects)
{
    const int children = m_tray->childCount();
    int leaving = children - objectsInPlay(children);
    // With nine objects and six to stay, o9, o1 and o8 leave. Three groups of three then keep 2, 3
    // and 1 objects, so no basket is left without one.
    for (bool fromEnd = true; leaving > 0 && !objects.empty(); --leaving, fromEnd = !fromEnd) {
        const auto out = fromEnd ? objects.end() - 1 : objects.begin();
        (*out)->hide();
        // The object is hidden before this, because erasing makes the iterator invalid.
        objects.erase(out);
    }
}

void BasketSortGame::offerObjects()
{
    // Clearing the old presses keeps sorted objects from being pressed and waiting ones from being
    // registered twice.
    m_presses.close();
    for (const ClipPtr& object : m_waiting)
        m_presses.onPress(object, [this, object] { pickUp(object); });
}

void BasketSortGame::showHint()
{
    if (m_waiting.empty())
        return;
    const ClipPtr& first = m_waiting.front();
    // The object's frame is its kind, so the basket with that kind is where the hand should point.
    const auto basket = std::ranges::find(m_baskets, first->currentFrame(), &Basket::kind);
    if (basket == m_baskets.end())
        return;
    m_hand->raise();
    // The stored place is at the foot of the basket, so half its height up is its middle.
    const Point to = m_content->toStage(basket->place - Point{0, basket->clip->height() / 2});
    glideHand(m_hint, m_hand, first->toStage({}), to, hintGlide);
}

void BasketSortGame::endHint()
{
    // From the first pick-up on, setUpRound starts no more hints.
    m_hintDue = false;
    m_hint.close();
}

void BasketSortGame::pickUp(const ClipPtr& object)
{
    endHint();
    m_presses.close();
    // sendHome glides the object back to this point, which is its shuffled place in the tray.
    m_pickedUpAt[object.get()] = object->position();
    object->raise();
    if (!m_variant.pickSound.empty())
        sounds().playSound(m_game, m_variant.pickSound);
    m_round.drag(object, [this, object] { judge(object); });
}

void BasketSortGame::judge(const ClipPtr& object)
{
    Basket* home = nullptr;
    // All baskets are tested, since a large object can touch several. Wrong ones shake even when
    // the right one is touched too. Kinds differ between baskets, so at most one can become the
    // home.
    for (Basket& basket : m_baskets) {
        if (!basket.clip->hitTestObject(*object))
            continue;
        if (basket.kind == object->currentFrame())
            home = &basket;
        else
            shakeTween(m_round, basket.clip, basket.place.x);
    }
    if (home)
        sortInto(object, *home);
    else
        sendHome(object);
}

void BasketSortGame::sortInto(const ClipPtr& object, Basket& basket)
{
    ++m_sortedCount;
    object->hide();
    object->setPosition(m_pickedUpAt[object.get()]);
    // The object has to leave the list before offerObjects below, or it would be offered again.
    std::erase(m_waiting, object);

    // The first object of a basket fills correct1, the second correct2, so the art needs a slot
    // for each object of a kind.
    const ClipPtr slot = basket.clip->child("correct" + std::to_string(basket.nextSlot++));
    slot->show();
    offerObjects();

    // With variants the slot's frames stand for the variants; without them they stand for the
    // kinds.
    if (const ClipPtr variant = object->find("ob")) {
        slot->gotoAndStop(variant->currentFrame());
        sounds().playSound(m_game, m_variant.sortedSound);
        if (m_variant.speaks && Global::isEnglish())
            sayName(slot);
    } else {
        slot->gotoAndStop(object->currentFrame());
        const bool praises = m_variant.speaks && Global::isEnglish();
        sounds().playSound(m_game, praises ? sortByCategorySound(dice().pick(zabrinPraise)) : m_variant.sortedSound);
    }
    burstStar(basket);
    if (m_sortedCount == m_inPlayCount)
        winRound();
}

/// A name that is still to come gives way to the newer one.
void BasketSortGame::sayName(const ClipPtr& slot)
{
    m_nameVoice.close();
    // The label belongs to the slot's current frame, so sortInto sets that frame before it calls
    // here.
    const std::string name = slot->currentLabel();
    if (name.empty())
        return;
    // The delay lets the merge sound be heard before the name.
    m_nameVoice.after(nameAfterMerge, [this, name] { sounds().playSound(m_game, nameByZabrin(name)); });
}

void BasketSortGame::burstStar(const Basket& basket)
{
    // Ends the watch on a star that is still playing, which would otherwise hide the new burst too
    // early.
    m_starBurst.close();
    m_star->raise();
    m_star->setPosition(basket.place - Point{0, basket.clip->height() / 2});
    playThrough(m_starBurst, m_star, [this] { hideAndRewind(m_star); });
}

void BasketSortGame::sendHome(const ClipPtr& object)
{
    const bool encourages = m_variant.speaks && Global::isEnglish();
    sounds().playSound(m_game, encourages ? sortByCategorySound(dice().pick(zabrinEncouragement)) : uhOhSound);
    // The presses open after the glide. An object caught on its way would store a point in mid-air
    // as its place.
    m_round.tween(object, homeGlide).moveTo(m_pickedUpAt[object.get()]).then([this] { offerObjects(); });
}

void BasketSortGame::winRound()
{
    m_presses.close();
    if (m_variant.playsLevels)
        AdsHandler::hideBannerAd_forTop();
    m_rounds.win({.confetti = m_confetti, .sound = m_variant.victorySound}, [this] { nextRound(); });
}

void BasketSortGame::nextRound()
{
    if (m_variant.playsLevels) {
        // When the shuffled list is used up, it is shuffled again and starts from its beginning.
        if (++m_levelIndex == m_levels.size()) {
            Utilities::ShuffleArray(m_levels);
            m_levelIndex = 0;
        }
        showLevel(m_levels[m_levelIndex]);
    } else {
        // The whole list is taken, with the objects that were left out, so that it lines up with
        // the homes stored before leaveSomeOut ran.
        const std::vector<ClipPtr> objects = objectsOf(*m_tray);
        const std::vector<Point>& homes = m_trayHomes[m_content->currentFrame()];
        for (std::size_t i = 0; i < objects.size() && i < homes.size(); ++i) {
            objects[i]->show();
            objects[i]->setPosition(homes[i]);
        }
    }
    setUpRound();
}

} // namespace pipkinvale::sorting
