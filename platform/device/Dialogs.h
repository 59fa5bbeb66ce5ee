#pragma once

#include "platform/core/Current.h"
#include "platform/core/Scope.h"
#include "platform/core/TaskList.h"

namespace platform {

struct Dialog {
    /// What a dialog answers when the back key closes it.
    static constexpr int dismissed = -1;

    std::string title;
    std::string message;
    /// From left to right; the first stands out.
    std::vector<std::string> buttons{"OK"};
};

/// The device's own dialogs, drawn over the stage. While one is open, nothing under it can be touched.
class Dialogs : public Current<Dialogs> {
public:
    /// Reports the index of the button that was tapped. Closing the scope takes the dialog away without an answer.
    Handle show(Scope& scope, Dialog dialog, std::function<void(int button)> answered = {});

    // For tests

    /// The topmost open dialog, or null.
    const Dialog* showing() const;
    /// That dialog's button with this label, or null.
    ClipPtr button(std::string_view label) const;

private:
    class Open;

    TaskList<Open> m_open;
};

inline Dialogs& dialogs()
{
    return Dialogs::current();
}

} // namespace platform
