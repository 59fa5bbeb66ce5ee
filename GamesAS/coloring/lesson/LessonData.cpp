/*
 * Reads one drawing's entry from the lesson file and builds the paths of lesson clips and sounds.
 * find copies the scales and the two lists of voices out of the XML, and the accessors then look
 * up single entries. A missing drawing, list or entry is no error: it ends as an empty name or a
 * zoom of 1.
 */
#include "GamesAS/coloring/lesson/LessonData.h"

#include "platform/data/Strings.h"

namespace pipkinvale::coloring {
namespace {

using namespace platform;

constexpr const char* folder = "LearntoDraw_v3_Purchase/";

/// The lists are told apart by their place, whatever they are called.
std::vector<std::string> listAt(const XmlElement& character, std::size_t place)
{
    return split(place < character.children.size() ? trimmed(character.children[place].text) : "", ",");
}

std::string entryAt(const std::vector<std::string>& list, int index)
{
    // A negative index turns into a huge one in the cast and fails the test as well, so zoom(0)
    // gives 1.
    return std::size_t(index) < list.size() ? list[std::size_t(index)] : "";
}

} // namespace

LessonEntry LessonEntry::find(const XmlElement& lessons, const std::string& name)
{
    LessonEntry entry;
    for (const XmlElement* character : lessons.all("character")) {
        if (character->attribute("name") != name)
            continue;
        entry.m_parts_scale = listAt(*character, 0);
        entry.m_parts_start_voiceover = listAt(*character, 1);
        entry.m_parts_end_voiceover = listAt(*character, 2);
        // Only whether the attribute has text counts; its value is not kept.
        entry.m_hasMusic = !character->attribute("bgSound").empty();
        break;
    }
    return entry;
}

double LessonEntry::zoom(int part) const
{
    const double zoom = toDouble(entryAt(m_parts_scale, part - 1)).value_or(0);
    return zoom > 0 ? zoom : 1;
}

std::string LessonEntry::prompt(int part) const
{
    // The part is the index as it stands, unlike in zoom: part 1 reads the second name.
    return entryAt(m_parts_start_voiceover, part);
}

std::string LessonEntry::praise(int part) const
{
    return entryAt(m_parts_end_voiceover, part);
}

std::string lessonClip(const std::string& name)
{
    return folder + name + ".clip";
}

std::string lessonSound(const std::string& name)
{
    return folder + ("Sounds/" + name) + ".mp3";
}

} // namespace pipkinvale::coloring
