#pragma once

#include "studio/kit/art/Art.h"

/// The things that places are made of. Sizes are rough; scale them with `height` or `width`.
namespace studio::scenery {

// In the sky, centred on the origin.
Art cloud(Color color = palette::white); ///< 280 wide
Art sun();                               ///< 260 across, with its halo
Art moon();                              ///< 240 across, with its halo
Art rainbow();                           ///< 800 wide, standing

/// Rolling land from x = 0 to `width`, its crest about y = `top`, filled down to y = 1080.
/// It ends as high as it begins, so copies can be laid side by side.
Art hills(Color color, double top, double swell = 40, int variant = 0, double width = 2560);

// Outdoors, standing on the origin.
Art tree(Color leaves = palette::green);                            ///< 440 high
Art fruitTree(Color fruit, Color leaves = palette::green);          ///< 440 high
Art pine(Color needles = Color::rgb(0x4FBF8B), bool snowy = false); ///< 440 high
Art palm();                                                         ///< 520 high
Art bush(Color leaves = palette::green);                            ///< 240 wide
Art flower(Color petals = palette::pink);                           ///< 90 high
Art tulip(Color petals = palette::red);                             ///< 90 high
Art grass(Color color = Color::rgb(0x4FC46A));                      ///< 40 high
Art mushroom(Color cap = palette::red);                             ///< 80 high
Art rock(Color color = Color::rgb(0xC5C3D6));                       ///< 140 wide
Art mountain(Color color);                                          ///< 420 high
Art cactus();                                                       ///< 300 high
Art seaweed(Color color = palette::teal);                           ///< 300 high
Art coral(Color color = palette::pink);                             ///< 170 high
Art fence(double width, Color color = palette::cream);              ///< 130 high
Art house(Color wall = palette::cream, Color roof = palette::red);  ///< 330 high
Art building(Color wall, int floors = 3);                           ///< 260 wide
Art barn();                                                         ///< 380 high
Art tent(Color color = palette::orange);                            ///< 280 high
Art bench(Color color = palette::wood);                             ///< 280 wide
Art lampPost();                                                     ///< 400 high

// Indoors.
Art window(bool night = false);                              ///< 400 by 320, centred
Art curtainedWindow(Color cloth, bool night = false);        ///< 560 by 400, centred
Art framed(const Art& subject, Color frame = palette::wood); ///< 180 square, centred
Art bunting(double width, int firstColor = 0);               ///< hangs from (0, 0) and (width, 0)
Art shelf(double width, Color color = palette::wood);        ///< the origin is the middle of its top
Art rug(Color color, double width = 900);                    ///< centred
Art pottedPlant(Color pot = palette::orange);                ///< 230 high, standing
Art books();                                                 ///< 170 wide, standing
Art jar(Color filling);                                      ///< 100 high, standing
Art plate(double width = 600);                               ///< seen at a slant, centred
/// A table across the screen, with its top-left corner at the origin.
Art tableTop(double width = 2560, double height = 300, Color color = palette::wood);
/// The same under a chequered cloth.
Art tableCloth(Color color, double width = 2560, double height = 300);

} // namespace studio::scenery
