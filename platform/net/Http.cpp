/*
 * Sends web requests through Qt and hands the answers to callbacks in the app's own loop.
 * Http::send() wraps each reply in an Exchange, whose Qt signals only gather the body and settle
 * m_outcome; a repeating timer finds the outcome there and reports it. A timeout or a cancellation
 * ends the exchange too, and hangs up. Where no event loop runs, pump() lets Qt deliver its
 * signals.
 */
#include "platform/net/Http.h"

#include "platform/data/Url.h"
#include "platform/render/QtConvert.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

#include <algorithm>

namespace platform {

namespace {

constexpr auto lookInterval = 10ms;
constexpr int mostRedirects = 5;
/// In real time: a server that takes longer no longer holds a virtual clock up.
constexpr auto promptAnswer = 500ms;

QNetworkReply* transmit(QNetworkAccessManager& network, const HttpRequest& request)
{
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    outgoing.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Qt would unpack on the app's thread, and a few bytes can unpack to any size.
    outgoing.setRawHeader("Accept-Encoding", "identity");
    outgoing.setMaximumRedirectsAllowed(mostRedirects);
    // An empty body still makes a POST; only a missing one makes a GET.
    if (!request.body)
        return network.get(outgoing);
    outgoing.setRawHeader("Content-Type", QByteArray::fromStdString(request.contentType));
    return network.post(outgoing, QByteArray::fromStdString(*request.body));
}

} // namespace

/// Qt's event loop fills the response in; the app's loop looks in on it, so that callbacks run in the app's turns only.
class Http::Exchange : public Task {
public:
    /// Without a reply, the address was refused.
    Exchange(QNetworkReply* reply, const HttpRequest& request, Answered answered)
        : m_reply(reply), m_sizeLimit(request.sizeLimit), m_answered(std::move(answered))
    {
        m_age.start();
        m_timers.every(lookInterval, [this] {
            if (m_outcome)
                report(std::move(*m_outcome));
        });
        // An answer that came in since the last look still counts, although the time is up.
        m_timers.after(request.timeout,
                       [this] { report(m_outcome.value_or(HttpResponse{.error = "no answer in time"})); });
        if (!reply) {
            // Even a refused address is left for the timer to report, so the callback does not run
            // inside send().
            m_outcome = HttpResponse{.error = "not a web address: " + request.url};
            return;
        }
        reply->setReadBufferSize(qint64(m_sizeLimit) + 1);
        QObject::connect(reply, &QNetworkReply::readyRead, [this] { receive(); });
        QObject::connect(reply, &QNetworkReply::finished, [this] { conclude(); });
    }

    ~Exchange() override { hangUp(); }

    bool isWaiting() const { return isActive() && !m_outcome; }
    bool isYoung() const { return !m_age.hasExpired(promptAnswer.count()); }

private:
    void receive()
    {
        if (m_outcome)
            return;
        // Reading one byte more than still fits reveals an overflow: with a limit of 10 and 8
        // bytes gathered, up to 3 are read, and 11 is too many. The outcome then blocks further
        // reads, so the subtraction cannot wrap.
        m_body += m_reply->read(qint64(m_sizeLimit - m_body.size()) + 1).toStdString();
        if (m_body.size() > m_sizeLimit)
            m_outcome = HttpResponse{.error = "the answer is too large"};
    }

    void conclude()
    {
        receive();
        if (m_outcome)
            return;
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt also reports an error for a status such as 404, but that is an answer from the
        // server, so its body and status are kept. A connection that fails before any answer has
        // status 0 and yields only Qt's error text.
        if (m_reply->error() != QNetworkReply::NoError && status < 400)
            m_outcome = HttpResponse{.error = m_reply->errorString().toStdString()};
        else
            m_outcome = HttpResponse{status, std::move(m_body),
                                     status / 100 == 2 ? "" : "the server answered " + std::to_string(status)};
    }

    // Takes the response by value, since cancelling hangs up and that overwrites m_outcome. The
    // callback is moved out first and runs last, when the exchange has already ended.
    void report(HttpResponse response)
    {
        const Answered answered = std::move(m_answered);
        cancel();
        if (answered)
            answered(response);
    }

    void cancelled() override
    {
        m_timers.close();
        hangUp();
    }

    void hangUp()
    {
        if (!m_reply)
            return;
        // With an outcome in place, receive() and conclude() return at once and leave the dying
        // reply alone.
        m_outcome.emplace(); // aborting signals once more
        m_reply->abort();
        m_reply.reset();
    }

    std::unique_ptr<QNetworkReply> m_reply;
    std::size_t m_sizeLimit;
    Answered m_answered;
    std::string m_body;
    std::optional<HttpResponse> m_outcome;
    QElapsedTimer m_age;
    Scope m_timers;
};

Http::Http() = default;

Http::~Http()
{
    // The replies have to go while m_network, their Qt parent, still exists, or both would delete
    // them.
    for (const auto& exchange : m_exchanges.active())
        exchange->cancel();
}

Handle Http::send(Scope& scope, const HttpRequest& request, Answered answered)
{
    QNetworkReply* reply = nullptr;
    if (const auto url = Url::parse(request.url); url && url->isWeb()) {
        if (!m_network) {
            ensureQtRunning();
            m_network = std::make_unique<QNetworkAccessManager>();
        }
        reply = transmit(*m_network, request);
        ++m_sentCount;
    }
    const auto exchange = std::make_shared<Exchange>(reply, request, std::move(answered));
    m_exchanges.add(exchange);
    return scope.adopt(exchange);
}

bool Http::isBusy() const
{
    return !m_exchanges.active().empty();
}

void Http::pump()
{
    const auto exchanges = m_exchanges.active();
    if (std::ranges::none_of(exchanges, &Exchange::isWaiting))
        return;
    const auto deservesWaiting = [](const auto& exchange) { return exchange->isWaiting() && exchange->isYoung(); };
    // At least one round runs, so that slow exchanges still progress: one that is 700 ms old costs
    // a single round per call, while one of 100 ms may hold the caller for some 400 ms more.
    do {
        QThread::msleep(1);
        QCoreApplication::processEvents();
    } while (std::ranges::any_of(exchanges, deservesWaiting));
}

} // namespace platform
