#pragma once

#include "tests/support/TestApp.h"

namespace pipkinvale::tour {

/// The names of the columns that `visit` fills, with tabs between them. `core_pct` is the share of one core that the
/// app used for its logic and painting, per second of the app's time, at the display's rate, while the player plays;
/// `waiting_pct` is the same for the ten seconds before its first touch, once the entry has settled.
inline constexpr const char* header = "category\tbutton\tclass\tfinished\terrors\tload_ms\tframe_ms_p50\tframe_ms_p99"
                                      "\tpeak_mib\tcore_pct\twaiting_pct";

struct Outcome {
    bool isClean = false;
    /// Lines of the table, without the last line break.
    std::string row;
};

/// Starts the app, walks to one entry, has its player finish it and goes back, painting and timing every frame on
/// the way. Screenshots go to OUT/CATEGORY/BUTTON-MOMENT.jpg, and faults to the standard error stream.
Outcome visit(const TestApp::Setup& setup, const ButtonRecord& record, const std::string& out);

/// Pictures the menus, the popups and, with the example site, the services in OUT/shell/. Its rows are those of the
/// menus at rest: the home screen, the train and each category screen, under the category "shell".
Outcome visitShell(const TestApp::Setup& setup, const std::vector<std::string>& categories, const std::string& out);

/// Plays all the entries in one run of the app, `laps` times over, and prints its memory after each lap.
bool visitInLaps(const TestApp::Setup& setup, const std::vector<ButtonRecord>& records, int laps);

} // namespace pipkinvale::tour
