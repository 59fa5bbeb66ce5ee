#pragma once

#include "tests/support/TestApp.h"

// Walks past every screen of the shell, which the child admires under its name. Each throws Stuck.

namespace pipkinvale::tour {

/// The splash, the home screen, the train and the screens of those categories. Once each of the last three has
/// settled, `rest` is called with its name ("home", "train" or the category's) to watch it while nothing is touched.
void walkMenus(TestApp& app, const std::vector<std::string>& categories,
               const std::function<void(const std::string& screen)>& rest);
/// The settings, the rating popup, a promotion video and the parental gate.
void walkPopups(TestApp& app);
/// For an app that has just started with the example site: consent, promotions, adverts and the box layout.
void walkServices(TestApp& app);

} // namespace pipkinvale::tour
