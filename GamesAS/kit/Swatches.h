#pragma once

#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// The colour that a name spells as "xRRGGBB" or "0xRRGGBB". Nothing for any other text.
std::optional<Color> colorOfName(std::string_view name);
/// "xRRGGBB".
std::string nameOfColor(Color color);

/// The children whose names spell a colour, from back to front.
std::vector<ClipPtr> swatchesOf(const ClipPtr& holder);

/// Swatches, pencils or crayons, of which one at most is chosen.
class SwatchGroup {
public:
    using Look = std::function<void(const ClipPtr& swatch, bool chosen)>;

    struct Setup {
        std::vector<ClipPtr> swatches;
        /// The child has chosen this one, and it shows so already. May be empty.
        std::function<void(const ClipPtr& swatch)> onPick;
        Touch pickedBy = Touch::Tap;
        /// Whether a touch on the chosen one counts as a pick.
        bool picksAgain = true;
        /// By default frame 1 is plain and frame 2 chosen.
        Look look;
    };

    /// None is chosen at first. The group must last as long as the scope is open.
    SwatchGroup(Scope& scope, Setup setup);
    SwatchGroup(const SwatchGroup&) = delete;
    SwatchGroup& operator=(const SwatchGroup&) = delete;

    // These do not count as picks.
    /// Null chooses none.
    void choose(const ClipPtr& swatch);
    /// False, and nothing changes, when no swatch has that name.
    bool chooseNamed(std::string_view name);

    const std::vector<ClipPtr>& swatches() const { return m_setup.swatches; }
    /// Null while none is chosen.
    const ClipPtr& chosen() const { return m_chosen; }
    /// What the chosen one's name spells; white when there is none, or it spells none, as an eraser's does.
    Color color() const;

private:
    void selectColor(const ClipPtr& swatch);

    Setup m_setup;
    ClipPtr m_chosen;
};

} // namespace pipkinvale
