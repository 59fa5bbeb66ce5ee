/*
 * Composes the pictures that introduce a feeding game, and cuts places to the window a game shows.
 * The covers are still art, while startScreen layers a moving scene. It raises its place and sets
 * it on the beat itself, so callers pass the place plain and may wrap the result in viewOf.
 */
#include "studio/feeding/Fronts.h"

#include "studio/kit/Kit.h"

namespace studio::feeding {

Art feedingCover(const Eater& eater, const Food& food)
{
    // The gaze points down and to the left, where the food is placed.
    const cast::Stance eager{.leftArm = 120, .rightArm = 60, .mouth = cast::Mouth::Open, .gaze = {-0.7, 0.6}};
    return cast::portrait(eater.member, eager, eater.costume).at(80, 0) +
           rimmed(food.art.fitted(280, 280), 8, palette::cream).standing().rotated(-8).at(-120, 40);
}

Art puzzleCover(const Eater& eater, const Food& food)
{
    const cast::Stance curious{.leftArm = 130, .mouth = cast::Mouth::Lick, .gaze = {-0.8, 0}};
    const std::vector<PuzzlePiece> pieces = puzzlePieces(food.art.fitted(340, 340).centred(), 4, Cut::Jigsaw);
    Art art;
    for (const PuzzlePiece& piece : pieces)
        art += piece.art + stroke(piece.outline, palette::cream, 7);
    return art.standing() + cast::portrait(eater.member, curious, eater.costume).scaled(0.5).at(170, 30);
}

Clip startScreen(const Clip& place, const Art& tableTop, const Eater& eater, const std::vector<Food>& foods)
{
    constexpr double middle = 1280, edge = 640;
    constexpr Point play{middle, 330};
    // All that moves here, the place's own drift too, keeps the beat of the hand that shows the way, so that a game
    // waiting for its first touch paints only on the beat.
    constexpr Beat beat = gameBeat;
    Clip clip(48);
    clip.add(raised(keepingBeat(place)));
    clip.add(cast::actAt(beat, eater.member, cast::Act::Wave, eater.costume)).at(middle + 385, edge + 40).scaled(1.15);
    // The top is drawn again lower down to lengthen the table. Its band from 300 to 420 first
    // appears at 940 to 1060, and the copy starts at 1058, so the two overlap by 2 and leave no
    // gap.
    clip.add(tableTop.at(0, edge) + tableTop.clippedTo(box({0, 300, 2600, 120})).at(0, edge + 118));
    for (std::size_t i = 0; i < foods.size(); ++i) {
        // The row is centred whatever its length: five foods stand at x = 810, 1045, 1280, 1515
        // and 1750.
        const Point spot{middle + (double(i) - (foods.size() - 1) / 2.0) * 235, 790};
        clip.add(widgets::groundShadow(170)).at(spot);
        clip.add(foods[i].art.fitted(195, 195).standing()).at(spot).loop(moves::bounce(26, 1, i * 0.2));
    }
    clip.add(widgets::sparkles(230, beat)).at(play);
    clip.add(widgets::button(widgets::Glyph::Play).scaled(2.1)).at(play).loop(moves::pulse(0.05, 2));
    clip.add(widgets::tappingHand()).at(play + Point{60, 70});
    return clip.onBeat(beat.frames);
}

Clip keepingBeat(Clip place)
{
    return place.onBeat(gameBeat.frames);
}

// Pinning the bounds makes the clip count as the window's size, however far the place extends
// beyond it.
Clip viewOf(const Clip& place, const Rect& window)
{
    Clip clip;
    clip.add(place).at(-window.topLeft());
    return clip.pinBounds({0, 0, window.width, window.height});
}

Clip raised(const Clip& place)
{
    return viewOf(place, {0, 130, scenery::frame.width, scenery::frame.height});
}

} // namespace studio::feeding
