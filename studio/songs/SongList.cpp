/*
 * Renders each score of the songbook to an MP3 and lists it in practice.xml, in songbook order;
 * one key names the song's SWF entry, its LYRICS entry and its sound, so the three stay matched.
 */
#include "studio/kit/Recipe.h"
#include "studio/songs/Show.h"

namespace studio::songs {
namespace {

void cook(Studio& studio)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LOADSWF>\n";
    for (const Score& score : scores()) {
        const std::string music = folder + "/Music/" + score.key;
        xml += "  <SWF NAME=\"" + score.key + "\" NUMTIMES=\"1\" TYPE=\"CONTINUE\">" + folder + "/SWF/" + score.key +
               "</SWF>\n  <LYRICS NAME=\"" + music + "\">" + lyricsOf(timingOf(score)) + "</LYRICS>\n";
        studio.sound("ExtraSounds/" + music + ".mp3", musicOf(score));
    }
    studio.file("practice.xml", xml + "</LOADSWF>\n");
}

const Recipe recipe{"song-music", cook};

} // namespace
} // namespace studio::songs
