#pragma once

#include "platform/storage/Disk.h"
#include "shell/catalogue/Category.h"

namespace pipkinvale {

/// The built content with one category of the test's own in its catalogue, first on both lists. That category has
/// plain buttons, "o_1" to "o_8", which all lead to an empty clip and the class "Probe". All but the last are songs
/// of the song list too.
class TestContent {
public:
    static constexpr int buttonCount = 8;

    explicit TestContent(const std::string& categoryKey);

    const std::string& folder() const { return m_folder.path(); }
    void remove(const std::string& path) const;
    void write(const std::string& path, std::string_view bytes) const;

private:
    void putOnList(const std::string& listFile, const Category& category) const;
    void writeCatalogue(const Category& category) const;

    TemporaryFolder m_folder;
};

} // namespace pipkinvale
