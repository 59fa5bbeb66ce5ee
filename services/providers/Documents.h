#pragma once

#include "services/providers/Providers.h"

namespace pipkinvale {

/// Fetches a small JSON object into `document`, which must outlive `owner`'s tasks and stays as it is after a failure.
void fetchDocument(Scope& owner, const std::string& address, Value& document, Outcome fetched);

/// The answer is of no interest.
void postDocument(Scope& owner, const std::string& address, const Value& document);

} // namespace pipkinvale
