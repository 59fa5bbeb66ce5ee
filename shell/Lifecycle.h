#pragma once

#include "shell/MenuFlow.h"
#include "shell/content/ContentFlow.h"

namespace pipkinvale {

/// Answers the device: the back key, and the app's going to the background and coming back.
class Lifecycle {
public:
    Lifecycle(ShellCore& core, MenuFlow& menus, ContentFlow& content);

    /// Whether a transition, an interstitial slot or a way back is under way. The back key does nothing meanwhile.
    bool isBetweenScreens() const;
    /// Content that was closed while it asked for the photo permission never says that it is done.
    void forgetPhotoDialog() { m_CameraPopUpBool = false; }

private:
    /// The back key, which is the only one that we hear.
    void handleKeys();
    void goUp();
    void handleActivate();
    void handleDeactivate();

    ShellCore& m_core;
    MenuFlow& m_menus;
    ContentFlow& m_content;
    /// The photo permission dialog is open.
    bool m_CameraPopUpBool = false;
    Scope m_scope;
};

} // namespace pipkinvale
