/*
 * Reads songs from XML into a list and finds one by name with a linear search.
 */
#include "shell/catalogue/SongList.h"

#include "platform/data/Xml.h"

#include <algorithm>

namespace pipkinvale {

SongList SongList::parse(std::string_view xml)
{
    const platform::XmlElement root = platform::readXml(xml);
    const auto clips = root.all("SWF");
    const auto lyrics = root.all("LYRICS");
    SongList list;
    for (std::size_t i = 0; i < std::min(clips.size(), lyrics.size()); ++i)
        list.m_songs.push_back(
            {clips[i]->attribute("NAME"), "ExtraSounds/" + lyrics[i]->attribute("NAME"), lyrics[i]->text});
    return list;
}

const Song* SongList::find(const std::string& name) const
{
    const auto song = std::ranges::find(m_songs, name, &Song::name);
    // This points into m_songs, so it is good only while the list lives and is not assigned a new
    // one.
    return song == m_songs.end() ? nullptr : &*song;
}

} // namespace pipkinvale
