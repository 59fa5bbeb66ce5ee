/*
 * Builds the parts that the sorting and matching games share: lists of things, a clip that changes
 * its look from frame to frame, the board of three columns and the hidden pieces of a round.
 * addPairBoard fills a scene that its caller made, with the tray from a private helper, and
 * pairGame then wraps that scene with the hint hand and the confetti. Numbered names tie the parts
 * together by column, so o2 on the tray belongs to o2Target.
 */
#include "studio/sorting/Sorting.h"

namespace studio::sorting {

std::vector<Thing> fruits()
{
    return {{"red-apple", "Apple", "Apple"}, {"banana", "Banana", "Banana"},
            {"pear", "Pear", "Pear"},        {"strawberry", "Strawberry", "Strawberry"},
            {"grapes", "Grapes", "Grapes"},  {"cherries", "Cherries", "Cherries"}};
}

std::vector<Thing> vegetables()
{
    return {{"carrot", "Carrot", "Carrot"},  {"broccoli", "Broccoli", "Broccoli"}, {"eggplant", "Eggplant", "Eggplant"},
            {"ear-of-corn", "Corn", "Corn"}, {"cucumber", "Cucumber", "Cucumber"}, {"potato", "Potato", "Potato"}};
}

std::vector<Thing> fruitsAndVegetables()
{
    std::vector<Thing> all = fruits();
    for (const Thing& vegetable : vegetables())
        all.push_back(vegetable);
    return all;
}

Clip kindsHolding(const std::vector<Clip>& looks, const std::vector<std::string>& labels)
{
    Clip clip(int(looks.size()));
    for (std::size_t k = 0; k < looks.size(); ++k) {
        // Frames count from 1 but the vectors from 0: looks[0] stands on frame 1 and takes
        // labels[0].
        clip.add("mc", looks[k]).onFrame(int(k) + 1);
        // The labels may run short: with six looks and four labels, frames 5 and 6 stay
        // unlabelled.
        if (k < labels.size())
            clip.label(int(k) + 1, labels[k]);
    }
    return clip.stopAt(1);
}

namespace {

constexpr double targetRow = -150;
constexpr double trayRow = 330;

Clip tray(const PairBoard& board)
{
    Clip clip;
    clip.add(widgets::slab(1340, 300, board.tray, 60));
    clip.add(fill(box(Rect::around({0, -6}, 1280, 236), 44), tint(board.tray, 0.75)));
    for (std::size_t i = 0; i < board.across.size(); ++i)
        clip.add("o" + std::to_string(i + 1), board.option).at(board.across[i], 0).scaled(board.optionScale);
    return clip;
}

} // namespace

void addPairBoard(Clip& scene, const PairBoard& board)
{
    for (std::size_t i = 0; i < board.across.size(); ++i) {
        // Added before its target, so that it is painted beneath it. With a targetSize of 200 and
        // a shadowDrop of 0.4, it lies at -150 + 80 = -70.
        scene.add(widgets::groundShadow(board.targetSize * 0.8))
            .at(board.across[i], targetRow + board.targetSize * board.shadowDrop);
        scene.add("o" + std::to_string(i + 1) + "Target", board.target).at(board.across[i], targetRow);
    }
    scene.add("panel", tray(board)).at(0, trayRow);
    scene.add("dummy", board.option).hidden();
    scene.add("star", widgets::starBurst()).hidden().deaf();
}

Clip pairGame(const Clip& scene)
{
    Clip clip;
    clip.add("mainAct", scene);
    clip.add("dragHand", widgets::stillHand()).hidden().deaf();
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
    return clip;
}

void addRoundPieces(Clip& clip, const std::string& handName)
{
    clip.add(handName, widgets::stillHand()).hidden().deaf();
    clip.add("star", widgets::starBurst()).hidden().deaf();
    clip.add("confety", widgets::confettiShower()).hidden().deaf();
}

} // namespace studio::sorting
