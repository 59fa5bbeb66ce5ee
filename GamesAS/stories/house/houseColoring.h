#pragma once

#include "GamesAS/stories/StoryMiniGame.h"

namespace pipkinvale::stories {

/// The child rubs colour onto the plain house, in large round patches, until it is all coloured.
class houseColoring : public StoryMiniGame {
public:
    /// Whether the rubbing so far covers the coloured house, counting each patch whole, however much of it overlaps
    /// the others. The measure grows a little with the screen's width against its height.
    static bool isRubbedEnough(double rubbed, Size house, Size screen);

private:
    void loadGame(const ClipPtr& story) override;
    void layOutHouses();
    void listenForRubbing();
    void rub(Point finger);
    void finishColouring();

    ClipPtr m_plain;
    ClipPtr m_coloured;
    StrokeLayerPtr m_patches;
    /// The finger is down on the house; but while it is off it, it paints nothing.
    bool doDraw = false;
    bool resumedrawing = false;
    double sum = 0;
    Scope m_rubbing{m_step};
};

} // namespace pipkinvale::stories
