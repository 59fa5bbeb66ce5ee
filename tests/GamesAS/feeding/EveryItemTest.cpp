/*
 * Plays each listed feeding game through its whole menu on both screen widths, and checks that
 * every food is put together, named by the voice and eaten as the same food. A row of the table
 * gives a game's kind and limits, and the kind decides whether a next button, a voice and
 * victories are expected. Names are compared as bare lower-case letters, taken from clip names on
 * one side and from sound files on the other.
 */
#include "platform/audio/Mixer.h"
#include "tests/GamesAS/feeding/FoodPieces.h"
#include "tests/support/AppFixture.h"
#include "tests/support/Player.h"

#include <set>

namespace pipkinvale {
namespace {

using ::testing::StartsWith;

// Classic games have the next button and a victory after every third food. Quiet ones want a tap
// on HomeScreen first and then play no sound. Endless ones name the food but have neither button
// nor victory.
enum class Kind { Classic, Quiet, Endless };

struct Menu {
    std::string game;
    Kind kind;
    std::size_t itemCount;
    // The upper limit for the outlines of one item; the lower limit is 3 in every game.
    std::size_t mostPieces;
    /// The names in their order, for a game that keeps one.
    std::string order;
};

// GoogleTest finds this function by its name and shows the game in its messages instead of the
// bytes of the struct.
void PrintTo(const Menu& menu, std::ostream* out)
{
    *out << menu.game;
}

// Every name is followed by a space, the last one too, because the test adds a space after each
// food. These strings must stand above the table, which copies them while it is being initialised.
const std::string alphabet = "a b c d e f g h i j k l m n o p q r s t u v w x y z ";
const std::string toTen = "one two three four five six seven eight nine ten ";

// An order may cover just the beginning of a menu, as with the six shapes of a menu of twenty, and
// an empty one matches anything.
const std::vector<Menu> menus{
    {"ZevovUduzud", Kind::Classic, 20, 6},
    {"GrubblingMonsters", Kind::Classic, 20, 4},
    {"RiduvOvaroder", Kind::Classic, 15, 4},
    {"RorizOroridazi", Kind::Classic, 26, 5, alphabet},
    {"RovevOzezazi", Kind::Classic, 20, 6,
     toTen + "eleven twelve thirteen fourteen fifteen sixteen seventeen eighteen nineteen twenty "},
    {"RedadarivIzozuv", Kind::Classic, 17, 6},
    {"DevodidUdirarar", Kind::Quiet, 15, 6},
    {"DezaDuzUrediri", Kind::Quiet, 20, 6},
    {"Puzzles_ZovidiDeridedovi", Kind::Endless, 20, 6},
    {"Puzzles_RiduvOvaroder", Kind::Endless, 15, 4},
    {"Puzzles_DevodidUdirarar", Kind::Endless, 15, 4},
    {"Puzzles_RovevOzezazi", Kind::Endless, 10, 4, toTen},
    {"Puzzles_RorizOroridazi", Kind::Endless, 26, 5, alphabet},
    {"Puzzles_ZevovUduzud", Kind::Endless, 20, 6, "square hexagon pentagon diamond triangle oval "},
    {"Puzzles_GrubblingFruits", Kind::Endless, 20, 4},
};

std::string lettersOf(const std::string& text)
{
    std::string letters;
    // The letter is taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    for (const unsigned char letter : text)
        if (letter != ' ')
            letters += char(std::tolower(letter));
    return letters;
}

/// The picture of a food carries its name.
std::string foodShownBy(const ClipPtr& clip)
{
    // Returns in its first round, so only the first part counts: by its own name, or, if it has
    // none, by what is found inside it. A clip without parts gives an empty string.
    for (const ClipPtr& part : clip->clips())
        return part->name().empty() ? foodShownBy(part) : lettersOf(part->name());
    return {};
}

/// What the last voice said, going by the name of its file.
std::string lastWord()
{
    std::string file;
    for (const Mixer::Played& sound : mixer().played())
        if (sound.path.find("zz_Games/") != std::string::npos)
            file = sound.path.substr(sound.path.rfind('/') + 1);
    // An absent ending makes find return npos, and substr then keeps the whole name. "Apple
    // Quorin.mp3" loses .mp3 first, then the second ending, and becomes apple.
    for (const char* ending : {".mp3", " Quorin", " Tolsy"})
        file = file.substr(0, file.find(ending));
    // These two files are spelled differently from the pictures of their foods, so they are
    // translated by hand.
    return file == "Hotairbaloon" ? "hotairballoon" : file == "Icrcreamtruck" ? "icecreamtruck" : lettersOf(file);
}

/// On the narrowest screen and on the widest.
struct EveryFeedingItem : ::testing::WithParamInterface<std::tuple<Menu, double>>, AppFixture {
    // GetParam is static and its value is set before the fixture is built, so the base class can
    // already be given the screen width here.
    EveryFeedingItem() : AppFixture({.screen = {std::get<double>(GetParam()), 1080}}) {}

    void checkPieces() const
    {
        const std::vector<ClipPtr> outlines = seeOutlines();
        EXPECT_THAT(outlines.size(), ::testing::AllOf(::testing::Ge(3u), ::testing::Le(menu.mostPieces)));
        std::vector<ClipPtr> obstacles = outlines;
        if (const ClipPtr next = Child::see("nextBtn"))
            obstacles.push_back(next);
        for (const ClipPtr& outline : outlines) {
            const ClipPtr piece = pieceOf(outline);
            const Rect box = piece->stageBounds(), screen{0, 0, std::get<double>(GetParam()), 1080};
            EXPECT_TRUE(screen.contains(box.topLeft()) && screen.contains({box.right(), box.bottom()}))
                << piece->name();
            for (const ClipPtr& obstacle : obstacles)
                EXPECT_FALSE(piece->hitTestObject(*obstacle)) << piece->name() << " lies on " << obstacle->name();
            // A checked piece becomes an obstacle for those after it, so each pair of pieces is
            // compared once.
            obstacles.push_back(piece);
        }
    }

    static void checkMouthShows()
    {
        const Rect mouth = Child::see("mouth")->stageBounds();
        // An activity clip has a table of its own, which keeps its place on every screen.
        if (const ClipPtr table = Child::see("table")) {
            // The point tested is the middle of the mouth's lower edge, turned into the table's
            // own coordinates.
            EXPECT_FALSE(table->covers(table->fromStage({mouth.centre().x, mouth.bottom()})));
        }
    }

    const Menu& menu = std::get<Menu>(GetParam());
};

TEST_P(EveryFeedingItem, IsAssembledNamedAndEatenAsItself)
{
    app.open(menu.kind == Kind::Endless ? "Puzzle_games" : "Puzzles_games", menu.game);
    mixer().forgetPlayed();
    if (menu.kind == Kind::Quiet)
        child.tap("HomeScreen");
    EXPECT_EQ(Child::see("nextBtn") != nullptr, menu.kind == Kind::Classic);

    std::string food, order;
    // The callback holds food by reference, so when the monster eats, it compares with the item
    // assembled last.
    child.onAdmire = [&](const std::string& moment) {
        if (moment == "middle")
            checkMouthShows();
        if (moment == "eating") {
            EXPECT_EQ(foodShownBy(Child::see("eatingfruit")), food);
        }
    };
    // A set of clips: a food that came twice would leave it smaller than the menu.
    std::set<ClipPtr> eaten;
    for (std::size_t feeding = 1; feeding <= menu.itemCount; ++feeding) {
        child.wait(1600ms);
        checkPieces();
        assembleFood(child);
        eaten.insert(seeWholeFood());
        food = foodShownBy(seeWholeFood());
        order += food + ' ';
        SCOPED_TRACE(food);
        child.wait(100ms);
        EXPECT_EQ(lastWord(), menu.kind == Kind::Quiet ? "" : food);
        feedMonster(child);
        if (menu.kind == Kind::Classic && feeding % 3 == 0)
            watchVictory(child);
    }
    EXPECT_EQ(eaten.size(), menu.itemCount);
    EXPECT_THAT(order, StartsWith(menu.order));
    EXPECT_EQ(mixer().played().empty(), menu.kind == Kind::Quiet);
    // The division rounds down: 20 foods give 6 victories, and the last two foods bring none.
    EXPECT_EQ(mixer().timesPlayed("victorySound"), menu.kind == Kind::Classic ? int(menu.itemCount / 3) : 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryFeedingItem,
                         ::testing::Combine(::testing::ValuesIn(menus), ::testing::Values(1440.0, 2520.0)));

} // namespace
} // namespace pipkinvale
