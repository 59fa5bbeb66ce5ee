/*
 * Describes seven feeding games as data and enters them in the registry. Each builder returns a
 * FeedingVariant, either written out in full or taken from a shared menu with some fields
 * replaced, and its layout function places the clips once it is given the content. registerGames
 * passes every variant through add, which sets the fields these games have in common. A change for
 * all seven therefore belongs in add, and a change for one in its builder.
 */
#include "GamesAS/assemble/Games.h"

#include "GamesAS/feeding/FeedingGame.h"
#include "GamesAS/feeding/Fit.h"
#include "GamesAS/feeding/Menus.h"

namespace pipkinvale::assemble {
namespace {

using namespace feeding;

/// The layout of most of these games, whose tables stand on their origin.
auto usualLayout(std::string container, double tableHeight)
{
    // Captures by copy, because the function returned outlives this call and its two parameters.
    return [=](const Clip& content) {
        Fit(content, "bg").height(1.01).at(0, 0);
        Fit(content, "table").height(tableHeight).at(0.5, 1);
        Fit(content, container).height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
}

FeedingVariant vegetables()
{
    // orderRule and slurpSnd are not named here, so they keep the defaults of FeedingVariant.
    return {
        .containerName = "Vegetables",
        .arrTitleSnds =
            menus::voices({"Rhubarb", "Radish",   "Tomato",   "Onion",     "Eggplant",    "Turnip",   "Pea",
                           "Lettuce", "Broccoli", "Cucumber", "Cabbage",   "Cauliflower", "Potato",   "Corn",
                           "Carrot",  "Celery",   "Okra",     "Asparagus", "Spinach",     "Artichoke"},
                          " Quorin"),
        .burpSnd = menus::burp,
        .extraSnd = menus::contentNoises,
        .bgFrameRule = {{"bg"}},
        .layout = usualLayout("Vegetables", 0.394),
    };
}

FeedingVariant desserts()
{
    // Works on its own copy of the menu, so the fields replaced below change this game alone.
    FeedingVariant row = menus::desserts();
    row.slurpSnd = menus::otherSlurp;
    row.layout = usualLayout("Dessert", 0.38);
    return row;
}

FeedingVariant vehicles()
{
    FeedingVariant row = menus::vehicles();
    row.bgFrameRule = {{"bg", "table"}};
    row.layout = [](const Clip& content) {
        // This line is what sets the layout apart from usualLayout, which places the background at
        // 0, 0 instead of hanging it.
        Fit(content, "bg").height(1.01).hanging(2.005);
        Fit(content, "table").height(0.422).at(0.5, 1);
        Fit(content, "Vehicles").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant numbers()
{
    return {
        .containerName = "Numbers",
        .orderRule = OrderRule::fixedOrder,
        .arrTitleSnds = menus::voices({"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"}),
        .slurpSnd = menus::otherSlurp,
        .burpSnd = menus::burp,
        .extraSnd = menus::bouncyNoises,
        .bgFrameRule = {{"bg", "table"}},
        .layout =
            [](const Clip& content) {
                // These four steps match usualLayout("Numbers", 0.445), so a change to the usual
                // layout has to be repeated here if the numbers are to follow it.
                Fit(content, "bg").height(1.01).at(0, 0);
                Fit(content, "table").height(0.445).at(0.5, 1);
                Fit(content, "Numbers").height(1).standing();
                Fit(content, "Monsters").height(1).standing();
            },
    };
}

FeedingVariant letters()
{
    FeedingVariant row = menus::letters();
    row.slurpSnd = menus::otherSlurp;
    row.bgFrameRule = {{"bg"}};
    row.layout = usualLayout("Alphabets", 0.364);
    return row;
}

FeedingVariant shapes()
{
    FeedingVariant row = menus::shapes();
    row.orderRule = OrderRule::fixedOrder;
    row.bgFrameRule = {{"bg", "table"}, 2};
    row.layout = [](const Clip& content) {
        // The content needs a HomeScreen clip for this; the other layouts here ask for none.
        content.child("HomeScreen")->hide();
        Fit(content, "bg").height(1.01).at(0, 0);
        Fit(content, "table").height(0.406).standing(10);
        Fit(content, "Shapes").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant fruits()
{
    FeedingVariant row = menus::fruits();
    row.bgFrameRule = {{"bg"}};
    row.layout = [](const Clip& content) {
        Fit(content, "bg").height(1.01).hanging();
        // There is no table and no Monsters clip to fit here. The activity clips are taken from
        // the content itself, so their number is not fixed in the code.
        for (const ClipPtr& activity : content.clips("activity"))
            Fit(content, activity->name()).height(1).hanging();
    };
    return row;
}

/// These games have no end, sound through the sound service, and show an advert while a food is put together.
void add(GameRegistry& games, const std::string& name, FeedingVariant row)
{
    // Set after the builder has run, so these values win over whatever a menu chose. The reset
    // leaves victoryEvery without a value.
    row.soundSource = SoundSource::soundService;
    row.hasNextButton = false;
    row.victoryEvery.reset();
    row.topBanner = true;
    games.add<FeedingGame>(name, std::move(row));
}

} // namespace

void registerGames(GameRegistry& games)
{
    // The name goes to the registry as it stands, so changing it here changes what the game is
    // registered under.
    add(games, "Puzzles_ZovidiDeridedovi", vegetables());
    add(games, "Puzzles_RiduvOvaroder", desserts());
    add(games, "Puzzles_DevodidUdirarar", vehicles());
    add(games, "Puzzles_RovevOzezazi", numbers());
    add(games, "Puzzles_RorizOroridazi", letters());
    add(games, "Puzzles_ZevovUduzud", shapes());
    add(games, "Puzzles_GrubblingFruits", fruits());
}

} // namespace pipkinvale::assemble
