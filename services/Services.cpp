/*
 * Hands the services their settings and plain pointers to the providers. m_providers is declared
 * first, so it exists before the pointers are taken and is destroyed after the services that hold
 * them.
 */
#include "services/Services.h"

namespace pipkinvale {

Services::Services(const Settings& settings, Providers providers)
    : m_providers(std::move(providers)), m_links(settings), m_remoteConfig(m_providers.flags.get()),
      m_analytics(m_providers.analytics.get()), m_rateBox(m_providers.rating.get()),
      m_stripFeed(settings.contentStorage), m_splashFeed(settings.contentStorage),
      m_secondAdverts(m_providers.secondAdverts.get()), m_adverts(m_providers.adverts.get()), m_connectivity(settings),
      m_consent(m_providers.consent.get())
{
}

} // namespace pipkinvale
