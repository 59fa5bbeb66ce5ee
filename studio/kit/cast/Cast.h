#pragma once

#include "studio/kit/cast/Hats.h"
#include "studio/kit/clip/Clip.h"

/// The family of monsters. Each stands on its origin, between its feet, and faces the child.
/// Left and right are those of the screen.
///
///     clip.add("picker", cast::act(cast::Plum, cast::Act::Wave, {.hat = cast::strawHat()})).at(1450, 900);
namespace studio::cast {

enum Member {
    Plum,   ///< purple and egg-shaped, with yellow horns
    Mango,  ///< orange and tall, with one eye
    Minty,  ///< teal and round, with three eyes
    Berry,  ///< blue and square, with antennae
    Sunny,  ///< a yellow drop with a sprout
    Rosie,  ///< pink, with long ears
    Cherry, ///< red and wide, with curled horns
    Pickle, ///< green, with eyes on stalks
    Frosty, ///< pale blue and fluffy
    Cocoa,  ///< brown, with round ears and tusks
    Pixie,  ///< a magenta heart with wings and one eye
    Spike,  ///< lime, with a crest and a tail
};

inline constexpr int memberCount = 12;
/// The members, round and round.
constexpr Member nth(int index)
{
    return Member(index % memberCount);
}

/// From the soles to the tips of the horns. With hanging arms a monster is about 380 wide.
inline constexpr double height = 400;

enum class Eyes { Open, Wide, Closed, Happy, Sad, None };
/// `Open` is ready for food; `Ah`, `Oh` and `Grin` talk and sing; `Full` chews; `Lick` is hungry.
enum class Mouth { Smile, Grin, Open, Ah, Oh, Full, Lick, Frown, None };

/// One moment of acting.
struct Stance {
    /// Degrees: 0 hangs down, 90 is straight out, 160 is up, and below 0 is across the belly.
    double leftArm = 25;
    double rightArm = 25;
    bool armsInFront = false;
    Mouth mouth = Mouth::Smile;
    /// Stretches the mouth downwards.
    double jaw = 1;
    Eyes eyes = Eyes::Open;
    /// Where the pupils look, -1 to 1 each way.
    Point gaze;
    /// Slides the face to one side, -1 to 1.
    double turn = 0;
    /// Degrees clockwise.
    double lean = 0;
    /// 0.1 is a tenth lower and wider; below 0 stretches.
    double squash = 0;
    /// The whole monster's way to the right, and above the ground.
    double step = 0;
    double hop = 0;
    /// How high each foot is lifted.
    double leftFoot = 0;
    double rightFoot = 0;
};

inline constexpr Stance cheering{.leftArm = 140, .rightArm = 140, .mouth = Mouth::Grin};

/// A stance for each moment from t = 0 to t = 1.
using Acting = std::function<Stance(double t)>;

/// Art that moves with the rig, each piece drawn about the point where it is worn.
struct Costume {
    /// Stands on the top of the head. About 170 wide fits everybody.
    Art hat;
    /// About the middle of the eyes.
    Art glasses;
    /// About the middle of the belly.
    Art body;
    /// Behind the monster, about the middle of the belly: a cape, a rucksack.
    Art back;
    /// Held at their origin, and kept upright.
    Art leftHand;
    Art rightHand;
    /// The soft shadow on the ground.
    bool shadow = true;
};

enum class Act {
    // These loop.
    Idle,
    Hungry,
    Wave,
    Cheer,
    Clap,
    Sleep,
    Walk, ///< on the spot, towards the right
    Talk,
    Sing,
    PointLeft,
    PointRight,
    Carry, ///< walks with both hands up
    Drive, ///< both hands before the belly, jolted by the road
    Sway,
    Jump,
    Twist,
    Stomp,
    Disco,
    Flap,
    // These are made to be played once.
    PopUp,   ///< from `hidingDepth` below its place
    Retreat, ///< and back down
    OpenMouth,
    Chew,
    Surprised,
};

/// How far down a monster waits before it pops up. Something in front of it has to hide it.
inline constexpr double hidingDepth = 480;

/// Every act repeats unless the recipe stops it. No child has a name, and there are no labels.
Clip act(Member member, Act act, const Costume& costume = {});
/// Six dances of 48 frames, round and round.
Clip dance(Member member, int which = 0, const Costume& costume = {});

/// An act's own length and acting, for a recipe that varies it or strings several together.
int framesOf(Act act);
Acting actingOf(Act act);
/// Between two stances; the eyes and the mouth change halfway.
Stance blend(const Stance& from, const Stance& to, double amount);

/// Frame 1 shows t = 0 and the frame after the last would show t = 1, so a cycle loops without a hitch.
Clip perform(Member member, int frames, const Acting& acting, const Costume& costume = {});
/// The same on a timeline of `frames` that shows only `poses` different poses, each held for its share of the frames.
Clip perform(Member member, int frames, int poses, const Acting& acting, const Costume& costume = {});
/// An act on a timeline of `rate` frames a second, as long as it is at the rate that acts are timed for. Its poses
/// still change 24 times a second, each held for two or three frames at 60: a cartoon reads the same, and a monster is
/// painted again only when its pose changes.
Clip actAt(double rate, Member member, Act act, const Costume& costume = {});
/// The same on a beat: its poses change on every beat and on no other frame, and it lasts a whole number of beats.
Clip actAt(const Beat& beat, Member member, Act act, const Costume& costume = {});

/// One member's share of a loop in which a family takes turns to act. Between turns a member stands at ease, blinking
/// and glancing about: the family looks busy, and only those whose turn it is are painted again.
struct Turn {
    /// The `index`th of `of` equal shares.
    int index = 0;
    int of = 1;
    /// The whole loop, in frames at the rate that acts are timed for.
    int loop = 144;
};

/// Plays as many whole cycles of the act as fit the turn, easing into them and out again, and stands at ease for the
/// rest of the loop. Its t runs over the whole loop.
Acting inTurn(Act act, const Turn& turn);
/// The same for acting of one's own, whose cycle takes `cycle` frames, standing at ease in `rest` between turns.
Acting inTurn(Acting acting, int cycle, const Turn& turn, const Stance& rest = {});
/// The loop on a timeline of `rate` frames a second, its poses changing 24 times a second.
Clip actInTurn(double rate, Member member, Act act, const Turn& turn, const Costume& costume = {});
/// The same on a beat, its poses changing on every beat and on no other frame. Throws unless the loop lasts a whole
/// number of beats, which keeps it in step with whatever shares the loop.
Clip actInTurn(const Beat& beat, Member member, Act act, const Turn& turn, const Costume& costume = {});

/// A still, without the shadow on the ground.
Art portrait(Member member, const Stance& stance = {}, const Costume& costume = {});

/// Where things are on a monster in a stance.
struct Anatomy {
    Color color;
    /// One to three, from left to right.
    std::vector<Point> eyes;
    double eyeRadius = 0;
    /// The middle of the open mouth.
    Point mouth;
    Point headTop;
    Point belly;
    Point leftHand;
    Point rightHand;
    /// Without arms, horns or ears.
    Rect body;
};

Anatomy anatomy(Member member, const Stance& stance = {});

// Loose parts, to lay over a monster that has `Eyes::None` or `Mouth::None`.

/// The whites of all its eyes, in their places.
Art eyeWhites(Member member);
/// One pupil about the origin. It can stray 0.35 of the eye's radius from the eye's centre.
Art pupil(Member member);
/// About the origin, which belongs at `Anatomy::mouth`.
Art mouthOf(Member member, Mouth mouth = Mouth::Open);

} // namespace studio::cast
