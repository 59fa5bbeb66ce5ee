#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

constexpr int cardCount = 6;
/// Where a card shows its face.
constexpr int faceUp = 30;

std::string cardName(int number)
{
    return "card" + std::to_string(number);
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

int pictureOn(const ClipPtr& card)
{
    return card->child("actualobject")->currentFrame();
}

/// Taps the card until it turns: cards take no taps while one is turning.
void turnOver(Child& child, const ClipPtr& card)
{
    for (int tries = 0; tries < 10; ++tries) {
        child.tap(card);
        if (child.waitUpTo(300ms, [&] { return card->currentFrame() > 1; }))
            return;
    }
    throw Stuck("The card " + card->name() + " would not turn");
}

/// Turns the card and looks at its face.
int faceOf(Child& child, const ClipPtr& card)
{
    turnOver(child, card);
    child.waitFor("the card to show its face", [&] { return card->currentFrame() == faceUp; });
    return pictureOn(card);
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
    std::map<int, ClipPtr> remembered;
    const auto take = [&] {
        const ClipPtr card = unseen.front();
        unseen.erase(unseen.begin());
        return card;
    };
    const auto pairWithRemembered = [&](const ClipPtr& card, int picture) {
        const auto known = remembered.find(picture);
        if (known == remembered.end())
            return false;
        turnOver(child, known->second);
        waitToVanish(child, card, known->second);
        remembered.erase(known);
        return true;
    };
    while (!unseen.empty()) {
        const ClipPtr first = take();
        const int picture = faceOf(child, first);
        if (pairWithRemembered(first, picture))
            continue;
        if (unseen.empty())
            throw Stuck("The card " + first->name() + " has no twin");
        const ClipPtr second = take();
        const int other = faceOf(child, second);
        if (other == picture) {
            waitToVanish(child, first, second);
            continue;
        }
        child.waitFor("the two different cards to turn back",
                      [&] { return first->currentFrame() == 1 && second->currentFrame() == 1; });
        remembered[picture] = first;
        if (!pairWithRemembered(second, other))
            remembered[other] = second;
    }
}

void waitForStars(Child& child)
{
    child.waitFor("the stars", [] { return Child::see("starAnim") != nullptr; });
    child.wait(1s);
    child.admire("stars");
    child.waitFor("the stars to end", [] { return !Child::see("starAnim"); });
}

void playOneGame(Child& child, bool missFirst)
{
    // The preview comes within a few seconds of the deal; a child that looked away meanwhile plays without it.
    if (!child.waitUpTo(5s,
                        [] { return allCards([](const ClipPtr& card) { return card->currentFrame() == faceUp; }); })) {
        matchFromWhatTurns(child);
        waitForStars(child);
        return;
    }
    // The child remembers what the preview showed.
    std::map<int, std::vector<ClipPtr>> pairs;
    for (int number = 1; number <= cardCount; ++number) {
        const ClipPtr card = Child::see(cardName(number));
        pairs[pictureOn(card)].push_back(card);
    }
    if (pairs.size() != 3)
        throw Stuck("The preview did not show three pairs");
    child.waitFor("the cards to turn back",
                  [] { return allCards([](const ClipPtr& card) { return card->currentFrame() == 1; }); });

    if (missFirst) {
        const ClipPtr first = pairs.begin()->second[0], other = std::next(pairs.begin())->second[0];
        turnOver(child, first);
        turnOver(child, other);
        child.waitFor("the two different cards to turn back", [&] {
            return first->isVisible() && other->isVisible() && first->currentFrame() == 1 && other->currentFrame() == 1;
        });
    }
    bool admired = false;
    for (const auto& [picture, cards] : pairs) {
        turnOver(child, cards[0]);
        turnOver(child, cards[1]);
        if (!admired) {
            child.wait(300ms);
            child.admire();
            admired = true;
        }
        waitToVanish(child, cards[0], cards[1]);
    }
    waitForStars(child);
}

const Player player{{"Puzzles_MemoryFlip"}, [](Child& child, const ButtonRecord&) {
                        playOneGame(child, true);
                        playOneGame(child, false);
                    }};

} // namespace
} // namespace pipkinvale
