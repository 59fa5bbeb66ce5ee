#pragma once

#include "GamesAS/coloring/FishTank.h"
#include "GamesAS/kit/OwnMusic.h"
#include "GamesAS/kit/PhotoSnapshot.h"
#include "GamesAS/kit/Swatches.h"
#include "shell/shared/GameModule.h"

#include <deque>

namespace pipkinvale::coloring {

/// The child colours a fish, carries it to the tank and feeds it there, and then colours another.
class FishAquariumColoring : public GameModule {
public:
    explicit FishAquariumColoring(Stage& stage);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;

    /// The parts of a fish that take a colour.
    static std::vector<ClipPtr> bodyPartsOf(const ClipPtr& fish);

private:
    void layOut();
    void bringCamera();
    void poseForPhoto(Scope& capture);

    /// A go begins: the palette slides in, and `playGame` shows the next fish.
    void strtGame();
    void playGame();
    /// The child is done with colouring.
    void palleteOut();
    void bringTank();

    void offerDrag();
    void fishDown();
    /// The drop. A fish that misses the tank goes back to its place, and to this scale.
    void stageUp(double scale);
    void putIntoTank();

    void offerButtons();
    void pressButton(const char* name, const char* sound);
    void addFeed();
    void addNewFish();

    void hintLaterAt(const char* button, bool hidesAtATap);
    void hideArrow();
    void play(const char* sound);
    ClipPtr part(const char* name) const;

    ClipPtr m_clip;
    /// The fish that are not in the tank; a go takes the first.
    std::deque<ClipPtr> m_mcArray;
    ClipPtr m_fish;
    /// Where the small fish waits to be carried.
    Point m_restingPlace;
    /// The tank's scale while it is parked off the screen.
    double m_tnkScaleX = 1;
    /// From the start of a go to the drop into the tank.
    bool m_isFirstHalf = true;
    /// The arrow gives its hints until the child first asks for another fish.
    bool m_firstRound = true;

    /// What the child can do at the moment.
    Scope m_step{m_game};
    Scope m_hint{m_game};
    OwnMusic m_music;
    OwnMusic m_ambience;
    std::optional<FishTank> m_tank;
    std::optional<SwatchGroup> m_swatches;
    std::optional<PhotoSnapshot> m_photo;
};

} // namespace pipkinvale::coloring
