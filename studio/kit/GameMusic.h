#pragma once

#include "studio/kit/Recipe.h"

namespace studio {

/// Names a game's music in the game's clip, as the label of a child "music", so that the game plays what the recipe
/// wrote and the path is said once. For music that several clips share and one recipe writes.
void nameMusic(Clip& content, const std::string& path);
/// Names the tracks of which the game picks one, in order, as the labels of the child "music".
void nameMusic(Clip& content, const std::vector<std::string>& paths);
/// Writes a game's music, and names it in the game's clip.
void addMusic(Studio& studio, Clip& content, const std::string& path, const Sound& sound);
/// Names a loop that plays beside the music, such as the sound of a place, as the label of a child "ambience".
void nameAmbience(Clip& content, const std::string& path);

} // namespace studio
