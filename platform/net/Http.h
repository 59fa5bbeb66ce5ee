#pragma once

#include "platform/core/Current.h"
#include "platform/core/Scope.h"
#include "platform/core/TaskList.h"

class QNetworkAccessManager;

namespace platform {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> body;
    std::string contentType = "application/json";
    /// For the whole exchange, on the app's clock.
    Duration timeout = 10s;
    /// The most bytes that the answer's body may have.
    std::size_t sizeLimit = 4 << 20;
};

struct HttpResponse {
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
    /// Why the request failed; empty for a complete answer with a status from 200 to 299.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Requests to http and https addresses; any other fails. Each reports once, on a later turn of the loop,
/// unless its scope closes first, which abandons it. No cookie is kept, and nothing is set up before the first request.
class Http : public Current<Http> {
public:
    using Answered = std::function<void(const HttpResponse&)>;

    Http();
    ~Http();

    Handle send(Scope& scope, const HttpRequest& request, Answered answered = {});
    Handle get(Scope& scope, std::string url, Answered answered)
    {
        return send(scope, {.url = std::move(url)}, std::move(answered));
    }
    Handle post(Scope& scope, std::string url, std::string json, Answered answered = {})
    {
        return send(scope, {.url = std::move(url), .body = std::move(json)}, std::move(answered));
    }

    /// Whether a request has yet to report.
    bool isBusy() const;
    /// How many requests have gone out, for tests.
    int sentCount() const { return m_sentCount; }
    /// For a host with a virtual clock and no event loop, before each turn. It waits for a prompt server, whose answer
    /// thus arrives in that turn, and lets the clock run on while a slow one keeps the app waiting.
    void pump();

private:
    class Exchange;

    std::unique_ptr<QNetworkAccessManager> m_network;
    TaskList<Exchange> m_exchanges;
    int m_sentCount = 0;
};

inline Http& http()
{
    return Http::current();
}

} // namespace platform
