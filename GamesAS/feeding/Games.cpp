#include "GamesAS/feeding/Games.h"

#include "GamesAS/feeding/FeedingGame.h"
#include "GamesAS/feeding/counting/DodorIzoRuva.h"

namespace pipkinvale::feeding {
namespace {

using enum Fit::Side;

std::vector<std::string> voices(std::vector<std::string> names)
{
    for (std::string& name : names)
        name = "zz_Games/" + name + ".mp3";
    return names;
}

FeedingVariant shapes()
{
    return {
        .containerName = "Shapes",
        .arrTitleSnds =
            voices({"Square Quorin", "Hexagon Quorin",   "Pentagon",         "Diamond Quorin", "Triangle Quorin",
                    "Oval Quorin",   "Rectangle Quorin", "Star Quorin",      "Square Quorin",  "Circle Quorin",
                    "Heart Quorin",  "Star Quorin",      "Oval Quorin",      "Hexagon Quorin", "Pentagon",
                    "Circle Quorin", "Triangle Quorin",  "Rectangle Quorin", "Heart Quorin",   "Diamond Quorin"}),
        .musicPath = "SWFandMusic/Games032_New_Purchase/Music/ZevovUduzudBG.mp3",
        .extraSnd = {"boing/Boing7.mp3", "actions/Tongue Sputter.mp3", "zz_Games/monster1.mp3",
                     "springs&strings/StringPull3.mp3"},
        .layout = {.table = {Width, 1.01, 10}, .items = {Height, 0.65}, .monsters = {Height, 1}},
    };
}

} // namespace

void registerGames(GameRegistry& games)
{
    games.add<DodorIzoRuva>("DodorIzoRuva");
    games.add<FeedingGame>("ZevovUduzud", shapes());
}

} // namespace pipkinvale::feeding
