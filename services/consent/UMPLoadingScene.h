#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Waits for the consent form after the splash. However that goes, it ends by itself in the promotion grid or
/// with "GoToHomeScreen".
class UMPLoadingScene : public Current<UMPLoadingScene> {
public:
    static void addLoadingScene();
    static bool checkForLoadingActive() { return current().m_isUp; }
    /// Shows the form over the scene, which then waits for the answer. Does nothing while the scene is not up.
    static void presentForm();
    /// Closes the scene and leads on. Does nothing while it is not up.
    static void removeLoadingScene();

private:
    bool m_isUp = false;
    Scope m_scene;
    Scope m_wait{m_scene};
};

} // namespace pipkinvale
