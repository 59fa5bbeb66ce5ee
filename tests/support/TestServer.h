#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

/// A web server on the loopback interface, with threads of its own. A path that it does not know gets a 404.
class TestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Without the "?".
        std::string query;
        /// By their names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Answer {
        enum class Manner {
            Proper,
            /// Keeps the connection open and says nothing.
            Silent,
            /// Sends the body alone, which is not HTTP.
            Garbage,
            /// Hangs up before all the promised bytes are sent.
            CutShort,
            /// Never stops sending.
            Endless,
        };

        std::string body;
        int status = 200;
        Manner manner = Manner::Proper;
        /// In real time.
        std::chrono::milliseconds delay{0};
        std::map<std::string, std::string> headers;
    };

    /// Runs on one of the server's threads.
    using Handler = std::function<Answer(const Request&)>;

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:port", followed by the path.
    std::string url(const std::string& path = "/") const;

    // Paths start with "/". A later call for a path replaces the earlier one.
    void serve(const std::string& path, std::string body) { answer(path, {.body = std::move(body)}); }
    void answer(const std::string& path, Answer answer);
    void handle(const std::string& path, Handler handler);
    /// Answers all other paths with the files of a folder.
    void serveFolder(std::string folder);

    /// What has come in, oldest first; with a path, for that path only.
    std::vector<Request> requests(const std::string& path = {}) const;

private:
    void acceptConnections();
    void converse(int connection);
    Answer answerTo(const Request& request);

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping = false;
    mutable std::mutex m_mutex;
    std::map<std::string, Handler> m_handlers;
    std::string m_folder;
    std::vector<Request> m_requests;
    std::thread m_acceptor;
};

} // namespace tests
