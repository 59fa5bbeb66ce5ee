/*
 * Runs a sorting game whose levels are the frames of m_level, visited in the shuffled order of
 * m_order. setGame opens a level: it pairs containers with objects, places the objects and offers
 * them for pressing. A drag runs from pickUp to judge, which fills a container or sends the object
 * home. Presses stay closed during a drag and the glide home, so one object is in play at a time.
 * finishLevel steps m_place on and leads back to setGame. In size mode names decide what belongs
 * where, otherwise frame numbers do.
 */
#include "GamesAS/sorting/SortObjects.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/HintHand.h"
#include "GamesAS/sorting/SortingSounds.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <numeric>

namespace pipkinvale::sorting {
namespace {

constexpr double levelHeight = 1.01;
constexpr double handHeight = 0.1;
/// Room for the top banner, as a fraction of the screen's height.
constexpr double bannerRoom = 0.07;
constexpr Duration hintGlide = 1s;
constexpr Duration homeGlide = 500ms;

std::string sound(const std::string& name)
{
    return std::string(sortingGamesMusic) + name;
}

std::string containerName(int number)
{
    return "container" + std::to_string(number);
}

/// An object's name up to its first "_": the container that it belongs in.
std::string ownerOf(const Node& object)
{
    // "container2_t" gives "container2". In a name without "_", find gives npos and the whole name
    // is returned.
    return object.name().substr(0, object.name().find('_'));
}

} // namespace

void SortObjects::setHome(const ClipPtr& clip, const std::string& suffix)
{
    m_category = suffix;
    m_level = clip->child("mainAct");
    Utilities::scalingHeight(m_level, levelHeight);
    m_level->setPosition(Global::stageCenter());
    m_confetti = clip->child("confety");
    hideAndRewind(m_confetti);

    const ClipPtr hand = m_level->child("dragHand");
    hand->setIgnoresPointer(true);
    hand->setScale(1);
    hand->scaleToHeight(handHeight * Global::height());
    hand->hide();

    m_order.resize(std::size_t(m_level->totalFrames()));
    std::iota(m_order.begin(), m_order.end(), 1);
    Utilities::ShuffleArray(m_order);
    // One of the tracks that the clip names, at even odds.
    const std::vector<std::string> music = musicChoicesOf(*clip);
    sounds().playBG(m_game, music.at(std::size_t(Utilities::randomRange(0, int(music.size()) - 1))));
    setGame();
}

void SortObjects::removeAllStuff()
{
    m_game.close();
    sounds().stopBG();
    sounds().stopAllSounds();
}

void SortObjects::setGame()
{
    m_round.close();
    if (Global::isAdsSupported())
        AdsHandler::check_n_showBannerAd_forTop();
    m_filled = 0;
    m_pairs.clear();
    m_level->gotoAndStop(m_order[m_place]);

    std::vector<int> kinds;
    if (const ClipPtr first = m_level->find(containerName(1) + "_t")) {
        kinds.resize(std::size_t(first->totalFrames()));
        std::iota(kinds.begin(), kinds.end(), 1);
        Utilities::ShuffleArray(kinds);
    }
    std::size_t kind = 0;
    // The child count is just an upper bound: numbers that find no clip are passed over, so the
    // numbering may have gaps.
    for (int number = 1; number <= m_level->childCount(); ++number) {
        const ClipPtr container = m_level->find(containerName(number));
        const ClipPtr object = m_level->find(containerName(number) + "_t");
        if (container) {
            container->gotoAndStop(1);
            if (!sortsBySize() && kind < kinds.size())
                for (const char* tag : {"tag", "tag1"})
                    if (const ClipPtr shown = container->find(tag))
                        shown->gotoAndStop(kinds[kind]);
        }
        if (object) {
            object->show();
            // The container has read kinds[kind] already, so the index moves on here: with kinds
            // 3, 1, 2, container1's tags and container1_t both show 3, and the next pair shows 1.
            if (!sortsBySize() && kind < kinds.size())
                object->gotoAndStop(kinds[kind++]);
        }
        if (container && object)
            m_pairs.push_back({container, object});
    }
    placeObjects();
    offerObjects();
    m_round.onPress(m_level, [this] { m_hint.close(); });
    if (std::exchange(m_hintDue, false))
        showHint();
}

/// Objects start from their places in the level's art, a little lower while the banner may show; by tag, they
/// swap their x among themselves.
void SortObjects::placeObjects()
{
    // The art's places are read on the first visit to a level, before anything is moved, and kept
    // by frame number. A later visit starts from them again, not from places already lowered or
    // swapped.
    std::vector<Point>& art = m_artPlaces[m_level->currentFrame()];
    if (art.empty())
        for (const Pair& pair : m_pairs)
            art.push_back(pair.object->position());
    // Dividing by the level's scale turns screen units into the level's own: 0.07 of 800 is 56,
    // which at scale 2 is 28.
    const double drop = Global::isAdsSupported() ? bannerRoom * Global::height() / m_level->scaleY() : 0;
    std::vector<double> across;
    for (std::size_t i = 0; i < m_pairs.size() && i < art.size(); ++i) {
        m_pairs[i].object->setPosition(art[i] + Point{0, drop});
        across.push_back(art[i].x);
    }
    if (sortsBySize())
        return;
    // The x values alone are dealt anew: 100, 300, 500 may become 500, 100, 300, while each object
    // keeps its y.
    Utilities::ShuffleArray(across);
    for (std::size_t i = 0; i < across.size(); ++i)
        m_pairs[i].object->setX(across[i]);
}

void SortObjects::offerObjects()
{
    m_presses.close();
    for (const Pair& pair : m_pairs)
        if (pair.object->isVisible())
            m_presses.onPress(pair.object, [this, object = pair.object] { pickUp(object); });
}

void SortObjects::showHint()
{
    if (m_pairs.empty())
        return;
    const ClipPtr& object = m_pairs.front().object;
    for (const Pair& pair : m_pairs)
        if (belongs(object, pair.container)) {
            glideHand(m_hint, m_level->child("dragHand"), object->toStage({}), pair.container->toStage({}), hintGlide);
            return;
        }
}

void SortObjects::pickUp(const ClipPtr& object)
{
    m_presses.close();
    m_hint.close();
    m_pickedUpAt[object.get()] = object->position();
    object->raise();
    // Holds a sized object still at frame 1 while it is dragged; judge plays it again if it goes
    // home.
    if (sortsBySize())
        object->gotoAndStop(1);
    sounds().playSound(m_game, sound("pick.mp3"));
    m_round.drag(object, [this, object] { judge(object); });
}

bool SortObjects::belongs(const ClipPtr& object, const ClipPtr& container) const
{
    if (sortsBySize())
        return ownerOf(*object) == container->name();
    const ClipPtr tag = container->find("tag");
    return tag && tag->currentFrame() == object->currentFrame();
}

void SortObjects::judge(const ClipPtr& object)
{
    for (const Pair& pair : m_pairs) {
        const ClipPtr& container = pair.container;
        // Frame 1 is an empty container, frame 2 a filled one. A wrong container is passed over,
        // so an object touching two can still go into the one it belongs to.
        if (container->currentFrame() != 1 ||
            !container->child("hitTarget")->hitTestObject(*object->child("hitTarget")))
            continue;
        if (!belongs(object, container))
            continue;
        container->gotoAndStop(2);
        if (!sortsBySize())
            container->child("rightContainer")->gotoAndStop(object->currentFrame());
        ++m_filled;
        object->hide();
        object->setPosition(m_pickedUpAt[object.get()]);
        sounds().playSound(m_game, sound("right.mp3"));
        if (m_filled == int(m_pairs.size()))
            return finishLevel();
        return offerObjects();
    }
    sounds().playSound(m_game, uhOhSound);
    // Objects are offered again after the glide; a press halfway would record that spot as the
    // object's home.
    m_round.tween(object, homeGlide).moveTo(m_pickedUpAt[object.get()]).then([this, object] {
        object->show();
        if (sortsBySize())
            object->play();
        offerObjects();
    });
}

void SortObjects::finishLevel()
{
    for (const ClipPtr& object : m_level->clips("_t"))
        object->hide();
    AdsHandler::hideBannerAd_forTop();
    // m_place must move on before setGame reads it. The remainder brings the last level round to
    // the first: with 5 levels, 4 goes to 0.
    m_rounds.win({.confetti = m_confetti,
                  .sound = sound("victory.mp3"),
                  .spread = ConfettiSpread::AcrossHeight,
                  .confettiEnded = [this] { m_place = (m_place + 1) % m_order.size(); }},
                 [this] { setGame(); });
}

} // namespace pipkinvale::sorting
