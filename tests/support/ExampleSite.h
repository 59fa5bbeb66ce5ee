#pragma once

#include "platform/storage/Disk.h"
#include "tests/support/TestServer.h"

namespace tests {

/// The example site on a loopback port of its own, with a settings file that leads to it:
///
///     tests::ExampleSite site;
///     TestApp app{{.settingsFile = site.settingsFile()}};
class ExampleSite : public TestServer {
public:
    ExampleSite();

    std::string settingsFile() const { return m_folder.path() + "/settings.json"; }

private:
    /// A file that names the site's usual address, with this server's in its place.
    std::string rehosted(const std::string& path) const;

    platform::TemporaryFolder m_folder;
};

} // namespace tests
