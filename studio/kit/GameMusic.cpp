/*
 * Stores sound paths in a clip as the labels of a hidden child, where they can be looked up by the
 * child's name.
 */
#include "studio/kit/GameMusic.h"

namespace studio {
namespace {

void nameTracks(Clip& content, const std::string& child, const std::vector<std::string>& paths)
{
    Clip names;
    // The labels all sit on frame 1, so their order in the list is what tells the tracks apart.
    for (const std::string& path : paths)
        names.label(1, path);
    content.add(child, names).hidden().deaf();
}

} // namespace

void nameMusic(Clip& content, const std::string& path)
{
    nameTracks(content, "music", {path});
}

void nameMusic(Clip& content, const std::vector<std::string>& paths)
{
    nameTracks(content, "music", paths);
}

void addMusic(Studio& studio, Clip& content, const std::string& path, const Sound& sound)
{
    studio.sound(path, sound);
    nameMusic(content, path);
}

void nameAmbience(Clip& content, const std::string& path)
{
    nameTracks(content, "ambience", {path});
}

} // namespace studio
