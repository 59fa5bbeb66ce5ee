#pragma once

#include "studio/songs/Scene.h"

/// What several songs show.
namespace studio::songs {

/// Two eyes, cheeks and a smile about the origin, for a head about 200 wide.
Art face();
/// A toy block that shows a letter or a picture; 170 square, centred.
Art block(const Art& subject, Color color);
Art letterBlock(char letter, Color color);
/// A speech bubble whose tail ends at the origin.
Art saying(const std::string& words);
/// A thought cloud whose trail ends at the origin.
Art thinking(const Art& subject);
/// A strip of rolling water as wide as any screen, with its crests at y = 0.
Clip waves(Color color, double depth, int direction = 1);

/// A row of blocks across the sky, there from one frame on. Each swells on its own frames.
void spellOut(Scene& scene, const std::vector<Art>& blocks, const std::vector<std::vector<int>>& beats, int from);

} // namespace studio::songs
