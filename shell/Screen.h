#pragma once

namespace pipkinvale {

/// Where the child is. During a transition it is the screen underneath.
enum class Screen {
    /// The splash, then the wait for the consent form.
    Splash,
    /// The promotion grid.
    GridMoreApps,
    HomeScreen,
    /// The category list: the train or the box panel.
    SelectionScreen,
    /// A category screen.
    SubSelectionScreen,
    /// A game or the drawing lesson.
    Games,
    StoryGames,
    Songs,
};

} // namespace pipkinvale
