#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

enum class CategoryKind { Games, Songs, StoryGames };

/// How a category screen shows the clip that holds its buttons.
struct HolderLayout {
    enum class Fit { Height, Width, Scrolling };

    Fit fit = Fit::Scrolling;
    /// Of the screen's height or width.
    double fraction = 1.012;
    const char* holder = "mc";
};

/// How a button shows the page that the child has saved.
enum class Thumbnail { None, Stretched, KeepsAspect };

/// What differs from one category prefix to the next.
struct CategoryStyle {
    struct Layouts {
        HolderLayout narrow;
        HolderLayout wide;
    };

    const char* prefix = "";
    /// Played on the way into one of its games; empty for none.
    const char* transition = "";
    Layouts layouts{};
    /// Its games are told the suffix of their button key.
    bool passesSuffix = false;
    bool showsBanner = true;
    Thumbnail thumbnail = Thumbnail::None;
    double frameRate = 24;
    /// Lets a game save its page between the tap on the back button and its teardown.
    Duration leavingDelay{0};
};

/// A category key taken apart: a prefix, "_" and a kind, as in "Puzzles_games".
class Category {
public:
    explicit Category(std::string key = {});

    const std::string& key() const { return m_key; }
    std::string prefix() const;
    /// As it stands in the key.
    std::string kindName() const;
    CategoryKind kind() const;
    bool isDrawingLesson() const { return m_key == "LearnToDraw_games"; }

    const CategoryStyle& style() const { return *m_style; }
    const HolderLayout& layoutOn(Size screen) const;
    /// The transition into its content; empty for none.
    std::string transition() const;

private:
    std::string m_key;
    const CategoryStyle* m_style;
};

/// What stands between the first "_" of a key and the next one, or its end: "11" of "o_11".
std::string suffixOf(const std::string& key);

} // namespace pipkinvale
