#include "studio/kit/GameMusic.h"

namespace studio {

void addMusic(Studio& studio, Clip& content, const std::string& path, const Sound& sound)
{
    studio.sound(path, sound);
    content.add("music", Clip().label(1, path)).hidden().deaf();
}

} // namespace studio
