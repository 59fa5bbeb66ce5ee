/*
 * Builds the splash as one timeline of 120 frames, on which the pieces over the backdrop come in
 * one after another and overlap in time. What is added later lies in front.
 */
#include "studio/shell/Splash.h"

#include "studio/kit/clip/Screen.h"
#include "studio/kit/scenery/Scenery.h"
#include "studio/shell/Logo.h"

namespace studio::shell {

Clip splashScreen()
{
    constexpr Point landing{0, -70};
    Clip splash = screenClip(scenery::backdrop(palette::yellow, scenery::Pattern::Rays), 120);
    splash.add(fill(circle({}, 210), palette::white.withAlpha(0.7))).at(0, -205).move(10, 34, moves::popIn());
    splash.add(sprout()).at(landing + Point{0, -196}).from(32).move(32, 52, moves::popIn());
    // Keys are offsets from `landing`: it starts 520 above, touches down at frame 18, is flattest
    // at 23 and rests by 34.
    splash.add(pip())
        .at(landing)
        .key(1, {.y = -520, .scaleX = 0.9, .scaleY = 1.1})
        .key(18, {.scaleX = 0.9, .scaleY = 1.1}, Ease::QuadIn)
        .key(23, {.scaleX = 1.25, .scaleY = 0.7}, Ease::QuadOut)
        .key(34, {}, Ease::BackOut);
    for (int start = 26; const LogoLetter& letter : logoLetters()) {
        splash.add(letter.art).at(letter.spot + Point{0, 240}).from(start).move(start, start + 20, moves::popIn());
        start += 4;
    }
    // The stars start at frames 56, 62, 68 and 74, so the last has settled by 92. `start` has to
    // be worked out before `i++` moves on.
    for (int i = 0; Point spot : {Point{-330, -300}, {300, -340}, {420, -140}, {-450, -110}}) {
        const int start = 56 + 6 * i;
        splash.add(fill(star({}, 42, 22, 5, 6), palette::nth(4 + i++)))
            .at(spot)
            .from(start)
            .move(start, start + 18, moves::popIn());
    }
    return Clip::holding("splash", splash);
}

} // namespace studio::shell
