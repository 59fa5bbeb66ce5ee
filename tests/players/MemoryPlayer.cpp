#include "tests/players/Looks.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int cardCount = 6;
/// Two faces as alike as this show the same picture: two pictures of whales, one spouting, come close.
constexpr double samePicture = 0.995;

std::string cardName(int number)
{
    return "card" + std::to_string(number);
}

ClipPtr pictureOn(const ClipPtr& card)
{
    return card->child("actualobject");
}

ClipPtr backOf(const ClipPtr& card)
{
    return card->child("cardcover");
}

/// The back has turned away and the picture shows, whether or not it has turned all the way.
bool showsFace(const ClipPtr& card)
{
    return pictureOn(card)->alpha() > 0 && backOf(card)->alpha() == 0;
}

bool showsBack(const ClipPtr& card)
{
    return backOf(card)->alpha() > 0 && pictureOn(card)->alpha() == 0;
}

bool allCards(const std::function<bool(const ClipPtr&)>& test)
{
    for (int number = 1; number <= cardCount; ++number) {
        const ClipPtr card = Child::see(cardName(number));
        if (!card || !test(card))
            return false;
    }
    return true;
}

bool samePictureOn(const ClipPtr& one, const ClipPtr& other)
{
    return pictureLikeness(pictureOn(one), pictureOn(other)) >= samePicture;
}

/// Taps the card until it begins to turn, its back narrowing: cards take no taps while one is turning.
void turnOver(Child& child, const ClipPtr& card)
{
    const double flat = backOf(card)->stageBounds().width;
    for (int tries = 0; tries < 10; ++tries) {
        child.tap(card);
        if (child.waitUpTo(300ms, [&] { return backOf(card)->stageBounds().width < 0.95 * flat || showsFace(card); }))
            return;
    }
    throw Stuck("The card " + card->name() + " would not turn");
}

/// Turns the card and waits until its face has turned all the way.
void turnToFace(Child& child, const ClipPtr& card)
{
    turnOver(child, card);
    child.waitFor("the card to show its face", [&] { return showsFace(card); });
    child.waitUntilStill(pictureOn(card));
}

void waitToLieFaceDown(Child& child, const ClipPtr& card)
{
    child.waitFor("the card to turn back", [&] { return showsBack(card); });
    child.waitUntilStill(backOf(card));
}

void waitToVanish(Child& child, const ClipPtr& first, const ClipPtr& second)
{
    child.waitFor("the pair to vanish", [&] { return !first->isVisible() && !second->isVisible(); });
}

/// For a child that missed the preview: it turns the cards two at a time, remembering what each showed, and pairs a
/// card with the one it remembers as soon as it can.
void matchFromWhatTurns(Child& child)
{
    std::vector<ClipPtr> unseen;
    for (int number = 1; number <= cardCount; ++number)
        unseen.push_back(child.waitToReach(cardName(number)));
    std::vector<ClipPtr> remembered;
    const auto take = [&] {
        const ClipPtr card = unseen.front();
        unseen.erase(unseen.begin());
        return card;
    };
    // The card may have turned back meanwhile, and then it is turned again first.
    const auto pairWithRemembered = [&](const ClipPtr& card) {
        const auto known =
            std::ranges::find_if(remembered, [&](const ClipPtr& seen) { return samePictureOn(seen, card); });
        if (known == remembered.end())
            return false;
        const ClipPtr twin = *known;
        remembered.erase(known);
        if (!showsFace(card))
            turnOver(child, card);
        turnOver(child, twin);
        waitToVanish(child, card, twin);
        return true;
    };
    while (!unseen.empty()) {
        const ClipPtr first = take();
        turnToFace(child, first);
        if (pairWithRemembered(first))
            continue;
        if (unseen.empty())
            throw Stuck("The card " + first->name() + " has no twin");
        const ClipPtr second = take();
        turnToFace(child, second);
        if (samePictureOn(first, second)) {
            waitToVanish(child, first, second);
            continue;
        }
        waitToLieFaceDown(child, first);
        waitToLieFaceDown(child, second);
        remembered.push_back(first);
        if (!pairWithRemembered(second))
            remembered.push_back(second);
    }
}

void waitForStars(Child& child)
{
    child.waitFor("the stars", [] { return Child::see("starAnim") != nullptr; });
    child.wait(1s);
    child.admire("stars");
    child.waitFor("the stars to end", [] { return !Child::see("starAnim"); });
}

/// The cards of the preview in pairs that show the same picture.
std::vector<std::array<ClipPtr, 2>> pairsOnShow()
{
    std::vector<ClipPtr> cards;
    for (int number = 1; number <= cardCount; ++number)
        cards.push_back(Child::see(cardName(number)));
    std::vector<std::array<ClipPtr, 2>> pairs;
    while (!cards.empty()) {
        const ClipPtr card = cards.front();
        cards.erase(cards.begin());
        const auto twin = std::ranges::find_if(cards, [&](const ClipPtr& other) { return samePictureOn(card, other); });
        if (twin == cards.end())
            throw Stuck("The preview shows " + card->name() + " without a twin");
        pairs.push_back({card, *twin});
        cards.erase(twin);
    }
    return pairs;
}

void playOneGame(Child& child, bool missFirst)
{
    // The preview comes within a few seconds of the deal; a child that looked away meanwhile plays without it.
    if (!child.waitUpTo(5s, [] { return allCards(showsFace); })) {
        matchFromWhatTurns(child);
        waitForStars(child);
        return;
    }
    for (int number = 1; number <= cardCount; ++number)
        child.waitUntilStill(pictureOn(Child::see(cardName(number))));
    // The child remembers what the preview showed.
    const std::vector<std::array<ClipPtr, 2>> pairs = pairsOnShow();
    if (pairs.size() != 3)
        throw Stuck("The preview did not show three pairs");
    child.waitFor("the cards to turn back", [] { return allCards(showsBack); });
    for (const auto& pair : pairs)
        for (const ClipPtr& card : pair)
            child.waitUntilStill(backOf(card));

    if (missFirst) {
        const ClipPtr first = pairs[0][0], other = pairs[1][0];
        turnOver(child, first);
        turnOver(child, other);
        waitToLieFaceDown(child, first);
        waitToLieFaceDown(child, other);
        if (!first->isVisible() || !other->isVisible())
            throw Stuck("Two different pictures went away as a pair");
    }
    bool admired = false;
    for (const auto& [one, other] : pairs) {
        turnOver(child, one);
        turnOver(child, other);
        if (!admired) {
            child.wait(300ms);
            child.admire();
            admired = true;
        }
        waitToVanish(child, one, other);
    }
    waitForStars(child);
}

const Player player{{"Puzzles_MemoryFlip"}, [](Child& child, const ButtonRecord&) {
                        playOneGame(child, true);
                        playOneGame(child, false);
                    }};

} // namespace
} // namespace pipkinvale
