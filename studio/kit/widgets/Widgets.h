#pragma once

#include "studio/kit/clip/Clip.h"

/// Buttons, cards, tools and celebrations. All are centred on the origin unless they say otherwise.
namespace studio::widgets {

enum class Glyph {
    Back,
    Next,
    Previous,
    Up,
    Down,
    Home,
    Settings,
    Close,
    Tick,
    Plus,
    Play,
    Pause,
    Replay,
    SkipForward,
    Music,
    MusicOff,
    Camera,
    Broom,
    Star,
    Lock,
};

inline constexpr double buttonSize = 140;

/// Fits a square of 80.
Art glyph(Glyph glyph, Color color = palette::white);
/// A round button in the colour that this glyph has all over the app.
Art button(Glyph glyph);
Art button(Glyph glyph, Color color);
/// A round button with any face, which should fit a square of 84.
Art roundButton(const Art& face, Color color);
/// A button with a word on it, or none where code writes one.
Art pill(const std::string& text, Color color, double width = 360, double height = 110);

/// A rounded slab with a darker lip. The lip lies within the size, here as in cards and panels.
Art slab(double width, double height, Color color, double cornerRadius = 40);
/// A cream face in a coloured frame, with the subject fitted onto it.
Art card(double width, double height, Color color, const Art& subject = {});
/// A title that hangs on two ropes from the origin, and reaches down to y = 170. It widens to suit the text.
Art sign(const std::string& text, Color color = palette::orange, double leastWidth = 520);
/// The board of a popup. A title sits on a ribbon across its top edge.
Art panel(double width, double height, Color color = palette::purple, const std::string& title = {});
/// Dims the screen behind a popup.
Art veil(const Rect& area);
/// A small tag, 60 high, as wide as its text.
Art badge(const std::string& text, Color color = palette::yellow);
/// The tail ends at `speaker`.
Art speechBubble(double width, double height, Point speaker);
Art thoughtCloud(double width, double height, Point thinker);
/// The soft shadow under something this wide.
Art groundShadow(double width);

// Tools have their tip at the origin, point to the left, and are 360 long.
Art crayon(Color color);
Art pencil(Color color);
Art paintbrush(Color color);
Art paintBlob(Color color); ///< 140 across
Art paintPot(Color color);  ///< 150 high

/// The fingertip is at the origin. Place it `deaf()`, or use one of the clips below.
Art hand();
/// Points to the right; 160 long.
Art arrow(Color color = palette::yellow);
Art sparkle(Color color = palette::yellow); ///< 60 across
Art goldStar(double size = 160);
/// One of two kinds of note, 80 high.
Art musicNote(Color color, int kind = 0);
Art bubble(double radius = 80);
/// The origin is the middle of the balloon, which is 200 high; the string hangs below.
Art balloon(Color color);

// No touch is ever caught by the clips from here on, but for the unpopped bubble and balloon.

Clip stillHand();
/// Taps once in 24 frames, for ever, on the beat of a game that waits for a touch.
Clip tappingHand();
/// Presses at `from`, drags to `to`, lets go and starts again; on the beat of a game that waits, over an even number
/// of frames.
Clip draggingHand(Point from, Point to, int frames = 48);
/// Twinkles for ever within this radius. On a screen of another `rate` it twinkles as fast, and changes only as often.
Clip sparkles(double radius = 160, double rate = framesPerSecond);
/// The same, changing only on the beat: a new glint every beat, as fast as ever.
Clip sparkles(double radius, const Beat& beat);
/// Zs that rise up and to the right from the origin, for ever.
Clip snores();
/// Falls for ever through the area.
Clip confettiRain(const Rect& area, int pieces = 60);

// Bursts show nothing on their first and last frames. They repeat unless the recipe stops them.
Clip confettiBurst(double radius = 420, int frames = 36);
/// Bursts one after another over the whole screen, which it measures; it ends empty on its last frame.
Clip confettiShower();
Clip starBurst(double radius = 220, int frames = 20);
Clip splash(Color color, double radius = 160, int frames = 14);

// These stand whole on frame 1. Played on, they pop, and stop empty on frame 12.
Clip poppingBubble(double radius = 80);
Clip poppingBalloon(Color color);

} // namespace studio::widgets
