/*
 * Drives the app through one catalogue entry after another in simulated time, and throws at the
 * first thing that goes wrong. run() picks the entries, and visit() finds the list, opens one,
 * lets a player and then the toddler at it, finds the list again and counts what is left. The
 * app's stepper is bound to step(), which moves m_elapsed on and may throw from inside whatever
 * call is stepping the app. The limits of a run, a romp and a player's attention are all read off
 * that clock.
 */
#include "tests/tools/monkey/Monkey.h"

#include "platform/data/Strings.h"
#include "shell/MainScript.h"
#include "shell/shared/Global.h"
#include "tests/support/Player.h"

namespace pipkinvale::monkey {
namespace {

// Neither type derives from std::exception, so handlers for that let both pass.
// playUntilDistracted() catches the first, run() the second.
struct Distracted {};
struct AppQuit {};

/// Banners and advert timers come and go; a leak grows past these within a few visits.
constexpr int spareLayers = 2;
constexpr int spareNodes = 40;
constexpr int spareTasks = 8;

bool isContent(const std::string& path)
{
    return path.starts_with("SWFandMusic/") || path.starts_with("ExtraSounds/") ||
           path.starts_with("VictoryAnimation/");
}

int countNodes(const NodePtr& node)
{
    int count = 1;
    if (const ClipPtr clip = node->asClip())
        for (const NodePtr& child : clip->children())
            count += countNodes(child);
    return count;
}

void checkGrowth(const std::string& what, int growth, int spare)
{
    // Growth equal to the allowance still passes: with 2 spare layers, the third extra one throws.
    if (growth > spare)
        throw std::runtime_error(std::to_string(growth) + " " + what + " were left behind");
}

} // namespace

Monkey::Monkey(const TestApp::Setup& setup, std::vector<ButtonRecord> records)
    : m_random(~setup.seed), m_app(setup), m_records(std::move(records))
{
    // The stepper keeps this object's address, so a Monkey must stay where it was made.
    m_app.stepper = [this](HeadlessHost& host) { step(host); };
}

// Time is checked between visits, so the last visit runs on past the limit. The records must not
// be empty, as the turn is taken modulo their number.
void Monkey::run(Duration simulatedTime, bool everyEntry)
{
    const auto hasTimeLeft = [&] {
        return m_elapsed < simulatedTime || (everyEntry && m_reached.size() < m_records.size());
    };
    for (std::size_t turn = 0; hasTimeLeft(); ++turn) {
        if (turn % m_records.size() == 0)
            m_random.shuffle(m_records);
        try {
            visit(m_records[turn % m_records.size()]);
        } catch (const AppQuit&) {
            // The throw may have skipped the reset in playUntilDistracted(), and a deadline left
            // set would throw Distracted where nothing catches it. The baseline goes too, so the
            // restarted app is measured against its own first census.
            m_distractedAt.reset();
            m_baseline.reset();
            m_app.restart();
        }
    }
}

std::string Monkey::whereabouts() const
{
    return m_visiting + " after " + numberText(std::round(m_elapsed / 1s)) + " s";
}

void Monkey::step(HeadlessHost& host)
{
    host.step();
    m_elapsed += HeadlessHost::refreshInterval;
    if (m_random.chance(0.003))
        host.paint();
    // Errors are looked at before the quit, so one logged in the step that ends the app is
    // reported and not lost to a restart.
    if (!host.log().errors.empty())
        throw std::runtime_error(host.log().errors.front());
    if (device().hasQuit())
        throw AppQuit{};
    if (m_distractedAt && m_elapsed >= *m_distractedAt)
        throw Distracted{};
}

void Monkey::visit(const ButtonRecord& record)
{
    m_visiting = record.category.key() + "/" + record.key;
    if (m_random.chance(0.25))
        romp(1s * m_random.real(2, 12));
    findWayToList();

    m_app.open(record.category.key(), record.key);
    m_reached.insert(m_visiting);
    // Squaring the draw favours short attention: 3.5 gives 12.25 seconds and 7 gives 49, while a
    // story game can reach 225.
    if (m_random.chance(0.6))
        playUntilDistracted(
            [&] { Player::play(m_app.child, record); },
            1s * std::pow(m_random.real(0, record.category.kind() == CategoryKind::StoryGames ? 15 : 7), 2));
    romp(1s * m_random.real(2, 25));
    findWayToList();
    checkLeftovers();
}

void Monkey::playUntilDistracted(const Action& play, Duration attention)
{
    m_distractedAt = m_elapsed + attention;
    try {
        play();
    } catch (const Distracted&) {
        // The throw may have come between a press and its release, so the touches are dropped
        // before the toddler begins.
        Input::current().cancelAll();
    } catch (const Stuck&) {
        // Players expect a game as it is on a first visit, and the toddler may have left its marks.
        Input::current().cancelAll();
    }
    m_distractedAt.reset();
}

void Monkey::romp(Duration time)
{
    // Clips are gathered before each act and held weakly, so this list keeps none of them alive.
    for (const Duration end = m_elapsed + time; m_elapsed < end; m_toddler.act())
        for (const ClipPtr& clip : Child::seeAll([](const ClipPtr& clip) { return isContent(clip->sourcePath()); }))
            if (!clip->name().empty())
                m_contentClips.push_back(clip);
}

void Monkey::findWayToList()
{
    const auto hasArrived = [this] {
        const auto isWagonInReach = [](const Category& category) {
            const ClipPtr wagon = Child::see(category.key());
            return wagon && Child::reach(wagon);
        };
        return m_app.isOn(Screen::SelectionScreen) && m_app.shell().isReady() && !m_app.shell().isPopupOpen() &&
               std::ranges::any_of(builtCatalogue().categories(), isWagonInReach);
    };
    for (int attempt = 0; attempt < 60; ++attempt) {
        m_app.child.wait(2500ms);
        if (hasArrived())
            return;
        if (const Dialog* dialog = dialogs().showing()) {
            m_app.child.tap(std::string(m_random.pick(dialog->buttons)));
            continue;
        }
        if (const ClipPtr gate = Child::see("parental_lock"))
            m_app.child.tap(gate->child("cancelBtn"));
        // After attempts 3, 7, 11 and so on the other moves get their turn even if a popup was
        // closed, so one that keeps coming back cannot use up all 60 attempts.
        if (m_app.closePopup() && attempt % 4 != 3)
            continue;
        if (m_app.isInContent() || m_app.isOn(Screen::SubSelectionScreen))
            device().pressBackKey();
        else if (m_app.isOn(Screen::GridMoreApps))
            m_app.child.tap("playClickableArea");
        else if (m_app.isOn(Screen::SelectionScreen) && !m_app.shell().isPopupOpen())
            // The far end of the train may show nothing but promotions.
            m_app.child.trace({Global::at(0.2, 0.55), Global::at(0.8, 0.55)});
        else if (attempt % 2 == 0)
            m_app.child.tapAt(stage().screen().centre());
        else
            m_toddler.tapSomething();
    }
    throw std::runtime_error("there is no way back to the category list");
}

void Monkey::checkLeftovers()
{
    for (const auto& weak : std::exchange(m_contentClips, {}))
        if (const ClipPtr clip = weak.lock())
            throw std::runtime_error("\"" + clip->name() + "\" of " + clip->sourcePath() + " outlived its content");
    for (const std::string& sound : mixer().playing())
        if (isContent(sound) && !contains(sound, "ButtonSounds"))
            throw std::runtime_error(sound + " is still playing on the category list");

    // Counted after the same road each time, since the home screen keeps some things for its next showing.
    m_app.openCategory(m_records.front().category.key());
    findWayToList();
    // Live nodes less those in the stage's tree: 500 alive with 470 on the stage leaves 30 off it.
    const Census census{stage().childCount(), Node::liveCount() - countNodes(stage().handle()), Task::activeCount()};
    // The first census stays the baseline, so a slow leak adds up: one more layer each visit
    // passes twice, then throws.
    m_baseline = m_baseline.value_or(census);
    checkGrowth("layers on the stage", census.layers - m_baseline->layers, spareLayers);
    checkGrowth("nodes off the stage", census.nodesOffStage - m_baseline->nodesOffStage, spareNodes);
    checkGrowth("listeners and timers", census.tasks - m_baseline->tasks, spareTasks);
}

} // namespace pipkinvale::monkey
