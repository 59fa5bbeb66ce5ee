/*
 * Reads track names out of a content clip: they are the timeline labels of a named child, in label
 * order. A missing child and one without labels both give an empty list, which the single-track
 * functions turn into an empty string.
 */
#include "shell/shared/ContentMusic.h"

namespace pipkinvale {
namespace {

std::vector<std::string> tracksOf(const Clip& content, const std::string& child)
{
    std::vector<std::string> tracks;
    if (const ClipPtr names = content.find(child))
        for (const Label& label : names->labels())
            tracks.push_back(label.text);
    return tracks;
}

} // namespace

std::string musicOf(const Clip& content)
{
    // Always the first of what musicChoicesOf() gives for the same clip.
    const std::vector<std::string> tracks = tracksOf(content, "music");
    return tracks.empty() ? std::string() : tracks.front();
}

std::vector<std::string> musicChoicesOf(const Clip& content)
{
    return tracksOf(content, "music");
}

std::string ambienceOf(const Clip& content)
{
    const std::vector<std::string> tracks = tracksOf(content, "ambience");
    return tracks.empty() ? std::string() : tracks.front();
}

} // namespace pipkinvale
