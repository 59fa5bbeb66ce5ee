/*
 * Turns a label of the success animation into a sound path, or into an empty string.
 */
#include "GamesAS/tracing/TracingVariant.h"

#include "platform/data/Strings.h"
#include "platform/storage/Files.h"

namespace pipkinvale::tracing {

std::string soundOfLabel(const std::string& label, SuccessLabels rule)
{
    std::string path = label;
    if (rule == SuccessLabels::threeParts) {
        // "a/b/c.mp3" becomes "CommonSounds/b/c.mp3": the first part is replaced, and parts after
        // the third are dropped.
        const std::vector<std::string> parts = platform::split(label, "/");
        path = parts.size() < 3 ? "" : "CommonSounds/" + parts[1] + "/" + parts[2];
    }
    // This check covers labels under both rules.
    return platform::isConfinedPath(path) ? path : "";
}

} // namespace pipkinvale::tracing
