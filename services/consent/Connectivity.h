#pragma once

#include "services/Settings.h"
#include "shell/shared/Prelude.h"

namespace pipkinvale {

/// Finds out whether the consent flow can reach the network. Checks may overlap.
class Connectivity : public Current<Connectivity> {
public:
    explicit Connectivity(const Settings& settings);

    /// Probes one address after another, and calls back one of the two on a later turn.
    /// With no advert address set, it answers offline without asking.
    static void checkInternetConnection(Scope& owner, Action online, Action offline);

private:
    void probe(std::size_t index, Scope& owner, Action online, Action offline) const;

    std::vector<std::string> m_probes;
};

} // namespace pipkinvale
