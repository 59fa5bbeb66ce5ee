#pragma once

#include "tests/support/TestApp.h"
#include "tests/tools/monkey/Toddler.h"

#include <set>

namespace pipkinvale::monkey {

/// Visits all the content in a shuffled order, again and again. In each visit a player gets some way into the game,
/// a toddler takes over, and then the way back to the category list must be open and nothing may be left behind.
class Monkey {
public:
    Monkey(const TestApp::Setup& setup, std::vector<ButtonRecord> records);

    /// Throws at the first finding. The same seed finds the same. With everyEntry it goes on past the time until it
    /// has opened every entry at least once.
    void run(Duration simulatedTime, bool everyEntry = false);

    std::size_t entriesReached() const { return m_reached.size(); }
    Duration elapsed() const { return m_elapsed; }
    /// What it was doing last, for the report of a finding.
    std::string whereabouts() const;
    TestApp& app() { return m_app; }

private:
    struct Census {
        int layers = 0;
        int nodesOffStage = 0;
        int tasks = 0;
    };

    void step(HeadlessHost& host);
    void visit(const ButtonRecord& record);
    void playUntilDistracted(const Action& play, Duration attention);
    void romp(Duration time);
    void findWayToList();
    void checkLeftovers();

    Random m_random;
    TestApp m_app;
    Toddler m_toddler{m_app.child, m_random};
    std::vector<ButtonRecord> m_records;
    std::set<std::string> m_reached;
    std::string m_visiting;
    Duration m_elapsed{0};
    std::optional<Duration> m_distractedAt;
    /// The clips of content that were on the stage during this visit.
    std::vector<std::weak_ptr<Clip>> m_contentClips;
    std::optional<Census> m_baseline;
};

} // namespace pipkinvale::monkey
