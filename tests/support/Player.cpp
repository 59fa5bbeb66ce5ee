/*
 * Keeps the play functions in one registry by name, which Player's constructor fills and play
 * searches.
 */
#include "tests/support/Player.h"

namespace pipkinvale {
namespace {

// A local static is built on first use, so players at namespace scope in other files can register
// in whatever order those files are initialised.
std::map<std::string, Player::Play>& players()
{
    static std::map<std::string, Player::Play> byName;
    return byName;
}

} // namespace

Player::Player(const std::vector<std::string>& names, const Play& play)
{
    for (const std::string& name : names)
        if (!players().emplace(name, play).second)
            throw std::logic_error("two players for " + name);
}

void Player::play(Child& child, const ButtonRecord& record)
{
    // The class comes before the category key, so a game's own player wins over a general one.
    for (const std::string& name : {record.ASFileName, record.category.key()})
        if (players().contains(name))
            return players().at(name)(child, record);
    throw Stuck("No player knows " + record.key);
}

void watchVictory(Child& child)
{
    child.waitFor("the victory clip", [] { return Child::see("bgameover") != nullptr; });
    child.wait(1500ms);
    child.admire("victory");
    child.waitFor("the victory clip to end", [] { return !Child::see("bgameover"); });
}

} // namespace pipkinvale
