#pragma once

#include "studio/kit/Kit.h"

// How a drawing lesson is written down: steps, each made of a few marks on a square sheet.

namespace studio::lesson {

/// The child's lines are 15 wide on it.
inline constexpr Rect sheet{0, 0, 600, 600};
/// Where a thing that stands touches the ground.
inline constexpr Point foot{300, 570};

struct Mark {
    /// What the child traces.
    Path line;
    /// Hides the lines behind it.
    Path solid;
    /// Appears under the child's lines when the drawing is finished.
    Art colour;
    /// Appears above them, and blinks.
    Art eyes;
};

/// From back to front.
using Marks = std::vector<Mark>;
Marks operator+(Marks behind, const Marks& inFront);

Marks shape(const Path& outline, Color color);
Marks line(const Path& path, Color color = palette::ink, double width = 9);
/// A sausage along the path.
Marks limb(const Path& path, double width, Color color);
/// A finishing touch that the child does not trace.
Marks paint(const Art& art);
Marks eye(Point centre, double radius = 26);
/// An eye that the child does not trace.
Marks gaze(Point centre, double radius);
/// A smile with rosy cheeks; its corners are level with `middle`.
Marks smile(Point middle, double width = 90);
/// The marks and their mirror image across the middle of the sheet.
Marks both(const Marks& marks);

/// An ellipse, turned clockwise.
Path oval(Point centre, double radiusX, double radiusY, double degrees);
Path leaf(Point stalk, Point tip, double width);
/// A leaf with its vein.
Marks greenLeaf(Point stalk, Point tip, double width);
/// A gleam on something round.
Marks shine(Point centre, double length, double degrees);

/// A movement about a point of the sheet, over the whole finale. It must start from rest.
struct Joint {
    Point pivot;
    Move move = [](double) { return Pose{}; };
};

enum class Layer { InFront, Behind };

struct Step {
    /// What the teacher says.
    std::string prompt;
    Marks marks;
    /// Of all the steps before it.
    Layer layer = Layer::InFront;
    Joint joint;
};

struct Drawing {
    /// The button's key.
    std::string name;
    /// Completes "Let's draw ..." and "You drew ...".
    std::string subject;
    /// Where it comes to life.
    Clip (*place)(int variant);
    int placeVariant = 0;
    bool castsShadow = true;
    /// Moves all of it.
    Joint dance;
    /// What it says then.
    std::string greeting;
    /// A frame label that cues one of the common sounds.
    std::string noise;
    std::vector<Step> steps;
};

std::vector<Drawing> animals();
std::vector<Drawing> plants();
std::vector<Drawing> things();

} // namespace studio::lesson
