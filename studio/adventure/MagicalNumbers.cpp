// The number journey: a monster walks along a belt of panels on which the numbers one to ten are built, sorted,
// counted and collected.

#include "studio/adventure/Belt.h"
#include "studio/kit/art/Arrange.h"

#include <cmath>

namespace studio::adventure {
namespace {

using namespace palette;

// Builds one large clip for a counting game and hands it to the studio together with its music and
// spoken sounds. The work starts in cook: journey assembles the scrolling background, a start
// panel, 45 activity panels, the character and the skip button, then the music and the voices
// follow. The character and the skip button are made before the panels, because their bounds go
// into the tray on which jigsaw pieces and word letters lie. The panel builders share one board,
// one colour for a number and the helpers that set out things or dots. Related parts are paired by
// name, such as o1 and o1Target.
const std::string voices = "CommonSounds/zz_Games/";
const std::array<std::string, 10> numberNames{"one", "two",   "three", "four", "five",
                                              "six", "seven", "eight", "nine", "ten"};
constexpr double stripWidth = 1280;
constexpr Color grass = Color::rgb(0x7ED87F);
constexpr double numeralHeight = 480;

// The jigsaw numeral, the sorting card, the basket's badge and the start balloons take a number's
// colour from here, so that they match. One gives nth(3) and ten gives nth(12).
Color colourOf(int number)
{
    return nth(number + 2);
}

// The background

/// A band of hills whose shape repeats every 640 units, so that strips join edge to edge.
Art rollingHills(double top, double swell, Color color, double phase)
{
    // The outline starts in the lower left corner, follows the wave and ends in the lower right
    // corner, so that the closing edge runs along the bottom at 1080.
    std::vector<Point> outline{{0, 1080}};
    // The step must divide the width: 1280 / 20 is 64 steps, so the last point falls exactly on
    // the right edge. Two whole waves of 640 fit, hence the outline ends at the height where it
    // began.
    for (double x = 0; x <= stripWidth; x += 20)
        outline.push_back({x, top + swell * std::sin(2 * pi * x / 640 + phase)});
    outline.push_back({stripWidth, 1080});
    return fill(polygon(outline), color);
}

/// What the strips scroll over: the sky, the far hills and the grass, which stand still.
Art backdrop()
{
    // As wide as the three strips that background lays side by side, 3840 units.
    constexpr double width = 3 * stripWidth;
    Art art =
        fill(box({0, 0, width, 1080}), linearGradient({0, 0}, Color::rgb(0x8FD3FF), {0, 800}, Color::rgb(0xE3F6FF)));
    // The far hills come first and the nearer, darker ones over them. Their lines lie between 584
    // and 656 and between 674 and 726, so both show above the grass, which starts at 800.
    for (int third = 0; third < 3; ++third) {
        art += rollingHills(620, 36, Color::rgb(0xC8EFC4), third).at(stripWidth * third, 0);
        art += rollingHills(700, 26, Color::rgb(0xA6E3A1), 1.5 + third).at(stripWidth * third, 0);
    }
    // The grass goes on last to cover the lower part of the hills, and it begins where the sky's
    // gradient ends.
    return art + fill(box({0, 800, width, 280}), grass);
}

/// Clouds and far trees, which drift slowly by.
Clip skyStrip(int variant)
{
    Clip strip;
    strip.add(touchArea(box({0, 0, stripWidth, 1080})));
    // The variant runs from 0 to 2 and shifts the scenery so that the three strips differ. The
    // tree stands at 300, 600 or 900 and the pine at 900, 700 or 500, within the 1280 of the
    // strip.
    strip.add(scenery::cloud().scaled(0.8).at(220 + 140 * variant, 150 + 40 * (variant % 2)));
    strip.add(scenery::cloud().scaled(0.6).at(860 - 100 * variant, 260));
    strip.add(scenery::tree(Color::rgb(0x8FD694)).scaled(0.45).standing().at(300 + 300 * variant, 740));
    strip.add(scenery::pine().scaled(0.35).standing().at(900 - 200 * variant, 760));
    return strip;
}

// Lays out the nearest strip, with a grass band in the same colour as the backdrop's, so that no
// edge shows where the moving band lies over the still one.
Clip groundStrip(int variant)
{
    Clip strip;
    strip.add(fill(box({0, 820, stripWidth, 260}), grass));
    const std::array<Color, 4> petals{pink, yellow, white, purple};
    for (int i = 0; i < 7; ++i) {
        // The odd places of i + variant move 40 to the right, which breaks up the even row. The
        // last flower stands at 1150 at most and its tuft of grass at 1230, so neither origin
        // leaves the strip.
        const double x = 90 + 170 * i + 40 * ((i + variant) % 2);
        // The variant also shifts the colours: strip 0 starts with pink, strip 1 with yellow and
        // strip 2 with white.
        strip.add(
            scenery::flower(petals[std::size_t(i + variant) % petals.size()]).standing().at(x, 960 + 50 * (i % 2)));
        strip.add(scenery::grass().standing().at(x + 80, 1000 - 40 * (i % 2)));
    }
    strip.add(scenery::mushroom().standing().at(640 + 200 * variant, 930));
    strip.add(scenery::bush().scaled(0.7).standing().at(1000 - 300 * variant, 880));
    return strip;
}

// Stacks the layers from back to front: the backdrop, then the sky strips, then the ground strips.
// Names count from 1 while variants count from 0, so sky1 is variant 0 at x 0 and sky3 is variant
// 2 at 2560.
Clip background()
{
    Clip bg;
    bg.add(backdrop());
    for (int i = 0; i < 3; ++i)
        bg.add("sky" + std::to_string(i + 1), skyStrip(i)).at(stripWidth * i, 0);
    for (int i = 0; i < 3; ++i)
        bg.add("ground" + std::to_string(i + 1), groundStrip(i)).at(stripWidth * i, 0);
    return bg;
}

// The boards that the activities stand on

/// The face of the noticeboard on which every activity stands, in the part of the panel that the character leaves
/// free.
constexpr Rect boardFace{400, 110, 1000, 790};
/// What the child moves keeps this far inside the board's edge.
constexpr double boardInset = 40;

/// A noticeboard on two posts.
void addBoard(Clip& panel, Color color)
{
    // The posts reach from 800 down to 1040 and the board ends at 900, so their upper 100 units
    // are hidden behind it. They have to be added before the board for that.
    panel.add(widgets::groundShadow(900).at(920, 1040) + fill(box({520, 800, 36, 240}, 12), shade(wood, 0.1)) +
              fill(box({1284, 800, 36, 240}, 12), shade(wood, 0.1)));
    // Panels call addBoard before they add their own things, which would otherwise end up behind
    // the board.
    panel.add("board", widgets::card(boardFace.width, boardFace.height, color)).at(boardFace.centre()).deaf();
}

/// Where the things of a tidy group stand, for counting: in one row up to four, else in two.
std::vector<Point> countedSpots(int count, double size)
{
    // The count must be at least 1, since zero makes perRow zero and the next division fails. The
    // spots lie around the origin, so callers shift the whole group by one offset.
    std::vector<Point> spots;
    // An odd count puts the longer row on top: five gives rows of three and two, seven gives four
    // and three.
    const int perRow = count <= 4 ? count : (count + 1) / 2;
    const int rows = (count + perRow - 1) / perRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // The last row may be shorter and is centred by its own length. With seven things the
        // second row holds min(4, 7 - 4) = 3.
        const int inRow = std::min(perRow, count - row * perRow);
        // Neighbours stand 1.15 sizes apart, which leaves a gap of 0.15. For seven things of size
        // 100 the rows lie at y -57.5 and 57.5, and the lower one has x -115, 0 and 115.
        spots.push_back(Point{i % perRow - (inRow - 1) / 2.0, row - (rows - 1) / 2.0} * (size * 1.15));
    }
    return spots;
}

/// Small round things in a tidy group, for counting.
Art countOf(int count, const std::string& thing, double size)
{
    // The group becomes one drawing here, while countedOn adds its things one by one to a clip.
    Art art;
    for (const Point spot : countedSpots(count, size))
        art += picture(thing, size).at(spot);
    return art;
}

/// The same group on a face, each thing a shape of its own, as separate to the eye as the things that it counts.
Clip countedOn(const Art& face, int count, const std::string& thing, double size, Point at = {})
{
    Clip clip;
    clip.add(face);
    // The offset moves only the things; the face stays at the origin.
    for (const Point spot : countedSpots(count, size))
        clip.add(picture(thing, size)).at(at + spot);
    return clip;
}

/// A face that bears a number of white dots below its middle, as a domino does, in rows of five.
Clip dotted(const Art& face, int count, double below, double radius = 9)
{
    Clip clip;
    clip.add(face);
    // Measured from centre to centre, so 1.2 radii stay free between two dots: radius 9 puts them
    // 28.8 apart.
    const double apart = 3.2 * radius;
    for (int dot = 0; dot < count; ++dot) {
        // Each row is centred by its own length. Seven dots give five and then two, the two at
        // half a step left and right of the middle. Further rows go downwards from the first, and
        // a count of zero leaves the bare face.
        const int row = dot / 5, inRow = std::min(5, count - row * 5);
        clip.add(fill(circle({(dot % 5 - (inRow - 1) / 2.0) * apart, below + row * apart}, radius), white));
    }
    return clip;
}

// Moves the row back by one step of 170, so that the middle star of the three lies on the origin.
Art goldStarRow()
{
    return repeated(widgets::goldStar(140), 3, {170, 0}).at(-170, 0);
}

// Wraps a drawing in the cheering motion and lays sparkles over it. Jigsaws pass the result as
// their finale, while sorting and counting panels add it under the name finalAnimation.
Clip sparkleFinale(const Art& art)
{
    Clip clip = cheering(art);
    clip.add(widgets::sparkles(300));
    return clip;
}

// Jigsaw numerals

const std::array<const char*, 10> countables{"red-apple", "star",   "tulip",  "cherries",  "strawberry",
                                             "lemon",     "tomato", "cookie", "butterfly", "balloon"};

// Takes numbers from 1 to 10, as countables is indexed with number - 1. The numeral serves both as
// the picture to cut up and as the base of the finale, so the finished jigsaw and its celebration
// match.
Clip jigsawNumeral(int number, const Tray& tray)
{
    const std::string digits = std::to_string(number);
    // The lettering is brought to the exact height that addJigsaw is told below; the two must stay
    // equal.
    const Art numeral = lettering(digits, 620, colourOf(number)).height(numeralHeight).centred();
    Clip panel = studio::adventure::panel();
    addBoard(panel, colourOf(number));
    // Seven to ten things stand up to five in a row, so they are drawn smaller. Ten take about 390
    // units across at size 70 and would take about 505 at size 90.
    const Art group = countOf(number, countables[std::size_t(number - 1)], number > 6 ? 70 : 90);
    // Ten has two digits and gets a fifth piece. In the finale the group of things is centred 330
    // below the numeral's middle, which is 90 below its lower edge, as the numeral is 480 high.
    addJigsaw(panel, {.picture = numeral,
                      .pieces = number < 10 ? 4 : 5,
                      .height = numeralHeight,
                      .tray = tray,
                      .finale = sparkleFinale(numeral + group.at(0, 330)),
                      .variant = number % 3});
    return finished(std::move(panel));
}

// Sorting: cards with one to three things, into the baskets of their numbers

/// A basket with its number on its front and as many dots on its rim.
Clip basketWith(int number, bool filled, const std::string& thing)
{
    // The rim is drawn after the body and overlaps its top by 26, so the two read as one basket.
    Art art = fill(box({-95, -30, 190, 130}, 30), shade(wood, 0.15)) + fill(box({-110, -44, 220, 40}, 20), wood);
    // The things go before the basket in the sum, so that its front covers their lower part and
    // they seem to lie inside.
    if (filled)
        art = countOf(number, thing, 54).at(0, -70) + art;
    art += widgets::badge(std::to_string(number), colourOf(number)).scaled(1.5).at(0, 40);
    // The first row of dots sits at -24, the middle of the rim, which spans -44 to -4.
    return dotted(art, number, -24, 7);
}

Clip sortingPanel(int index)
{
    // The six panels start at 1, 2, 3, 4, 1 and 2, and each shows three numbers in a row, so the
    // highest number sorted is six.
    const int first = 1 + index % 4;
    // Steps of three through the ten countables give the six panels six different things.
    const std::string thing = countables[std::size_t((index * 3) % 10)];
    Clip panel = studio::adventure::panel();
    addBoard(panel, nth(index));
    // The entry for a card is the column in which it waits. The three entries are always a
    // rotation of 0, 1 and 2, so no two cards share a column; index 0 gives 1, 2, 0, with the
    // first card in the middle.
    const std::array<int, 3> order{(index + 1) % 3, (index + 2) % 3, index % 3};
    for (int i = 0; i < 3; ++i) {
        const int number = first + i;
        // The first frame is the empty basket and the second the filled one. Baskets stand in
        // number order from left to right, and the shared digit in the names ties a basket to its
        // card.
        panel
            .add("o" + std::to_string(i + 1) + "Target",
                 Clip::ofFrames({basketWith(number, false, thing), basketWith(number, true, thing)}))
            .at(600 + 300 * i, 700);
        // Four things stand in one row and set the limit: at size 42 they span about 187 of the
        // card's 220, while at size 52 they would span about 231 and stick out.
        const Clip card = countedOn(widgets::card(220, 200, colourOf(number)), number, thing, number > 3 ? 42 : 52);
        panel.add("o" + std::to_string(i + 1), card).at(600 + 300 * order[std::size_t(i)], 320);
    }
    panel.add("finalAnimation", sparkleFinale(goldStarRow())).at(900, 480).hidden().deaf();
    return finished(std::move(panel));
}

// Counting: how many are there?

/// A number, and as many dots below it.
Clip numberButton(int number, Color color, const Art& mark = {})
{
    // The dots start at 34 below the middle. Ten need a second row at 62.8, which still ends above
    // the slab's lower edge at 85.
    return dotted(widgets::slab(190, 170, color, 36) + lettering(std::to_string(number), 90, white).at(0, -32) + mark,
                  number, 34);
}

Clip countingPanel(int number)
{
    // Lies five places away in countables from the thing that the jigsaw of the same number shows,
    // so the two activities differ.
    const std::string thing = countables[std::size_t((number + 4) % 10)];
    // The wrong answers are the neighbours of the number. At the ends, where one neighbour would
    // be 0 or 11, a number two steps away stands in: one offers 3 and 2, ten offers 9 and 8. The
    // three answers therefore always differ.
    const int lower = number > 1 ? number - 1 : number + 2;
    const int higher = number < 10 ? number + 1 : number - 2;
    Clip panel = studio::adventure::panel();
    addBoard(panel, colourOf(number + 3));
    panel.add(countedOn({}, number, thing, number > 6 ? 100 : 120)).at(900, 390).deaf();
    const std::array<double, 3> slots{640, 900, 1160};
    // The right answer changes place with the number: 1 goes to the middle, 2 to the right and 3
    // to the left. The wrong ones take the next two slots in a circle, so no slot is used twice.
    const int right = number % 3;
    // The first frame is blue like the wrong buttons, so that the colour gives nothing away; the
    // second is green with a tick.
    panel
        .add("right_btn", Clip::ofFrames({numberButton(number, blue),
                                          numberButton(number, emerald,
                                                       widgets::glyph(widgets::Glyph::Tick).scaled(0.6).at(70, -60))}))
        .at(slots[std::size_t(right)], 760);
    panel.add("wrong_btn1", numberButton(lower, blue)).at(slots[std::size_t((right + 1) % 3)], 760);
    panel.add("wrong_btn2", numberButton(higher, blue)).at(slots[std::size_t((right + 2) % 3)], 760);
    // Centred near the counted things rather than the buttons, and hidden at first, because it
    // would cover what is to be counted.
    panel.add("finalAnimation", sparkleFinale(lettering(std::to_string(number), 200, colourOf(number))))
        .at(900, 330)
        .hidden()
        .deaf();
    return finished(std::move(panel));
}

// Number words, letter by letter

/// The letters of each word in the order of its pieces; the places follow the word.
const std::array<std::pair<const char*, const char*>, 10> words{{{"ONE", "ONE"},
                                                                 {"TWO", "TWO"},
                                                                 {"THREE", "EERHT"},
                                                                 {"FOUR", "FOUR"},
                                                                 {"FIVE", "FIVE"},
                                                                 {"SIX", "SIX"},
                                                                 {"SEVEN", "EEVSN"},
                                                                 {"EIGHT", "EIGHT"},
                                                                 {"NINE", "NNIE"},
                                                                 {"TEN", "TEN"}}};

// Width and gap together make the 170 from one place to the next that wordPanel writes out as 170
// and, halved, as 85. A change here has to be made there too.
constexpr platform::Size letterSize{150, 160};
constexpr double letterGap = 20;

Art letterTile(char letter, Color color)
{
    return widgets::slab(letterSize.width, letterSize.height, color, 30) +
           lettering(std::string{letter}, 120, white).at(0, -6);
}

// Has the size of a tile and sets its letter at the same size and offset, so a tile laid on it
// covers the printed letter exactly.
Art letterSlot(char letter)
{
    return fill(box(Rect::around({}, letterSize.width, letterSize.height), 30), white.withAlpha(0.6)) +
           lettering(std::string{letter}, 120, tint(ink, 0.75)).at(0, -6);
}

// Uses two orders for one word: the places follow the spelling, while the numbers in the names o1,
// o2 and so on follow the pieces. The first loop pairs them, and the rest finds waiting spots for
// the tiles.
Clip wordPanel(int number, const Tray& tray)
{
    const auto& [word, pieces] = words[std::size_t(number - 1)];
    const std::string spelled = word;
    const int length = int(spelled.size());
    Clip panel = studio::adventure::panel();
    addBoard(panel, colourOf(number + 5));
    const Art heading = lettering(std::to_string(number), 150, colourOf(number)) +
                        countOf(number, countables[std::size_t(number - 1)], 46).at(220, 0);
    panel.add(heading).at(760, 220);
    // Centres the row on 900, the middle of the board. Three letters stand at 730, 900 and 1070,
    // five from 560 to 1240.
    const Point slotsAt{900 - 85.0 * (length - 1), 390};
    std::vector<bool> used(spelled.size(), false);
    std::vector<Rect> tiles;
    for (int i = 0; i < length; ++i) {
        const char letter = pieces[i];
        std::size_t place = 0;
        // Finds the first free place with this letter, so that a repeated letter gets a place for
        // each of its tiles. For THREE with EERHT, o1 takes place 3 and o2 place 4. The search has
        // no end test, so the pieces must be exactly the letters of the word.
        while (spelled[place] != letter || used[place])
            ++place;
        used[place] = true;
        panel.add("o" + std::to_string(i + 1) + "Target", letterSlot(letter))
            .at(slotsAt + Point{170.0 * double(place), 0})
            .deaf();
        // Only the measure counts here; the tile that is shown later has another colour but the
        // same shape.
        tiles.push_back(letterTile(letter, white).bounds());
    }
    // The tiles wait in rows below the word, in an order of their own, so that none lies below its own place.
    Tray below = tray;
    const double top = slotsAt.y + letterSize.height / 2 + letterGap;
    // The height has to be set before y, because bottom() still needs the old top. The other way
    // round the area would keep its height and reach too far down.
    below.area.height = below.area.bottom() - top;
    below.area.y = top;
    std::vector<int> order(spelled.size());
    // Reverses the pieces and then turns them by the number. This fills each slot exactly once:
    // FIVE, with four letters, gives the order 0, 3, 2, 1, so the tiles wait as F, E, V, I.
    for (int i = 0; i < length; ++i)
        order[std::size_t((length - 1 - i + number) % length)] = i;
    std::vector<Rect> inOrder;
    for (int tile : order)
        inOrder.push_back(tiles[std::size_t(tile)]);
    const auto homes = inRows(below, inOrder, letterGap);
    // A word that does not fit stops the build here instead of giving a panel with tiles missing.
    if (!homes)
        throw std::runtime_error("The letters of " + spelled + " find no room on their board");
    for (int slot = 0; slot < length; ++slot) {
        // Goes back from the waiting slot to the piece, so that the tile gets the number of its
        // own target.
        const int tile = order[std::size_t(slot)];
        panel.add("o" + std::to_string(tile + 1), letterTile(pieces[tile], nth(tile + number)))
            .at((*homes)[std::size_t(slot)]);
    }
    return finished(std::move(panel));
}

// Collecting

struct Gathering {
    const char* thing;
    // Sets both how many things lie on the board and how many frames the basket has, which is one
    // more.
    int things;
    Color basket;
};

const std::array<Gathering, 9> gatherings{{{"bird", 7, teal},
                                           {"umbrella", 6, purple},
                                           {"lady-beetle", 7, orange},
                                           {"wrapped-gift", 6, red},
                                           {"maple-leaf", 6, yellow},
                                           {"butterfly", 7, pink},
                                           {"kite", 7, blue},
                                           {"balloon", 7, green},
                                           {"airplane", 7, orange}}};

// Draws the basket with a given number of things in it; zero gives an empty one. The things come
// first, so that the front hides their lower parts.
Art bigBasket(Color color, int holding, const std::string& thing)
{
    Art art;
    // Things lie five to a row, the next row 30 higher and the odd ones raised by 10. The seventh,
    // i = 6, comes to x -45 and y -100.
    for (int i = 0; i < holding; ++i)
        art += picture(thing, 80).at(-90 + 45.0 * (i % 5), -70 - 30.0 * (i / 5) - 10.0 * (i % 2));
    art += fill(box({-150, -60, 300, 170}, 40), shade(color, 0.1)) + fill(box({-165, -80, 330, 44}, 22), color);
    return art + repeated(fill(box({-120, -20, 14, 110}, 7), tint(color, 0.35)), 6, {46, 0});
}

Clip numberSign(int count)
{
    return dotted(widgets::slab(200, 200, purple, 40) + lettering(std::to_string(count), 110, white).at(0, -30), count,
                  60, 11);
}

Clip collectingPanel(int index)
{
    const Gathering& gathering = gatherings[std::size_t(index)];
    Clip panel = studio::adventure::panel();
    addBoard(panel, tint(gathering.basket, 0.6));
    std::vector<Piece> fills;
    // Runs from empty to full, both included, so seven things make eight frames and frame n shows
    // n - 1 things.
    for (int holding = 0; holding <= gathering.things; ++holding)
        fills.push_back(bigBasket(gathering.basket, holding, gathering.thing));
    panel.add("Target", Clip::ofFrames(fills)).at(1180, 720);
    // The five signs and the blank one share a single spot. The signs stop at five while a
    // gathering has six or seven things, so the board holds more than a sign's number.
    for (int count = 1; count <= 5; ++count)
        panel.add("btn" + std::to_string(count), numberSign(count)).at(1200, 300).deaf();
    panel.add("btnBlank", widgets::slab(200, 200, purple, 40)).at(1200, 300).hidden().deaf();
    for (int i = 0; i < gathering.things; ++i) {
        // Three to a row, with the second row moved 40 to the right. Seven things fill rows at
        // 250, 500 and 750 and reach x 940 at most, clear of the basket, whose rim starts at 1015.
        const Point spot{560 + 170.0 * (i % 3) + 40.0 * (i / 3 % 2), 250 + 250.0 * (i / 3)};
        // The touch circle is a little wider than the picture and fills the gaps in its outline.
        // Neighbours are 170 apart and the circles 160 across, so they do not overlap.
        panel.add("o" + std::to_string(i + 1), picture(gathering.thing, 150) + touchArea(circle({}, 80)))
            .at(spot)
            .rotated(-8 + 6 * (i % 3));
    }
    return finished(std::move(panel));
}

Clip startPanel()
{
    Clip panel = studio::adventure::panel();
    Art balloons;
    // The three balloons become one drawing at x 640, 900 and 1160, so they float together and
    // keep their distances.
    for (int number = 1; number <= 3; ++number)
        balloons += (widgets::balloon(colourOf(number)) + lettering(std::to_string(number), 110, white).at(0, -6))
                        .scaled(1.3)
                        .at(380 + 260.0 * number, 260 + 40.0 * (number % 2));
    panel.add(Clip::floating(balloons, 48));
    panel.add(widgets::sign("1 2 3", orange, 420).scaled(1.6).at(900, 500));
    return finished(std::move(panel));
}

Clip journey()
{
    const Clip character = beltCharacter(cast::Minty, {.hat = cast::wizardHat(purple)});
    const Clip skip = skipButton();
    // The same character and skip button are measured here and added below. Frames 1 and 2 are
    // measured separately, as the character may take up different room in them.
    const Tray tray = trayOn(boardFace.grown(-boardInset), {.panelHeight = 1.01,
                                                            .characterHeight = 0.35,
                                                            .characterInset = 0.25,
                                                            .characterBounds = character.bounds(1),
                                                            .characterWaiting = character.bounds(2),
                                                            .skipBounds = skip.bounds()});
    Clip clip;
    clip.add("bg", background());
    clip.add("homepg", startPanel());
    // The activity numbers run on without a gap: jigsaws 1 to 10, sorting 11 to 16, counting 17 to
    // 26, words 27 to 36, collecting 37 to 45. Changing the length of one group means changing the
    // offsets of those after it.
    for (int number = 1; number <= 10; ++number)
        clip.add("activity" + std::to_string(number), jigsawNumeral(number, tray));
    for (int index = 0; index < 6; ++index)
        clip.add("activity" + std::to_string(11 + index), sortingPanel(index));
    for (int number = 1; number <= 10; ++number)
        clip.add("activity" + std::to_string(16 + number), countingPanel(number));
    for (int number = 1; number <= 10; ++number)
        clip.add("activity" + std::to_string(26 + number), wordPanel(number, tray));
    for (int index = 0; index < 9; ++index)
        clip.add("activity" + std::to_string(37 + index), collectingPanel(index));
    // Added after the panels, so that the character and the button lie in front of them.
    clip.add("character", character);
    clip.add("btnMove", skip);
    return clip;
}

void sounds(Studio& studio)
{
    const std::vector<std::pair<std::string, std::string>> said{
        {"Complete_the_Puzzle", "Complete the puzzle!"},
        {"Sort_them_correctly", "Sort them correctly!"},
        {"tap-on-the-correct-number", "Tap on the correct number!"},
        {"collect", "Collect"},
        {"bird", "bird"},
        {"birds", "birds!"},
        {"umbrella", "umbrella!"},
        {"umbrellas", "umbrellas!"},
        {"bug", "bug!"},
        {"bugs", "bugs!"},
        {"gift", "gift!"},
        {"gifts", "gifts!"},
        {"Leaf", "leaf!"},
        {"leaves", "leaves!"},
        {"butterfly", "butterfly!"},
        {"butterflies", "butterflies!"},
        {"kite", "kite!"},
        {"kites", "kites!"},
        {"balloon", "balloon!"},
        {"balloons", "balloons!"},
        {"air-plane", "airplane!"},
        {"air-planes", "airplanes!"},
    };
    // Inside this loop words means the spoken text and hides the table of number words above.
    for (const auto& [file, words] : said)
        studio.sound(voices + file + ".mp3", voice(words));
    // These are the fourteen different letters that the ten number words use. A word with a new
    // letter needs that letter here as well.
    for (char name : std::string("EFGHINORSTUVWX"))
        studio.sound(voices + name + ".mp3", letter(name));
}

void cook(Studio& studio)
{
    Clip clip = journey();
    // The music is added to the clip itself, so this must come before the clip is handed to the
    // studio.
    addMusic(studio, clip, voices + "bg magic.mp3", music::backing(Tune::Castle, Instrument::Celesta));
    studio.clip("SWFandMusic/MagicalNumbers/SWF/MagicalNumbers", clip);
    sounds(studio);
}

const Recipe recipe{"MagicalNumbers", cook};
const Cover cover{"Puzzle_games", "MagicalNumbers", [] {
                      const std::array<Point, 3> spots{Point{60, -150}, {200, -190}, {170, -40}};
                      Art balloons;
                      // Counts down so that the balloon of the one is drawn last and lies in front
                      // where they overlap.
                      for (int number = 3; number >= 1; --number)
                          balloons += (widgets::balloon(colourOf(number)) +
                                       lettering(std::to_string(number), 110, white).at(0, -6))
                                          .scaled(0.75)
                                          .at(spots[std::size_t(number - 1)]);
                      const cast::Stance waving{.leftArm = 60, .rightArm = 150, .mouth = cast::Mouth::Grin};
                      return balloons + cast::portrait(cast::Minty, waving, {.hat = cast::wizardHat(purple)})
                                            .height(300)
                                            .standing()
                                            .at(-90, 170);
                  }};

} // namespace
} // namespace studio::adventure
