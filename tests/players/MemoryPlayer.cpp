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

void playOneGame(Child& child, bool missFirst)
{
    child.waitFor("the cards to show their faces",
                  [] { return allCards([](const ClipPtr& card) { return card->currentFrame() == faceUp; }); });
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
        child.waitFor("the pair to vanish", [&] { return !cards[0]->isVisible() && !cards[1]->isVisible(); });
    }
    child.waitFor("the stars", [] { return Child::see("starAnim") != nullptr; });
    child.wait(1s);
    child.admire("stars");
    child.waitFor("the stars to end", [] { return !Child::see("starAnim"); });
}

const Player player{{"Puzzles_MemoryFlip"}, [](Child& child, const ButtonRecord&) {
                        playOneGame(child, true);
                        playOneGame(child, false);
                    }};

} // namespace
} // namespace pipkinvale
