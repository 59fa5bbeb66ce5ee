#pragma once

#include "platform/geometry/Color.h"
#include "platform/geometry/Path.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a clip file holds: immutable descriptions, shared by all the display objects made from them.

namespace platform {

struct Gradient {
    /// A radial gradient has its centre at `from` and reaches as far as `to`.
    enum class Kind : std::uint8_t { Linear, Radial };
    struct Stop {
        float offset = 0;
        Color color;

        bool operator==(const Stop&) const = default;
    };

    Kind kind = Kind::Linear;
    Point from;
    Point to;
    std::vector<Stop> stops;

    bool operator==(const Gradient&) const = default;
};

using Paint = std::variant<Color, Gradient>;

/// A line with round caps and joints.
struct Stroke {
    Color color;
    double width = 1;

    bool operator==(const Stroke&) const = default;
};

/// One path, filled and then stroked.
struct Figure {
    Path path;
    std::optional<Paint> fill;
    std::optional<Stroke> stroke;

    Rect bounds() const;
    /// Whatever its alpha.
    bool covers(Point point) const;

    bool operator==(const Figure&) const = default;
};

/// Vector art: figures from back to front.
class ShapeData {
public:
    ShapeData() = default;
    explicit ShapeData(std::vector<Figure> figures);

    const std::vector<Figure>& figures() const { return m_figures; }
    const Rect& boundsOf(std::size_t figure) const { return m_figureBounds[figure]; }
    const Rect& bounds() const { return m_bounds; }
    bool covers(Point point) const;
    /// All of it has alpha 0, as a mere touch area has.
    bool isClear() const { return m_isClear; }

private:
    std::vector<Figure> m_figures;
    std::vector<Rect> m_figureBounds;
    Rect m_bounds;
    bool m_isClear = true;
};

/// A JPEG or PNG picture, shown one pixel to the unit with its top-left corner at the origin.
struct ImageData {
    std::string encoded;
};

enum class Align : std::uint8_t { Left, Centre, Right };

struct TextStyle {
    /// The name under which a clip file exports the font. Empty: the first font that has the letters.
    std::string font;
    double size = 40;
    Color color;
    Align align = Align::Centre;
    bool wraps = false;

    bool operator==(const TextStyle&) const = default;
};

/// A box that code writes text into.
struct TextData {
    Rect box;
    std::string text;
    TextStyle style;
};

/// How a timeline shows a child from `frame` until its next key.
struct Key {
    int frame = 1;
    Matrix matrix;
    float alpha = 1;
    Tint tint;

    bool operator==(const Key&) const = default;
};

struct Symbol;
using SymbolPtr = std::shared_ptr<const Symbol>;

/// One child of a timeline, present on the frames `first` to `last`.
struct Track {
    SymbolPtr symbol;
    std::string name;
    int first = 1;
    int last = 1;
    /// In frame order; the first also holds before its frame. No keys: untransformed.
    std::vector<Key> keys;
    bool hidden = false;
    bool ignoresPointer = false;
    bool answersForChildren = false;
    /// How a child that is a timeline starts.
    bool stopped = false;
    int startFrame = 1;
    /// The index of the track whose child masks this one.
    std::optional<int> mask;
};

struct Label {
    int frame = 1;
    std::string text;

    bool operator==(const Label&) const = default;
};

struct TimelineData {
    int frameCount = 1;
    /// From back to front.
    std::vector<Track> tracks;
    /// In frame order.
    std::vector<Label> labels;
    /// The frames on which the playhead stops when it arrives.
    std::vector<int> stops;
    /// Confines the children, those that code adds too: nothing outside is drawn, hit or measured.
    std::optional<Path> window;
    /// Each pose holds for this many frames from the first. A clip that begins to play between two of the stage's
    /// beats begins as far into a beat, so that it changes pose on the same frames as everything else.
    int beat = 1;
};

struct Symbol {
    std::variant<ShapeData, ImageData, TextData, TimelineData> data;
};

/// A whole clip file. The root and the exported symbols are timelines.
struct ClipDocument {
    SymbolPtr root;
    std::map<std::string, SymbolPtr> exports;
    /// Font files by exported name.
    std::map<std::string, std::string> fonts;
};

} // namespace platform
