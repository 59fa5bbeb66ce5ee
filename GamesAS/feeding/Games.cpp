/*
 * Builds one FeedingVariant per feeding game and registers it with FeedingGame under the game's
 * name; the last game has a class of its own. Some rows start from the menus' values and change a
 * few, others are written out here. The layouts capture nothing and run later, in setHome, which
 * hands them the content clip; they size and place its children for the present screen.
 */
#include "GamesAS/feeding/Games.h"

#include "GamesAS/feeding/FeedingGame.h"
#include "GamesAS/feeding/Fit.h"
#include "GamesAS/feeding/Menus.h"
#include "GamesAS/feeding/counting/DodorIzoRuva.h"
#include "shell/shared/Global.h"

namespace pipkinvale::feeding {
namespace {

/// The share of the screen's height that the table takes. Its clip is drawn to the scale of the monsters' clip,
/// which measures the whole height, so the table says itself how high it stands.
double tableShare(const Clip& content)
{
    // Both heights must still be as drawn: a table of 200 beside monsters of 800 gives 0.25, or
    // 150 pixels on a screen 600 high. The layouts therefore fit the table before "Monsters",
    // whose new height would change the ratio.
    return content.child("table")->height() / content.child("Monsters")->height();
}

FeedingVariant shapes()
{
    FeedingVariant row = menus::shapes();
    row.layout = [](const Clip& content) {
        Fit(content, "bg").height(1.01).hanging();
        // The bottom edge lies 10 pixels below the screen: on a screen 600 high, a table 200 high
        // has its middle at 600 - 100 + 10 = 510.
        Fit(content, "table").width(1.01).standing(10);
        Fit(content, "Shapes").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant fruits()
{
    FeedingVariant row = menus::fruits();
    row.containerName = "mc";
    row.layout = [](const Clip& content) {
        Fit(content, "bg").height(1.01).at(0.5, 0.5);
        Fit(content, "mc").height(1.01).at(0.5, 0.5);
    };
    return row;
}

FeedingVariant desserts()
{
    FeedingVariant row = menus::desserts();
    row.layout = [](const Clip& content) {
        Fit(content, "bg").height(1.01).at(0.5, 0.5);
        Fit(content, "table").height(tableShare(content)).standing(10);
        Fit(content, "Dessert").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant letters()
{
    FeedingVariant row = menus::letters();
    row.layout = [](const Clip& content) {
        // On a wide screen 1000 across, the background is 1200 wide and hanging starts it at -100,
        // so that it runs over by the same on both sides.
        Fit(content, "bg").widthOrHeight(1.2, 1.01).hanging();
        Fit(content, "table").height(tableShare(content)).standing();
        Fit(content, "Alphabets").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant numbers()
{
    // The voices stand by item number, and ownOrder takes the items so that play counts up: 15 is
    // "One", 5 "Two", 16 "Three", and so on to 4, "Twenty". The two lists must change together,
    // and fixedOrder keeps the count from being shuffled.
    return {
        .containerName = "Numbers",
        .orderRule = OrderRule::fixedOrder,
        .ownOrder = {15, 5, 16, 6, 17, 10, 18, 11, 12, 7, 0, 19, 13, 14, 8, 9, 1, 2, 3, 4},
        .arrTitleSnds = menus::voices({"Eleven",   "Seventeen", "Eighteen", "Nineteen", "Twenty", "Two",   "Four",
                                       "Ten",      "Fifteen",   "Sixteen",  "Six",      "Eight",  "Nine",  "Thirteen",
                                       "Fourteen", "One",       "Three",    "Five",     "Seven",  "Twelve"}),
        .burpSnd = menus::burp,
        .extraSnd = menus::bouncyNoises,
        .layout =
            [](const Clip& content) {
                const Size screen{Global::width(), Global::height()};
                // The second size is half the first, with 562.5 rounded up, and the match is
                // exact. There the background takes the screen's own width and height, and hanging
                // puts its left edge at 0.
                if (screen == Size{2436, 1125} || screen == Size{1218, 563})
                    Fit(content, "bg").stretched().hanging();
                else
                    Fit(content, "bg").height(1.01).hanging();
                Fit(content, "table").height(tableShare(content)).standing();
                Fit(content, "Numbers").height(1).standing();
                Fit(content, "Monsters").height(1).standing();
            },
    };
}

std::array<Cues, monsterCount> holidayExits()
{
    const std::string exitSnd = "whistle/Whistle2.mp3", bubbles = "other sounds/BubblesBoiling2.mp3";
    // One set for each monster. A label left out of a set, such as "Sound2", passes in silence,
    // because watch plays only the cues it finds.
    return {{
        {{"Sound", bubbles}, {"Sound1", menus::burp}, {"Sound3", exitSnd}},
        {{"Sound", "other sounds/BubblePop1.mp3"},
         {"Sound1", bubbles},
         {"Sound3", exitSnd},
         {"Sound5", "Sfx/SfxCartoonfall.mp3"}},
        {{"Sound", "other sounds/BalloonBurst2.mp3"},
         {"Sound1", "other sounds/BalloonBlow.mp3"},
         {"Sound3", exitSnd},
         {"Sound4", "emotions/HmmmMan1.mp3"},
         {"Sound5", "Sfx/SfxCartoonTrombone.mp3"}},
        {{"Sound", "boing/Boing12.mp3"}, {"Sound1", exitSnd}, {"Sound3", exitSnd}},
    }};
}

FeedingVariant holidayTreats()
{
    return {
        .containerName = "Shapes",
        .orderRule = OrderRule::reshuffledPerCycle,
        .arrTitleSnds =
            menus::voices({"meat", "grapes", "gingerbread", "sausages", "jelly", "bun", "hotdog", "pizza",
                           "chocolatebar", "donut", "candy", "pudding", "cake", "pastry", "burger", "cookie", "muffin"},
                          " Quorin"),
        .slurpSnd = menus::otherSlurp,
        .retreatCues = holidayExits(),
        .layout =
            [](const Clip& content) {
                Fit(content, "bg").height(1.01).hanging();
                Fit(content, "table").height(tableShare(content)).standing(10);
                Fit(content, "Shapes").height(1).standing();
                Fit(content, "Monsters").height(1).standing();
            },
    };
}

/// A quiet game: it waits on a start screen, makes no sound at all and has no end.
FeedingVariant quiet(FeedingVariant row)
{
    row.arrTitleSnds = {};
    row.extraSnd = {};
    // These fields have sounds by default or from the menu's row, so each is emptied by name; a
    // sound field added to FeedingVariant needs a place here too.
    for (std::string* sound : {&row.whoopSnd, &row.rightSnd, &row.wrongSnd, &row.poppingSnd, &row.slurpSnd,
                               &row.eatingSnd, &row.retreatSnd, &row.burpSnd})
        sound->clear();
    row.hasNextButton = false;
    row.victoryEvery.reset();
    // setHome then waits for a tap on "HomeScreen", so the layouts of these games have to size
    // that clip as well.
    row.startScreen = true;
    return row;
}

FeedingVariant vehicles()
{
    FeedingVariant row = quiet(menus::vehicles());
    row.layout = [](const Clip& content) {
        for (const char* name : {"HomeScreen", "bg"})
            Fit(content, name).height(1.2).hanging(2.005);
        Fit(content, "table").height(tableShare(content)).standing();
        Fit(content, "Vehicles").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

FeedingVariant objects()
{
    FeedingVariant row = quiet({.containerName = "Objects"});
    row.layout = [](const Clip& content) {
        for (const char* name : {"HomeScreen", "bg"})
            Fit(content, name).widthOrHeight(1.01, 1.01).hanging();
        const Fit table(content, "table");
        table.widthOrHeight(1, tableShare(content));
        // Read after the table has been sized: at 416 pixels high it sinks by 416 / 208 = 2.
        table.standing(content.child("table")->height() / 208);
        Fit(content, "Objects").height(1).standing();
        Fit(content, "Monsters").height(1).standing();
    };
    return row;
}

} // namespace

void registerGames(GameRegistry& games)
{
    games.add<FeedingGame>("ZevovUduzud", shapes());
    games.add<FeedingGame>("GrubblingMonsters", fruits());
    games.add<FeedingGame>("RiduvOvaroder", desserts());
    games.add<FeedingGame>("RorizOroridazi", letters());
    games.add<FeedingGame>("RovevOzezazi", numbers());
    games.add<FeedingGame>("RedadarivIzozuv", holidayTreats());
    games.add<FeedingGame>("DevodidUdirarar", vehicles());
    games.add<FeedingGame>("DezaDuzUrediri", objects());
    games.add<DodorIzoRuva>("DodorIzoRuva");
}

} // namespace pipkinvale::feeding
