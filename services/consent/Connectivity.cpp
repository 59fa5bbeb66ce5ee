/*
 * Tries the probe addresses in order, sending the next request only once the one before has
 * failed, until one answers or the list runs out.
 */
#include "services/consent/Connectivity.h"

#include "platform/net/Http.h"

namespace pipkinvale {

Connectivity::Connectivity(const Settings& settings)
{
    const auto& adverts = settings.adverts;
    // The advert address is the single probe when no others are set.
    if (!adverts.address.empty())
        m_probes = adverts.probes.empty() ? std::vector{adverts.address} : adverts.probes;
}

void Connectivity::checkInternetConnection(Scope& owner, Action online, Action offline)
{
    current().probe(0, owner, std::move(online), std::move(offline));
}

void Connectivity::probe(std::size_t index, Scope& owner, Action online, Action offline) const
{
    // The child is waiting for the answer, so all the probes together get this long.
    constexpr Duration patience = 4500ms;
    // An empty list ends here at index 0, before its size is used as a divisor below.
    if (index == m_probes.size()) {
        owner.soon(std::move(offline));
        return;
    }
    // Three probes get 1500 ms each.
    const HttpRequest request{.url = m_probes[index], .timeout = patience / m_probes.size()};
    http().send(owner, request, [=, this, &owner](const HttpResponse& response) {
        if (response.ok())
            online();
        else
            probe(index + 1, owner, online, offline);
    });
}

} // namespace pipkinvale
