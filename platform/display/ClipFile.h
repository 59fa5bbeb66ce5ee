#pragma once

#include "platform/display/Clip.h"

namespace platform {

/// A loaded clip file: its root clip, its exported symbols and its fonts, which loading makes usable by name.
class ClipFile {
public:
    /// Throws ClipFormatError.
    static std::shared_ptr<ClipFile> decode(std::string_view bytes, std::string path);
    ClipFile(ClipDocument document, std::string path);

    const ClipPtr& root() const { return m_root; }
    /// A new instance of an exported symbol. Throws MissingPart.
    ClipPtr create(const std::string& symbol) const;
    bool exports(const std::string& symbol) const { return m_exports.contains(symbol); }

    /// Stops, for good, the timeline of every clip made from the file. Handles stay valid.
    void unload() { m_source->unloaded = true; }

private:
    std::shared_ptr<ClipSource> m_source;
    std::map<std::string, SymbolPtr> m_exports;
    ClipPtr m_root;
};

} // namespace platform
