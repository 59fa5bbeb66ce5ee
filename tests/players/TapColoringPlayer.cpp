/*
 * Plays three colouring games by tapping a swatch and then the parts that should take its colour.
 * What is still to be coloured is read from the clips themselves: from the colours drawn on a
 * numbered block, or from the white tint of a fish's part. Colour by number works through the
 * palette until each swatch it uses has gone, while the surprise page and the fish share one
 * routine that varies the swatch from part to part. A fish has to be waited for, coloured,
 * finished with the done button and only then dragged to the tank.
 */
#include "tests/players/TapColoringPlayer.h"

#include "GamesAS/kit/Swatches.h"
#include "platform/audio/Mixer.h"
#include "platform/display/Shape.h"
#include "tests/players/ColoringPagesPlayer.h"
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

/// The flat colours that show on a node, each once, in the order in which they are drawn.
void collectColours(const Node& node, std::vector<Color>& colours)
{
    if (!node.isVisible())
        return;
    // The list is shared by the whole recursion, so a colour is noted once however many shapes use
    // it.
    const auto note = [&](Color colour) {
        if (std::ranges::find(colours, colour) == colours.end())
            colours.push_back(colour);
    };
    if (node.kind() == Node::Kind::Shape) {
        // Fills that hold something other than a plain Color are passed over, but a stroke's
        // colour is noted whatever the fill is. Tints play no part here: these are the colours as
        // drawn.
        for (const Figure& figure : static_cast<const Shape&>(node).data()->figures()) {
            if (figure.fill && std::holds_alternative<Color>(*figure.fill))
                note(std::get<Color>(*figure.fill));
            if (figure.stroke)
                note(figure.stroke->color);
        }
    } else if (node.kind() == Node::Kind::Clip) {
        for (const NodePtr& child : static_cast<const Clip&>(node).children())
            collectColours(*child, colours);
    }
}

/// A block shows the dot and the number of its swatch on white: every colour on it shows on the swatch too.
bool looksAlike(const ClipPtr& block, const ClipPtr& swatch)
{
    std::vector<Color> ofBlock, ofSwatch;
    collectColours(*block, ofBlock);
    collectColours(*swatch, ofSwatch);
    // The test runs one way only: the swatch may show colours that the block lacks. A block
    // without flat colours would match any swatch, but blankBlocks() lets through only blocks with
    // white on them.
    return std::ranges::all_of(ofBlock, [&](Color colour) { return std::ranges::count(ofSwatch, colour) > 0; });
}

void colorWith(Child& child, const ClipPtr& swatch, const ClipPtr& part)
{
    child.tap(swatch);
    child.tap(part);
    // The expected colour comes from the swatch's name, and the tint must be in place as soon as
    // the second tap returns.
    if (part->tint().color != colorOfName(swatch->name()))
        throw Stuck(part->name() + " did not take the colour " + swatch->name());
}

/// With neighbours in different colours.
void colorAll(Child& child, const ClipPtr& palette, const std::vector<ClipPtr>& parts)
{
    const std::vector<ClipPtr> swatches = swatchesOf(palette);
    // With 10 parts and 12 swatches the indices run 17 % 12 = 5, 24 % 12 = 0, 31 % 12 = 7. Parts
    // that follow each other in the list differ unless the number of swatches is 1 or 7, and the
    // palette must not be empty.
    std::size_t turn = parts.size();
    for (const ClipPtr& part : parts)
        colorWith(child, swatches[(turn += 7) % swatches.size()], part);
}

void colorByNumber(Child& child, const ButtonRecord&)
{
    const ClipPtr pictures = child.waitToReach("gameImages");
    // Noted before colouring starts, because the change of this frame is what later shows that the
    // next picture has come.
    const int picture = pictures->currentFrame();
    // A picture that is finished already offers a fresh start.
    if (const ClipPtr undo = Child::see("undo"))
        child.tap(undo);
    fillEveryBlock(child);
    child.waitFor("the confetti", [] { return Child::see("confety") != nullptr; });
    child.wait(700ms);
    child.admire();
    child.waitFor("the next picture", [&] { return pictures->currentFrame() != picture; });
}

void colorSurprise(Child& child, const ButtonRecord&)
{
    // The next page goes by the same name, so the old clip is kept to tell the two apart.
    const ClipPtr page = child.waitToReach("colorItem");
    child.wait(1s);
    colorAll(child, Child::see("color"), surpriseRegions());
    child.wait(1s);
    child.admire();
    child.tap("nxt");
    child.waitFor("the next page", [&] { return Child::see("colorItem") && Child::see("colorItem") != page; });
}

/// The parts of a fish that still show white, which are the ones to colour.
std::vector<ClipPtr> whitePartsOf(const ClipPtr& fish)
{
    std::vector<ClipPtr> parts = fish->clips();
    // Only white at full strength counts, so a part with another colour or a weaker tint is left
    // alone.
    std::erase_if(parts, [](const ClipPtr& part) { return part->tint() != Tint{Color::rgb(0xFFFFFF), 1}; });
    return parts;
}

void stockAquarium(Child& child, const ButtonRecord&)
{
    // Counted once, before any release, since releasing a fish moves it from the desk to another
    // parent.
    const std::size_t fishCount = child.waitToReach("pallete")->parent()->clips("mc_").size();
    for (std::size_t go = 1; go <= fishCount; ++go) {
        if (go > 1)
            child.tap("addFish");
        const ClipPtr fish = waitForFish(child);
        colorAll(child, Child::see("pallete"), whitePartsOf(fish));
        child.admire(fish->name());
        releaseFish(child, fish);
        if (go == 1)
            child.admire("hint");
    }
    // Taken before the feeding, so that only a bite after it satisfies the wait below.
    const int bites = mixer().timesPlayed("fish eat");
    child.tap("feed");
    child.wait(2s);
    child.admire();
    child.waitFor("a fish to eat", [&] { return mixer().timesPlayed("fish eat") > bites && !Child::see("food"); });
    takePhoto(child, "savebtn");
    child.waitFor("the saved message", [] { return Child::see("savePop") != nullptr; });
}

const Player numberPlayer{{"ColorByNumber"}, colorByNumber};
const Player surprisePlayer{{"SurpriseColoringGrubblingMonsters"}, colorSurprise};
const Player aquariumPlayer{{"FishAquariumColoring"}, stockAquarium};

} // namespace

std::vector<ClipPtr> blankBlocks()
{
    // A block still to colour shows white around its number, and answers a touch, which the lines over the picture
    // do not.
    std::vector<ClipPtr> blocks = Child::see("color_image")->clips();
    std::erase_if(blocks, [](const ClipPtr& block) {
        std::vector<Color> colours;
        collectColours(*block, colours);
        // The tint has to be checked apart from the colours, because a block that has been filled
        // still has its white shapes underneath.
        return block->tint().amount > 0 || std::ranges::count(colours, Color::rgb(0xFFFFFF)) == 0 ||
               !Child::reach(block);
    });
    return blocks;
}

void fillEveryBlock(Child& child)
{
    for (const ClipPtr& swatch : Child::see("gameImages")->parent()->child("colorPallete.palette")->clips()) {
        if (!swatch->isShowing())
            continue;
        child.tap(swatch);
        // The list is made anew for each swatch, after its tap, so blocks filled with earlier
        // colours are no longer in it. The tap goes to the block's own origin, not to the centre
        // of its bounds.
        for (const ClipPtr& block : blankBlocks())
            if (looksAlike(block, swatch))
                child.tapAt(block->toStage({}));
        // A swatch disappears once its last block is filled, so one that stays means that a block
        // was missed or refused its tap.
        if (swatch->isVisible())
            throw Stuck("Taps on its numbers did not use up " + swatch->name());
    }
}

std::vector<ClipPtr> surpriseRegions()
{
    return Child::see("colorItem")->clips();
}

ClipPtr waitForFish(Child& child)
{
    const ClipPtr desk = child.waitToReach("dragFish")->parent()->parent();
    // The desk counts as ready when its palette has stopped moving. Only then is the visible fish
    // looked for.
    child.waitUntilStill(desk->child("pallete"));
    for (const ClipPtr& fish : desk->clips("mc_"))
        if (fish->isVisible())
            return fish;
    throw Stuck("There is no fish to colour");
}

void finishFish(Child& child)
{
    child.tap("dragFish");
    child.waitFor("the hand", [] { return Child::see("dragHand") != nullptr; });
}

void releaseFish(Child& child, const ClipPtr& fish)
{
    finishFish(child);
    child.admire("carry");
    child.drag(fish, Child::see("star"));
    child.wait(2600ms);
    // The fish's new parent proves the move, which its position on the screen alone would not.
    if (fish->parent()->name() != "tank")
        throw Stuck("The fish is not in the tank");
}

} // namespace pipkinvale
