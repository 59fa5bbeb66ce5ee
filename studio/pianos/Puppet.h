#pragma once

#include "studio/kit/clip/Clip.h"

/// The jointed figures of the pianos. A figure's origin is its middle; it is about 260 wide and 330 high.
namespace studio::pianos {

/// How far below the origin the soles are.
inline constexpr double soles = 162;

/// The parts of a figure, each drawn about its joint. Limbs hang down, and are those on the right of the screen.
struct Character {
    /// One word.
    std::string name;
    /// About its middle, some 180 across, without eyes or mouth.
    Art head;
    /// What lies over the mouth: a nose, a trunk, a moustache.
    Art nose;
    Art body;
    Art arm;
    Art leg;
    /// Behind the body.
    Art tail;
    Point rightEye{34, -10};
    Point mouth{0, 38};
};

enum class Face { Smile, Blink, Sing, Laugh };

/// One moment of acting. Angles are degrees; those of the limbs run outwards from hanging down.
struct Posture {
    double lean = 0;
    double hop = 0;
    double headTilt = 0;
    double headDip = 0;
    double leftArm = 30;
    double rightArm = 30;
    double leftLeg = 0;
    double rightLeg = 0;
    double wag = 0;
    Face face = Face::Smile;
};

/// A posture for each moment from t = 0 to t = 1.
using Acting = std::function<Posture(double t)>;

/// Three dances with singing, round and round. Each loops.
Acting dance(int which);
/// Nods along and blinks; it loops.
Posture listening(double t);
/// Leaps up with one note.
Posture singingOut(double t);

/// The frame after the last would show t = 1. No touch is caught by it.
Clip perform(const Character& character, int frames, const Acting& acting);
/// The same in only `poses` different poses, each held for its share of the frames: a figure at ease moves as it
/// would, and is painted again only when its pose changes.
Clip perform(const Character& character, int frames, int poses, const Acting& acting);
Art portrait(const Character& character, Face face = Face::Sing);
Art headOf(const Character& character, Face face = Face::Smile);

// Parts that most figures share.
Art roundHead(Color color);
Art roundBody(Color color, Color belly);
Art armOf(Color sleeve, Color hand);
Art legOf(Color trousers, Color foot);

} // namespace studio::pianos
