#pragma once

#include "studio/kit/Kit.h"

// The parts that the popping games share: faces, bursts, the stream's pool and the sounds' folder.

namespace studio::sorting {

inline const std::string poppingFolder = "SWFandMusic/Popping Games/";
/// Which every popping game's clip names.
inline const std::string poppingMusic = poppingFolder + "Music/bgpop.mp3";

/// Two eyes, a smile and rosy cheeks, for a face `width` wide centred on the origin.
Art cuteFace(double width);

/// A small firework of stars and sparks, for the burst of anything: empty on its first and last frames.
Clip firework(double radius);
/// The same, in the colour of what burst, with drops of it.
Clip colouredFirework(Color color, double radius);

/// One look of the objects of a stream, named by the label of its frame.
struct Look {
    Art art;
    std::string label = {};
    Color color = palette::yellow;
};

/// A place, in three variants that the game chooses between.
Clip backgrounds(Clip (*place)(int variant));

/// A pool object: its face `bub` has a frame for every look, and its burst is `blast`. A splashing object's
/// burst has a frame for every look, each holding its own splash `anima`.
Clip poolObject(const std::vector<Look>& looks, bool splashes, double burstRadius);

/// The content clip of a stream of objects: the background, the hand, the first object and a pool of six.
Clip streamOfObjects(Clip (*place)(int variant), const std::vector<Look>& looks, bool splashes, double burstRadius);

} // namespace studio::sorting
