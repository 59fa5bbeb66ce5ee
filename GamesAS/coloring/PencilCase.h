#pragma once

#include "GamesAS/kit/StrokeTool.h"
#include "GamesAS/kit/Swatches.h"

namespace pipkinvale::coloring {

/// The "area" of every child of a page whose name contains "part".
std::vector<ClipPtr> makeColorAreaArray(const ClipPtr& page);

/// Shows the node through a circle that opens from its centre in half a second.
void openIris(Scope& scope, const NodePtr& node);

/// The pencils and the eraser of a game that is coloured free-hand. Exactly one of them is in the child's hand.
class PencilCase {
public:
    struct Setup {
        /// Holds "eraser" and "eraserPointer", and lies at the screen's origin.
        ClipPtr clip;
        /// At least four, each named after its colour.
        std::vector<ClipPtr> pencils;
        /// Where a pencil rests, and where it slides to when it is chosen.
        double restX = 0;
        double chosenX = 0;
        double pencilWidth = 30;
        /// Loops while a finger erases.
        std::string rubbingSound;
        /// A surface on which only the eraser leaves a mark. May be null.
        ClipPtr pencilProof;

        // Each may be empty.
        /// The child has taken a pencil or the eraser.
        Action onPick;
        std::function<void(const ClipPtr& surface, Point finger)> onBegin;
        std::function<void(Point finger)> onMove;
        std::function<void(const ClipPtr& surface, const Stroke& stroke)> onEnd;
    };

    /// Sizes the eraser and its pointer, and starts with one of the first four pencils.
    PencilCase(Scope& owner, Setup setup);

    StrokeTool& tool() { return m_tool; }
    bool isErasing() const { return !m_pencils.chosen(); }
    /// The pencil in the hand, or the one that was there before the eraser.
    const ClipPtr& pencil() const { return m_pencil; }
    /// Goes back to a pencil, one of the first four by chance.
    void takeAnyPencil();

private:
    void showPencil(const ClipPtr& pencil, bool chosen);
    void picked();
    Pen penFor(const ClipPtr& surface) const;
    void beginStroke(const ClipPtr& surface, Point finger);
    void followFinger(Point finger);
    void endStroke(const ClipPtr& surface, const Stroke& stroke);

    Setup m_setup;
    ClipPtr m_eraser;
    ClipPtr m_eraserPointer;
    ClipPtr m_pencil;
    Scope m_case;
    Scope m_rubbing{m_case};
    SwatchGroup m_pencils;
    StrokeTool m_tool;
};

} // namespace pipkinvale::coloring
