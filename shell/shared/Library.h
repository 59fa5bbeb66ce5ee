#pragma once

#include "shell/shared/Prelude.h"

namespace platform {
class ClipFile;
}

namespace pipkinvale {

/// The symbols that belong to no one screen (shared buttons, particles, the splash), exported by "Library.clip".
class Library : public Current<Library> {
public:
    /// A new instance. Throws MissingPart.
    static ClipPtr create(const std::string& symbol);
    static ClipPtr create(const std::string& symbol, const std::string& instanceName);

private:
    std::shared_ptr<ClipFile> m_file;
};

/// The graphics of the popups and the services, and the particles, are two tables of the one library.
using EmbeddedAssets = Library;
using EmbeddedAssetsParticles = Library;

} // namespace pipkinvale
