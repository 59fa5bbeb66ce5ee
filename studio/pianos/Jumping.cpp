/*
 * Assembles a piano from a JumpingLook: background, dancing figures, keyboard and a hint hand,
 * stacked in that order so that figures rise from behind the keys. Figures and hand start hidden,
 * and the names given to the parts carry the key and figure numbers by which they can be told
 * apart. Keys come from KeyRow and dances from perform.
 */
#include "studio/pianos/Jumping.h"

#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/kit/widgets/Widgets.h"
#include "studio/pianos/Keys.h"

namespace studio::pianos {
namespace {

constexpr double keyboardHeight = 372;
constexpr double lidHeight = 58;
/// The game stretches a 4:3 keyboard sideways. Drawn for 16:9 and squeezed, it is never far from its true shape.
constexpr double squeeze = 0.75;
constexpr int danceFrames = 48;

Clip keyboard(const JumpingLook& look)
{
    const Rect whole = Rect::around({}, keyboardWidth, keyboardHeight);
    const KeyRow row{int(look.keys.size()), keyboardHeight - lidHeight - 10};
    const double keysTop = whole.y + lidHeight - 14;

    Clip piano;
    piano.add(fill(box({whole.x, whole.y + 20, whole.width, whole.height - 20}), shade(look.casing, 0.5)))
        .scaled(squeeze, 1);
    // Scaling squeezes a key's drawing but not its position, so x is squeezed separately. With
    // nine keys the first middle moves from about -823 to -617. Part names count from 1, the
    // look's colours and emblems from 0.
    for (int index = 0; index < row.count; ++index)
        piano.add("key" + std::to_string(index + 1), row.key(look.keys[std::size_t(index)], look.emblem(index)))
            .at(row.x(index) * squeeze, keysTop + row.height / 2)
            .scaled(squeeze, 1)
            .stopped();
    const Art lid = widgets::slab(keyboardWidth, lidHeight + 10, look.casing, 24).at(0, whole.y + lidHeight / 2 + 5);
    // The lid is laid over the upper ends of keys and sharps, hiding where they begin. All of it
    // is deaf, so a touch on a sharp reaches the key beneath.
    piano.add(row.sharps().at(0, whole.y + lidHeight) + lid + look.trim.at(0, whole.y)).scaled(squeeze, 1).deaf();
    return piano;
}

Clip jumper(const Character& character, int steps, const JumpingLook& look)
{
    Clip clip = perform(character, danceFrames, dance(steps));
    const Art measure = touchArea(box(Rect::around({}, look.figureBox, 370)));
    (look.namesFigureBox ? clip.add("alphaMC", measure) : clip.add(measure)).deaf();
    // Waving limbs would slip from under a finger, so the figure is held by a shape that keeps still.
    clip.add(touchArea(box(Rect::around({}, 250, 340), 80)));
    // The note is fully opaque from t = 1/6 to 5/6 and invisible at both ends, which hides its
    // drop from -46 back to 0 when the loop restarts.
    const Move rise = [](double t) { return Pose{.y = -46 * t, .alpha = std::min(1.0, 2 * std::sin(pi * t))}; };
    for (int side : {-1, 1})
        clip.add(widgets::musicNote(side < 0 ? palette::purple : palette::red, side > 0).scaled(0.5))
            .at(side * 108, -120)
            .loop(moves::recurring(rise, 2, side < 0 ? 0 : 0.5))
            .deaf();
    return clip;
}

/// It points at the belly, and leaves the face free.
Clip hintHand()
{
    Clip hand;
    hand.add(touchArea(box({-80, -10, 270, 290}))).deaf();
    hand.add(widgets::tappingHand()).at(10, 60);
    return hand;
}

} // namespace

Clip jumpingPiano(const JumpingLook& look)
{
    Clip root;
    root.add("bg", screenClip(look.place)).at(960, 540);
    for (int firstKey : {1, 2})
        for (int number = 1; const Character& character : firstKey == 1 ? look.ofOddKeys : look.ofEvenKeys) {
            // One figure is built per list entry and placed once for each key of that parity: with
            // nine keys, five times for the odd list and four for the even. Entry 2 over key 3 is
            // named "anim3_2_" plus the character's name.
            const Piece figure = jumper(character, number + firstKey, look);
            for (int key = firstKey; key <= int(look.keys.size()); key += 2)
                root.add("anim" + std::to_string(key) + "_" + std::to_string(number) + "_" + character.name, figure)
                    .hidden()
                    .stopped();
            ++number;
        }
    root.add("piano", keyboard(look)).at(960, 900);
    root.add("hand_exp", hintHand()).hidden().deaf();
    return root;
}

} // namespace studio::pianos
