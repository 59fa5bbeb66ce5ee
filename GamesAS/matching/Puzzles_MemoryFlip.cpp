/*
 * Runs a memory game as a chain of callbacks, in which a timer, a tween or a frame watch starts
 * the next step. setGame deals the cards and slides them in, a preview turns them over and back,
 * and taps then fill m_matchingcard until it holds two. A match or a miss empties that list and
 * opens the taps again; the third match leads to the star animation and back to setGame. A card's
 * timeline is its state: frame 1 is face down, and the frame of its actualobject is its picture.
 * The steps hang on m_round, so closing it ends the running deal.
 */
#include "GamesAS/matching/Puzzles_MemoryFlip.h"

#include "GamesAS/kit/ClipWatch.h"
#include "GamesAS/kit/Voices.h"
#include "services/adverts/AdsHandler.h"
#include "shell/shared/Game.h"

#include <algorithm>
#include <array>

namespace pipkinvale::matching {
namespace {

constexpr int cardCount = 6;
// Also the number of different pictures drawn for a deal, and the number of matches that ends it.
constexpr int pairCount = cardCount / 2;
/// A card that plays from frame 1 shows its face here, and turns back when it plays on.
constexpr int faceUp = 30;
constexpr double playRate = 60;
constexpr double starRate = 30;

constexpr Duration slideIn = 800ms;
constexpr Duration beforePreview = 300ms;
constexpr Duration preview = 2000ms;
constexpr Duration beforeTaps = 100ms;
constexpr Duration pairShown = 1000ms;
// Growing and shrinking take 400 ms each, so both fit into the 1000 ms of pairShown and a card is
// back at scale 1 before it is hidden.
constexpr Duration swell = 400ms;
constexpr double swollen = 1.1;
// The shake has to be over by now: shakeWait of 100 ms plus three runs of 100 ms makes 400 ms.
// Change these values together.
constexpr Duration firstTurnsBack = 400ms;
// Counted from the turn of the first card, so the second turns back 500 ms after the miss.
constexpr Duration secondTurnsBack = 100ms;

constexpr Duration shakeWait = 100ms;
constexpr Duration shakeRun = 100ms;
constexpr int shakeRuns = 3;
// A shake reaches 16 to 21 units to the side: shakeLeast plus a random part of up to shakeSpread.
constexpr double shakeLeast = 16;
constexpr double shakeSpread = 5;

const std::string slideSound = "CommonSounds/y_activities/whackdown.mp3";
const std::string tapSound = "CommonSounds/other sounds/tonugueclickup.mp3";
const std::string chime = "CommonSounds/y_activities/11_SfxWindChime3 - twinkle.mp3";
const std::string wrongSound = "CommonSounds/xtra/Wrong1.mp3";
const std::string cheer = "CommonSounds/emotions/Cheerkids1.mp3";

const std::array<std::string, 11> VictorySounds{"Bravo!",         "brilliant",  "excellent",    "fantastic",
                                                "Good Job!",      "keep it up", "Nice Work!",   "Perfect!",
                                                "that's awesome", "wonderful",  "You're right!"};

std::string cardName(int number)
{
    return "card" + std::to_string(number);
}

} // namespace

void Puzzles_MemoryFlip::setHome(const ClipPtr& clip, const std::string&)
{
    m_clip = clip;
    for (const char* part : {"mainbg", "maincards", "starAnim"})
        Utilities::fillScreen(m_clip->child(part));
    sounds().playBG(m_game, musicOf(*clip));
    setGame();
}

void Puzzles_MemoryFlip::removeAllStuff()
{
    sounds().stopAllSounds();
    sounds().stopBG();
    // Ends the timers, tweens and taps of the deal before the card lists are emptied.
    m_game.close();
    m_cards.clear();
    m_matchingcard.clear();
}

void Puzzles_MemoryFlip::setGame()
{
    // This closes m_taps too, which is opened inside m_round, so nothing left from the last deal
    // can act on the new one.
    m_round.close();
    AdsHandler::check_n_showBannerAd_forTop();
    hideAndRewind(m_clip->child("starAnim"));
    for (const char* sparkle : {"starInPlace1", "starInPlace2"})
        hideAndRewind(board(sparkle));
    const ClipPtr background = m_clip->child("mainbg");
    Utilities::stopOnAnyFrame(background);

    const ClipPtr cards = m_clip->child("maincards");
    m_cards = cards->clips("card");
    // The pos children mark where the cards come to rest. They ignore the pointer so that they
    // can't take a tap meant for a card.
    for (const NodePtr& child : cards->children())
        if (child->nameContains("pos"))
            child->setIgnoresPointer(true);
    for (const ClipPtr& card : m_cards) {
        // The cards stay hidden until setCards has given them their pictures.
        hideAndRewind(card);
        for (const char* face : {"cardcover", "actualobject", "cardbg"})
            card->child(face)->gotoAndStop(1);
    }
    m_matchingcard.clear();
    m_rightcounter = 0;
    setCards();
    placeCards();
}

void Puzzles_MemoryFlip::setCards()
{
    const ClipPtr first = board(cardName(1));
    // One cover is drawn for the whole deal, so the backs give no clue to the pairs.
    const int coverindex = dice().range(1, first->child("cardcover")->totalFrames());
    const int pictures = first->child("actualobject")->totalFrames();
    std::vector<int> objindex;
    // A repeated picture is drawn again, so the three differ and each has exactly one pair of
    // cards. The art must offer at least three pictures, or the loop would not end.
    while (int(objindex.size()) < pairCount) {
        const int picture = dice().range(1, pictures);
        if (std::ranges::find(objindex, picture) == objindex.end())
            objindex.push_back(picture);
    }

    std::vector<int> cardnum{1, 2, 3, 4, 5, 6};
    dice().shuffle(cardnum);
    // Neighbours in the shuffled list share a picture, as i / 2 runs 0, 0, 1, 1, 2, 2. With the
    // order 4, 1, 6, 2, 5, 3, cards 4 and 1 get the first picture and cards 6 and 2 the second.
    for (std::size_t i = 0; i < cardnum.size(); ++i)
        board(cardName(cardnum[i]))->child("actualobject")->gotoAndStop(objindex[i / 2]);
    for (const ClipPtr& card : m_cards) {
        card->show();
        card->child("cardcover")->gotoAndStop(coverindex);
        card->child("cardbg")->gotoAndStop(coverindex);
    }
}

void Puzzles_MemoryFlip::placeCards()
{
    const ClipPtr cards = m_clip->child("maincards");
    // The cards are placed in the coordinates of maincards, so the corners of the screen are
    // converted into them first.
    const Point topLeft = cards->fromStage({}), bottomRight = cards->fromStage({Global::width(), Global::height()});
    const double L = topLeft.x, T = topLeft.y, R = bottomRight.x, B = bottomRight.y;
    const double w = board(cardName(1))->width(), h = board(cardName(1))->height();
    // Three starts lie above the screen and three below it. If maincards has its origin in the
    // middle of the screen, with L = -500, R = 500 and w = 100, the columns start at -550, 0 and
    // 550.
    const std::array<Point, cardCount> starts{{{L - w / 2, T - h / 2},
                                               {L + R, T - h / 2},
                                               {L + 2 * R + w / 2, T - h / 2},
                                               {L - w / 2, T + 2 * B + h / 2},
                                               {L + R, T + 2 * B + h / 2},
                                               {L + 2 * R + w / 2, T + 2 * B + h / 2}}};

    sounds().playSound(m_round, slideSound);
    for (int number = 1; number <= cardCount; ++number) {
        const ClipPtr card = board(cardName(number));
        card->setPosition(starts[std::size_t(number - 1)]);
        const Tween slide = m_round.tween(card, slideIn).moveTo(board("pos" + std::to_string(number))->position());
        // The slides start together and last equally long, so the end of the last one stands for
        // the end of them all.
        if (number == cardCount)
            slide.then([this] { m_round.after(beforePreview, [this] { revealcards(); }); });
    }
}

void Puzzles_MemoryFlip::revealcards()
{
    for (const ClipPtr& card : m_cards) {
        // The watch is set before the card starts to play, so that it is in place when the face
        // comes up.
        m_round.atFrame(card, faceUp, [card] { card->stop(); });
        card->gotoAndPlay(1);
    }
    // Counted from the start of the turn, so the 2000 ms include the time the cards take to reach
    // their faces.
    m_round.after(preview, [this] { concealcards(); });
}

void Puzzles_MemoryFlip::concealcards()
{
    const Action ready = [this] { m_round.after(beforeTaps, [this] { addListenertoCards(); }); };
    // Just one card carries the follow-up, so the taps are opened once and not six times.
    for (const ClipPtr& card : m_cards)
        turnBack(card, card == m_cards.back() ? ready : Action{});
}

void Puzzles_MemoryFlip::addListenertoCards()
{
    // Without this a card could be registered twice, and one tap would then count as two cards.
    m_taps.close();
    // A hidden card is already matched, and a card off frame 1 is turned or turning. Leaving both
    // out keeps the first card of a try from being paired with itself.
    for (const ClipPtr& card : m_cards)
        if (card->isVisible() && card->currentFrame() == 1)
            m_taps.onTap(card, [this, card] { flipopencard(card); });
}

void Puzzles_MemoryFlip::flipopencard(const ClipPtr& card)
{
    sounds().playSound(m_round, tapSound);
    m_matchingcard.push_back(card);
    // After the first card the taps open again in 100 ms, when that card has left frame 1. After
    // the second they stay closed until the try is settled.
    m_taps.close();
    m_round.atFrame(card, faceUp, [card] { card->stop(); });
    card->gotoAndPlay(1);
    if (m_matchingcard.size() == 2)
        checkMatchingCards();
    else
        m_round.after(beforeTaps, [this] { addListenertoCards(); });
}

void Puzzles_MemoryFlip::checkMatchingCards()
{
    const ClipPtr first = m_matchingcard[0], second = m_matchingcard[1];
    // The pictures were fixed at the deal, so the pair can be judged while the second card is
    // still turning.
    if (first->child("actualobject")->currentFrame() == second->child("actualobject")->currentFrame())
        hiderightcards(first, second);
    else
        turnBackWrongCards(first, second);
}

void Puzzles_MemoryFlip::hiderightcards(const ClipPtr& first, const ClipPtr& second)
{
    for (auto [sparkle, card] : {std::pair{"starInPlace1", first}, {"starInPlace2", second}}) {
        const ClipPtr star = board(sparkle);
        star->setPosition(card->position());
        star->raise();
        showAndPlay(star);
        m_round.atFrame(star, star->totalFrames(), [star] { hideAndRewind(star); });
    }
    sounds().playSound(m_round, chime);
    sounds().playSound(m_round, voiceOf(dice().pick(VictorySounds) + "_Morwin"));
    for (const ClipPtr& card : {first, second})
        m_round.tween(card, swell).scaleTo(swollen).then([this, card] { m_round.tween(card, swell).scaleTo(1); });

    m_round.after(pairShown, [this, first, second] {
        for (const ClipPtr& card : {first, second})
            hideAndRewind(card);
        m_matchingcard.clear();
        // The counter rises before the test: the third match makes it 3, which is no longer below
        // pairCount.
        if (++m_rightcounter < pairCount)
            m_round.after(beforeTaps, [this] { addListenertoCards(); });
        else
            resetstarAnim();
    });
}

void Puzzles_MemoryFlip::turnBackWrongCards(const ClipPtr& first, const ClipPtr& second)
{
    shake(first);
    shake(second);
    sounds().playSound(m_round, wrongSound);
    m_round.after(firstTurnsBack, [this, first, second] {
        turnBack(first);
        // The second card starts later, so it is the one that carries endTry, which empties the
        // list and opens the taps.
        m_round.after(secondTurnsBack, [this, second] { turnBack(second, [this] { endTry(); }); });
    });
}

void Puzzles_MemoryFlip::endTry()
{
    m_matchingcard.clear();
    m_round.after(beforeTaps, [this] { addListenertoCards(); });
}

void Puzzles_MemoryFlip::shake(const ClipPtr& card)
{
    // The resting place is read before a tween moves the card, because the last tween has to bring
    // it back there.
    const double x = card->x(), d = shakeLeast + dice().real(0, shakeSpread);
    m_round.tween(card, shakeRun).from(Property::X, x).x(x + d).delay(shakeWait).repeat(shakeRuns - 1);
    m_round.after(firstTurnsBack, [this, card, x] { m_round.tween(card, shakeRun).x(x); });
}

void Puzzles_MemoryFlip::turnBack(const ClipPtr& card, Action then)
{
    // A card that is still turning face up turns on through its face, and is not held there.
    m_round.atFrame(card, faceUp, [] {});
    // The card is set to frame 1 before `then` runs, because addListenertoCards accepts only cards
    // on that frame.
    m_round.atFrame(card, card->totalFrames(), [card, then] {
        card->gotoAndStop(1);
        if (then)
            then();
    });
    card->play();
}

void Puzzles_MemoryFlip::resetstarAnim()
{
    AdsHandler::hideBannerAd_forTop();
    m_stage.setFrameRate(starRate);
    const ClipPtr stars = m_clip->child("starAnim");
    stars->raise();
    showAndPlay(stars);
    sounds().playSound(m_round, cheer);
    m_rightcounter = 0;
    whenFinished(m_round, stars, [this, stars] {
        hideAndRewind(stars);
        // The rate belongs to the whole stage, so it is put back before the cards of the next deal
        // play.
        m_stage.setFrameRate(playRate);
        // The follow-up is tied to m_game and not to m_round, which setGame closes. The count
        // passed on includes the game just finished.
        mainScript().adsForGames(
            m_game, [this] { setGame(); }, ++m_CountGames);
    });
}

} // namespace pipkinvale::matching
