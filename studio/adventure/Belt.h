#pragma once

#include "studio/adventure/Tray.h"
#include "studio/kit/Kit.h"

// What the journeys on a belt of panels share: the panels' frame, the jigsaw that both journeys cut their pictures
// into, the skip button and the walking character.

namespace studio::adventure {

/// A panel whose parts the recipe adds; finished() adds the star burst and the frame that gives its size.
Clip panel();
Clip finished(Clip panel);

struct Jigsaw {
    Art picture;
    int pieces = 4;
    /// The most that the whole picture may measure in height; it is made smaller where the pieces need the room.
    double height = 560;
    /// Where the picture and its loose pieces lie (layOutPuzzle).
    Tray tray;
    /// The look of the picture while it is being put together, at `height`.
    Art unfinished;
    /// Plays once the last piece is in, and keeps on playing; at `height`.
    Clip finale;
    int variant = 0;
};

/// Adds `incompletePiece`, the targets `o1Target` to `oNTarget`, the pieces `o1` to `oN` and `finalAnimation`.
void addJigsaw(Clip& panel, const Jigsaw& jigsaw);

/// A picture that swells and settles, over the given frames, and then breathes.
Clip cheering(const Art& art, int frames = 36);

/// The round button that moves the belt on.
Clip skipButton();

/// Frame 1 moves along, frame 2 waits, and the frames from 3 on celebrate. Its origin is at the left edge, and the
/// monster's feet stand `feet` below it.
Clip beltCharacter(cast::Member member, const cast::Costume& costume = {}, cast::Act moving = cast::Act::Walk,
                   double feet = 420);

} // namespace studio::adventure
