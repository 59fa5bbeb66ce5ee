#pragma once

#include "GamesAS/sorting/popping/Lanes.h"
#include "shell/shared/GameModule.h"

#include <functional>

namespace pipkinvale::sorting {

/// The objects that one button sends, by its suffix.
struct ObjectKind {
    std::string suffix;
    /// Of the screen's height; 0 keeps the height that the art gives.
    double height = 0;
    /// A tapped object bursts where it is, instead of moving on while it bursts.
    bool stopsWhenTapped = false;
    /// At the tap, by the frame of the object's face.
    std::function<std::string(int face)> tapSound = [](int) { return std::string(); };
    /// By the label of the face's frame at the tap.
    std::function<std::string(const std::string& label)> voice = [](const std::string&) { return std::string(); };
};

/// How a burst looks: a firework that fades, or a splash in the colour of the object.
enum class Burst { Fading, Splash };

/// Which way the objects cross the screen, and what follows from it.
struct Flow {
    /// Up (-1) or down (+1).
    int direction = -1;
    /// Faces at the end of the face clip that are no variant.
    int spareFaces = 0;
    /// Whether a burst keeps every other object from being tapped until it has ended.
    bool oneBurstAtATime = true;
    Burst burst = Burst::Fading;
    /// The voice comes a moment after the tap, or when the burst ends.
    bool voiceAfterTap = true;
    std::vector<ObjectKind> kinds;
    ObjectKind otherKind;

    const ObjectKind& kindOf(const std::string& suffix) const;
};

/// Balloons, shapes or asteroids rise from the bottom edge.
Flow risingObjects();
/// Jellies, vegetables, fruits or candies fall from the top edge.
Flow fallingObjects();

/// Objects of one kind cross the screen in three lanes, without end, and the child bursts them. A first object waits
/// in the middle under a tapping hand; the stream starts once it has burst.
class PopTheObjects : public GameModule {
public:
    PopTheObjects(Stage& stage, Flow flow);

    void setHome(const ClipPtr& clip, const std::string& suffix) override;
    void removeAllStuff() override;

private:
    struct Popper {
        ClipPtr clip;
        bool takesTaps = false;
        bool isTutorial = false;
        /// Its burst, and what waits for the burst to end.
        std::unique_ptr<Scope> burst;
    };

    void collectPool(const Clip& content);
    void setUp(Popper& popper);
    void handAnimation();
    void popBub(Popper& popper);
    void popComplete(Popper& popper, const std::string& label);
    void startStream();
    void spawnObjects();
    void movingBubble();
    void leaveMovingList(const ClipPtr& clip);
    bool isMoving(const ClipPtr& clip) const;

    const Flow m_flow;
    const ObjectKind* m_kind = nullptr;
    ClipPtr m_hand;
    Popper m_tutorial;
    std::vector<Popper> m_setHolder;
    std::vector<ClipPtr> m_objArrNew;
    LaneDeck m_lanes;
    int m_noOfFrames = 1;
    int m_frameNumber = 1;
    std::size_t m_objectsCounter = 0;
    double m_speed = 0;
};

} // namespace pipkinvale::sorting
