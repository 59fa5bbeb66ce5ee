#include "shell/shared/Global.h"
#include "tests/players/BeltPlayer.h"
#include "tests/support/AppFixture.h"

#include <cmath>
#include <set>

namespace pipkinvale::adventure {
namespace {

using namespace ::testing;

struct Journey {
    const char* game;
    int panels;
    Size screen;
};

std::ostream& operator<<(std::ostream& out, const Journey& journey)
{
    return out << journey.game << " on " << journey.screen.width << "x" << journey.screen.height;
}

struct PanelLayout : AppFixture, WithParamInterface<Journey> {
    PanelLayout() : AppFixture({.screen = GetParam().screen}) {}
};

/// The places that make one picture between them touch one another, and are told apart from what the child moves.
bool isOutline(const std::string& name)
{
    return name.ends_with("Target") || name == "incompletePiece";
}

std::string describe(const Rect& box)
{
    const auto whole = [](double length) { return std::to_string(std::lround(length)); };
    return "(" + whole(box.x) + ", " + whole(box.y) + ", " + whole(box.width) + " x " + whole(box.height) + ")";
}

/// What the child sees of the panel at which the belt waits: every named part that shows lies whole on the board
/// and on the screen, and what the child touches, the outline of the picture and the signs lie apart from one
/// another and clear of the character and the skip button.
std::vector<std::string> faultsOf(const ClipPtr& panel)
{
    const Rect board = panel->child("board")->stageBounds();
    const Rect screen{0, 0, double(Global::width()), double(Global::height())};
    const std::set<std::string> decoration{"board", "frameBorder", "stars", "finalAnimation"};
    const std::vector<std::pair<std::string, Rect>> keepClear{
        {"the character", Child::see("character")->stageBounds()},
        {"the skip button", Child::see("btnMove")->stageBounds()}};
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& what, const Rect& box) {
        faults.push_back(panel->name() + ": " + what + " at " + describe(box));
    };
    std::vector<std::pair<std::string, Rect>> apart;
    Rect outline;
    for (const NodePtr& part : panel->children()) {
        const std::string& name = part->name();
        if (name.empty() || decoration.contains(name) || !part->isShowing())
            continue;
        // A hair of the rim may reach over the board's edge.
        const Rect box = part->stageBounds().grown(-2);
        if (!board.contains(box.topLeft()) || !board.contains({box.right(), box.bottom()}))
            fault(name + " reaches past the board", box);
        if (!screen.contains(box.topLeft()) || !screen.contains({box.right(), box.bottom()}))
            fault(name + " reaches past the screen", box);
        for (const auto& [what, clear] : keepClear)
            if (box.intersects(clear))
                fault(name + " lies under " + what, box);
        if (isOutline(name))
            outline = outline.isNull() ? box : outline.united(box);
        else
            apart.emplace_back(name, box);
    }
    if (!outline.isNull())
        apart.emplace_back("the outline", outline);
    for (std::size_t one = 0; one < apart.size(); ++one)
        for (std::size_t other = one + 1; other < apart.size(); ++other)
            if (apart[one].second.intersects(apart[other].second))
                fault(apart[one].first + " lies on " + apart[other].first, apart[one].second);
    return faults;
}

TEST_P(PanelLayout, EveryActivityLiesApartOnItsBoardClearOfTheCharacterAndTheSkipButton)
{
    const Journey& journey = GetParam();
    app.open("Puzzle_games", journey.game);
    if (const ClipPtr title = Child::see("homeScreen"))
        child.tap(title);
    std::set<std::string> seen;
    std::vector<std::string> faults;
    while (int(seen.size()) < journey.panels) {
        const ClipPtr panel = waitForPanel(child);
        if (!seen.insert(panel->name()).second)
            break;
        std::ranges::move(faultsOf(panel), std::back_inserter(faults));
        skip(child);
    }
    EXPECT_EQ(int(seen.size()), journey.panels);
    EXPECT_THAT(faults, IsEmpty());
}

constexpr Size sixteenByNine{1920, 1080}, fourByThree{1024, 768}, longest{2436, 1125};

INSTANTIATE_TEST_SUITE_P(Journeys, PanelLayout,
                         Values(Journey{"MagicalNumbers", 45, sixteenByNine},
                                Journey{"MagicalNumbers", 45, fourByThree}, Journey{"MagicalNumbers", 45, longest},
                                Journey{"ScubaBear", 50, sixteenByNine}, Journey{"ScubaBear", 50, fourByThree},
                                Journey{"ScubaBear", 50, longest}));

} // namespace
} // namespace pipkinvale::adventure
