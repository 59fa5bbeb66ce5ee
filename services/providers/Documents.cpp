/*
 * Fetches and posts small JSON documents over HTTP, turning a failed response into a logged
 * warning and a false outcome.
 */
#include "services/providers/Documents.h"

#include "platform/data/Json.h"
#include "platform/net/Http.h"

namespace pipkinvale {
namespace {

constexpr std::size_t largestDocument = 64 << 10;

Value objectIn(const HttpResponse& response)
{
    if (!response.ok())
        throw std::runtime_error(response.error);
    Value document = readJson(response.body);
    if (!document.isRecord())
        throw ParseError("it is no JSON object");
    return document;
}

} // namespace

void fetchDocument(Scope& owner, const std::string& address, Value& document, Outcome fetched)
{
    const HttpRequest request{.url = address, .sizeLimit = largestDocument};
    http().send(owner, request, [address, &document, fetched = std::move(fetched)](const HttpResponse& response) {
        try {
            // objectIn throws before the assignment, so a failed fetch leaves the caller's earlier
            // document whole.
            document = objectIn(response);
        } catch (const std::runtime_error& error) {
            logWarning(address + ": " + error.what());
            return fetched(false);
        }
        // Outside the try block, so that an exception from the caller's own callback is not logged
        // as a failed fetch.
        fetched(true);
    });
}

void postDocument(Scope& owner, const std::string& address, const Value& document)
{
    http().send(owner, {.url = address, .body = writeJson(document), .sizeLimit = largestDocument});
}

} // namespace pipkinvale
