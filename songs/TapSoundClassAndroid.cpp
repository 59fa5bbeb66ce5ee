/*
 * Turns a frame label into the path of a common sound, starts it, and keeps its id as the one that
 * muteAll() stops. Each label replaces that id, even one that plays nothing.
 */
#include "songs/TapSoundClassAndroid.h"

#include "platform/data/Strings.h"

#include <array>
#include <utility>

namespace pipkinvale::songs {
namespace {

/// Labels count these from 1.
constexpr std::array soundFolderName{"actions",  "animals",         "birds",       "boing",        "eating",
                                     "emotions", "house",           "instruments", "laugh",        "other sounds",
                                     "Sfx",      "springs&strings", "switch",      "vehicle",      "vocals",
                                     "water",    "whistle",         "xtra",        "y_activities", "zz_Games"};

std::optional<std::string> pathOf(const std::string& label)
{
    const std::vector<std::string> fields = split(label, "_");
    if (fields.size() < 3 || !isPlainFileName(fields[2]))
        return {};
    // A folder field that is no number becomes 0, which the range check refuses, so the index
    // below can't fall under 0.
    const int folder = toInt(fields[1]).value_or(0);
    if (folder < 1 || folder > int(soundFolderName.size()))
        return {};
    return std::string("CommonSounds/") + soundFolderName[std::size_t(folder - 1)] + "/" + fields[2] + ".mp3";
}

} // namespace

void TapSoundClassAndroid::loadAndPlaySound(const std::string& label)
{
    const auto path = pathOf(label);
    m_lastSound = path ? sounds().playSound(m_scope, *path) : 0;
}

void TapSoundClassAndroid::muteAll()
{
    // The id is cleared as it is handed over, so a second call doesn't stop it again.
    sounds().stopSound(std::exchange(m_lastSound, 0));
}

} // namespace pipkinvale::songs
