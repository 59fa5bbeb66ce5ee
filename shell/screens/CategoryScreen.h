#pragma once

#include "platform/input/Scroller.h"
#include "shell/ShellCore.h"

namespace pipkinvale {

/// The content buttons of the open category, under its title. A visit ends with one choice: a button, or back.
class CategoryScreen {
public:
    struct Handlers {
        /// A button was tapped, and has finished its press animation.
        std::function<void(const ButtonRecord&)> chosen;
        Action backTapped;
    };
    enum class Entry {
        /// The title and the buttons slide in.
        FromList,
        /// Everything is at once where the child left it.
        FromContent,
    };

    CategoryScreen(ShellCore& core, Handlers handlers) : m_core(core), m_handlers(std::move(handlers)) {}

    /// False when its clip cannot be loaded.
    bool show(Entry entry);
    /// No button answers any more, and one that is being pressed opens nothing.
    void RemoveSubSelectionScreenListeners() { m_listeners.close(); }
    /// With its back button.
    void remove();

private:
    void addTitle(const ClipPtr& title, Entry entry);
    ClipPtr addHolder(Entry entry);
    void AddScrollOnMovieclip(const ClipPtr& holder, Entry entry);
    void AddSubSelectionScreenListeners(const ClipPtr& holder);
    void offer(const ClipPtr& button, const ButtonRecord& record);
    /// A button was tapped, be it of a game or of a song.
    void OpenAndLoadGame(const ClipPtr& button, const ButtonRecord& record);
    void addThumbnail(const ClipPtr& button);

    ShellCore& m_core;
    Handlers m_handlers;
    ClipPtr m_screen;
    std::unique_ptr<Scroller> m_scroller;
    /// Where the buttons stood when the screen was last removed.
    double m_SubSelection_ScrollPoint = 0;
    Scope m_scope;
    Scope m_listeners{m_scope};
};

/// What the choice of a category or of its content sounds like.
inline constexpr const char* levelSelectSound = "SWFandMusic/ButtonSounds/GVduvizevud_level select.mp3";

} // namespace pipkinvale
