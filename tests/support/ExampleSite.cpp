/*
 * Runs a local copy of the example site: the folder answers most paths, while files that name the
 * site's usual address are rewritten first so that they lead back to this server.
 */
#include "tests/support/ExampleSite.h"

#include "platform/data/Strings.h"

#include <stdexcept>

namespace tests {

ExampleSite::ExampleSite()
{
    serveFolder(PIPKINVALE_SITE_DIR);
    serve("/events", "");
    // A path set by serve is tried before the folder, so the rewritten lists hide the ones on
    // disk.
    for (const std::string list :
         {"/xmlForThumbs/GVduvizevud_Android.xml", "/xmlForThumbs/GVduvizevud-lanternfoxstyle_Android.xml"})
        serve(list, rehosted(PIPKINVALE_SITE_DIR + list));
    platform::writeFile(settingsFile(), rehosted(PIPKINVALE_EXAMPLE_SETTINGS));
}

std::string ExampleSite::rehosted(const std::string& path) const
{
    const auto text = platform::readFile(path);
    if (!text)
        throw std::runtime_error(path + " is missing: build the target example-site");
    return platform::replaceAll(*text, "http://localhost:8080/", url());
}

} // namespace tests
