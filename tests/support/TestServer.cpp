/*
 * Answers HTTP requests on a loopback port, one request for each connection. An acceptor thread
 * gives each connection a thread of its own, which reads the request, records it, picks an answer
 * and writes it in the manner asked for. The mutex guards handlers, folder and recorded requests,
 * so tests may change or read them while the server runs. A shared stop flag ends every wait,
 * which lets the destructor join all threads.
 */
#include "tests/support/TestServer.h"

#include "platform/data/Strings.h"
#include "platform/storage/Files.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>

#include <stdexcept>

namespace tests {

using namespace platform;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";

/// One side of a conversation, which gives up when the server stops or the client hangs up.
class Line {
public:
    Line(int socket, const std::atomic<bool>& stopping) : m_socket(socket), m_stopping(stopping) {}

    // Polls in slices of 5 ms so that a stop is soon noticed. An error or a hang-up also makes
    // poll return above zero; the recv or send that follows then reports it.
    bool await(short event) const
    {
        pollfd watch{m_socket, event, 0};
        while (!m_stopping)
            if (poll(&watch, 1, 5) > 0)
                return true;
        return false;
    }

    bool receiveInto(std::string& text) const
    {
        char bytes[4096];
        // A count of 0 means that the client closed its side or the server is stopping, and -1 is
        // an error; both end the conversation.
        const ssize_t count = await(POLLIN) ? recv(m_socket, bytes, sizeof bytes, 0) : 0;
        text.append(bytes, std::size_t(std::max<ssize_t>(count, 0)));
        return count > 0;
    }

    bool transmit(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, a client that hung up would end the whole test process with
            // SIGPIPE. MSG_DONTWAIT sends only what fits, so a slow client cannot hold the thread
            // past a stop.
            const ssize_t count =
                await(POLLOUT) ? send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
            if (count < 0)
                return false;
            bytes.remove_prefix(std::size_t(count));
        }
        return true;
    }

    void pause(std::chrono::milliseconds time) const
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!m_stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(1ms);
    }

private:
    int m_socket;
    const std::atomic<bool>& m_stopping;
};

std::optional<TestServer::Request> readRequest(const Line& line)
{
    std::string text;
    // The head may arrive in pieces, and the last piece may already hold the start of the body.
    while (!contains(text, endOfHead))
        if (!line.receiveInto(text))
            return {};

    const auto head = split(textBefore(text, endOfHead), "\r\n");
    // "GET /a%20b?x=1 HTTP/1.1" gives the target "/a%20b?x=1", the path "/a b" and the query
    // "x=1". The path is decoded after the cut, so an encoded question mark stays part of it; the
    // query stays encoded.
    const std::string target = textBefore(textAfter(head[0], " "), " ");
    TestServer::Request request{
        .method = textBefore(head[0], " "),
        .path = QByteArray::fromPercentEncoding(QByteArray::fromStdString(textBefore(target, "?"))).toStdString(),
        .query = textAfter(target, "?"),
        .body = textAfter(text, endOfHead)};
    for (std::size_t i = 1; i < head.size(); ++i)
        request.headers[lower(textBefore(head[i], ":"))] = trimmed(textAfter(head[i], ":"));

    // Reads on until the body has the promised length. Without that header, the body is whatever
    // came along with the head.
    if (const auto length = request.headers.find("content-length"); length != request.headers.end())
        while (int(request.body.size()) < toInt(length->second).value_or(0))
            if (!line.receiveInto(request.body))
                return {};
    return request;
}

void writeAnswer(const Line& line, const TestServer::Answer& answer)
{
    using enum TestServer::Answer::Manner;
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " Answer\r\nConnection: close";
    for (const auto& [name, value] : answer.headers)
        head += "\r\n" + name + ": " + value;
    // CutShort promises 100 bytes more than it sends: a body of 20 bytes is announced as 120.
    // Endless gives no length, so the client has to read until the connection closes.
    if (answer.manner != Endless)
        head += "\r\nContent-Length: " + std::to_string(answer.body.size() + (answer.manner == CutShort ? 100 : 0));

    line.pause(answer.delay);
    // Silent holds the connection until the client sends more, hangs up or the server stops.
    if (answer.manner == Silent)
        line.await(POLLIN);
    else
        line.transmit(answer.manner == Garbage ? answer.body : head + std::string(endOfHead) + answer.body);
    // Sends blocks of 65536 bytes until transmit fails, by a hang-up or a stop.
    while (answer.manner == Endless && line.transmit(std::string(1 << 16, 'x')))
        continue;
}

} // namespace

TestServer::TestServer() : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    // Servers can thus run side by side.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, 64) != 0 || getsockname(m_socket, generic, &size) != 0)
        throw std::runtime_error("the test server cannot listen");
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptConnections(); });
}

TestServer::~TestServer()
{
    // The flag comes first, or join would wait for ever. Joining the acceptor also waits for its
    // conversations, so no thread uses the socket or the members after this.
    m_stopping = true;
    m_acceptor.join();
    close(m_socket);
}

std::string TestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void TestServer::answer(const std::string& path, Answer answer)
{
    handle(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void TestServer::handle(const std::string& path, Handler handler)
{
    const std::scoped_lock lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void TestServer::serveFolder(std::string folder)
{
    const std::scoped_lock lock(m_mutex);
    m_folder = std::move(folder);
}

std::vector<TestServer::Request> TestServer::requests(const std::string& path) const
{
    const std::scoped_lock lock(m_mutex);
    auto found = m_requests;
    std::erase_if(found, [&](const Request& request) { return !path.empty() && request.path != path; });
    return found;
}

void TestServer::acceptConnections()
{
    // Each jthread joins when the vector is destroyed, so this function returns only after the
    // last conversation has ended.
    std::vector<std::jthread> conversations;
    while (Line(m_socket, m_stopping).await(POLLIN))
        if (const int connection = accept(m_socket, nullptr, nullptr); connection >= 0)
            conversations.emplace_back([this, connection] { converse(connection); });
}

void TestServer::converse(int connection)
{
    const Line line(connection, m_stopping);
    if (const auto request = readRequest(line))
        writeAnswer(line, answerTo(*request));
    close(connection);
}

TestServer::Answer TestServer::answerTo(const Request& request)
{
    std::unique_lock lock(m_mutex);
    // Recorded before an answer is chosen, so requests that end in a 404 or in silence are listed
    // too.
    m_requests.push_back(request);
    if (m_handlers.contains(request.path)) {
        // The handler is copied and runs without the lock, so it may take its time, call this
        // server's own methods or be replaced meanwhile.
        const Handler handler = m_handlers[request.path];
        lock.unlock();
        return handler(request);
    }
    // A path that is refused here and a file that cannot be read both end in the 404 below.
    if (!m_folder.empty() && isConfinedPath(textAfter(request.path, "/")))
        if (auto bytes = readFile(m_folder + request.path))
            return {.body = std::move(*bytes)};
    return {.status = 404};
}

} // namespace tests
