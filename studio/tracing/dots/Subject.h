#pragma once

#include "studio/kit/clip/Clip.h"

namespace studio::dots {

/// A piece of a subject that can move by itself: a tail, a wing, a wheel.
struct Part {
    Art art;
    Point pivot;
    /// Runs while the subject acts, and begins and ends at rest. Without one the part is rigid.
    Move move;
    /// The contour takes no notice of a string or a streamer.
    bool isTraced = true;
};

/// What streams from a subject while it acts.
enum class Flourish { None, Calls, Notes, Hearts, Puffs, Leaves, Sparkles, Burst };

/// What a subject does when it comes alive. Times run from 0 to 1, and distances are the screen's.
struct Act {
    struct Step {
        double from;
        double to;
        Move move;
    };

    std::vector<Step> steps;
    /// It turns and swells about this fraction of its height, counted from the ground.
    double pivotHeight = 0;
    Flourish flourish = Flourish::None;
    double firstSound = 0.05;
    double secondSound = 0.55;
};

/// Eyes and a mouth for a thing that has none. They sleep until the picture is joined.
struct Face {
    Point centre;
    double width;
};

/// What a dot picture shows. It may be drawn at any size and place; about 1000 across suits the lines of the faces.
struct Subject {
    /// From back to front.
    std::vector<Part> parts;
    Act act;
    /// Where its flourish comes from.
    Point mouth;
    std::vector<Face> faces;
    /// Clockwise, each near the contour, in hundredths of its width and height. Without them, the dots find their own
    /// places.
    std::vector<Point> dots;
    /// Laid under it in the screen's units, about the point where it stands.
    Art track;

    Art whole() const;
    Art traced() const;
    Subject withDots(std::vector<Point> places) const;
};

/// A picture of the set, 1000 across and centred, as a single rigid part. Its pale greys, which would vanish against a
/// pale sky, are painted over.
std::vector<Part> stock(const std::string& name, Color forGreys = Color::rgb(0xB8BDDB));
/// Cuts a region out of the frontmost part, and lets it move behind the rest.
std::vector<Part> hinged(std::vector<Part> parts, const std::vector<Point>& region, Point pivot, Move move);

// The sets, each in the order of the sounds that the game has for it.
std::vector<Subject> animals();
std::vector<Subject> birds();
std::vector<Subject> vehicles();
std::vector<Subject> fruits();
std::vector<Subject> toys();
std::vector<Subject> desserts();
std::vector<Subject> dinos();

} // namespace studio::dots
