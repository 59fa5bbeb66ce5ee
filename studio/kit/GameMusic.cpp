#include "studio/kit/GameMusic.h"

namespace studio {

void nameMusic(Clip& content, const std::string& path)
{
    content.add("music", Clip().label(1, path)).hidden().deaf();
}

void addMusic(Studio& studio, Clip& content, const std::string& path, const Sound& sound)
{
    studio.sound(path, sound);
    nameMusic(content, path);
}

} // namespace studio
