#include "tests/players/BeltPlayer.h"

#include "shell/shared/Global.h"
#include "tests/support/Player.h"

#include <set>

namespace pipkinvale {
namespace {

bool skipShows()
{
    return Child::see("btnMove") != nullptr;
}

std::vector<ClipPtr> numbered(const ClipPtr& panel, const std::string& suffix = "")
{
    std::vector<ClipPtr> parts;
    for (int number = 1; const ClipPtr part = panel->find("o" + std::to_string(number) + suffix); ++number)
        parts.push_back(part);
    return parts;
}

void carryEach(Child& child, const ClipPtr& panel, int count, const std::function<ClipPtr(int)>& target)
{
    const auto pieces = numbered(panel);
    for (int number = 1; number <= count; ++number) {
        child.drag(pieces[std::size_t(number - 1)], target(number));
        child.wait(300ms);
    }
}

int signShown(const ClipPtr& panel)
{
    for (int count = 1; count <= 5; ++count)
        if (panel->child("btn" + std::to_string(count))->isVisible())
            return count;
    throw Stuck("No number sign shows");
}

/// Taps the skip button, and the others, until the victory clip of a third success has gone.
void sitOutVictory(Child& child)
{
    if (child.waitUpTo(4s, [] { return Child::see("bgameover") != nullptr; }))
        watchVictory(child);
}

const Player player{{"MagicalNumbers"}, [](Child& child, const ButtonRecord&) {
                        std::set<PanelKind> seen;
                        for (int stop = 1; stop <= 45 && seen.size() < 5; ++stop) {
                            const ClipPtr panel = waitForPanel(child);
                            const PanelKind kind = kindOf(panel);
                            if (stop == 2 || (stop > 4 && seen.contains(kind))) {
                                skip(child);
                                continue;
                            }
                            child.wait(800ms);
                            child.admire(stop == 1 ? "middle" : panel->name());
                            solve(child, panel);
                            seen.insert(kind);
                            sitOutVictory(child);
                        }
                        if (seen.size() < 5)
                            throw Stuck("Some kinds of panel never came");
                    }};

const Player diver{{"ScubaBear"}, [](Child& child, const ButtonRecord&) {
                       child.wait(1s);
                       child.admire("title");
                       child.tap("homeScreen");
                       for (int stop = 1; stop <= 4; ++stop) {
                           const ClipPtr panel = waitForPanel(child);
                           if (stop == 2) {
                               skip(child);
                               continue;
                           }
                           child.wait(800ms);
                           child.admire(stop == 1 ? "middle" : "jigsaw-" + std::to_string(stop));
                           solve(child, panel);
                       }
                   }};

} // namespace

ClipPtr waitForPanel(Child& child)
{
    child.waitFor("the belt to stop at a panel", skipShows, 20s);
    const Point middle = Global::at(0.55, 0.5);
    const auto panels = Child::seeAll(
        [&](const ClipPtr& clip) { return clip->name().starts_with("activity") && clip->hitTestBox(middle); });
    if (panels.empty())
        throw Stuck("The belt stopped at no panel");
    return panels.back();
}

PanelKind kindOf(const ClipPtr& panel)
{
    if (panel->find("right_btn"))
        return PanelKind::Counting;
    if (panel->find("Target"))
        return PanelKind::Collecting;
    if (panel->find("incompletePiece"))
        return PanelKind::Jigsaw;
    return panel->find("finalAnimation") ? PanelKind::Sorting : PanelKind::Word;
}

void solve(Child& child, const ClipPtr& panel)
{
    switch (kindOf(panel)) {
    case PanelKind::Counting:
        child.tap(panel->child("wrong_btn1"));
        child.tap(panel->child("right_btn"));
        break;
    case PanelKind::Collecting:
        carryEach(child, panel, signShown(panel), [&](int) { return panel->child("Target"); });
        break;
    default:
        carryEach(child, panel, int(numbered(panel).size()),
                  [&](int number) { return panel->child("o" + std::to_string(number) + "Target"); });
    }
    child.waitFor(
        "the skip button to go at the success", [] { return !skipShows(); }, 5s);
    child.wait(600ms);
    child.admire(panel->name() + "-done");
}

void skip(Child& child)
{
    child.tap("btnMove");
    child.waitFor(
        "the belt to move on", [] { return !skipShows(); }, 5s);
}

} // namespace pipkinvale
