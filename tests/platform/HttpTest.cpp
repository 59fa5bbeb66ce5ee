/*
 * Sends requests through the HTTP client to a local test server and checks the responses, what the
 * server received and what happens when a scope closes early. Failures arrive as ordinary
 * responses that are not ok, so no test expects an exception from the client.
 */
#include "tests/platform/StageFixture.h"
#include "tests/support/TestServer.h"

namespace platform {
namespace {

using namespace ::testing;
using tests::TestServer;
using enum TestServer::Answer::Manner;

class Web : public StageFixture {
protected:
    HttpResponse fetch(const HttpRequest& request)
    {
        std::vector<HttpResponse> responses;
        http().send(scope, request, [&](const HttpResponse& response) { responses.push_back(response); });
        // The answer must not come from inside send, or a caller could be called back before it is
        // ready.
        EXPECT_THAT(responses, IsEmpty());
        host.runUntil([] { return !http().isBusy(); });
        // Runs on for the whole timeout so that a second answer would be noticed.
        host.run(request.timeout);
        EXPECT_THAT(responses, SizeIs(1));
        return responses.at(0);
    }

    TestServer server;
};

TEST_F(Web, GetsThroughARedirectPostsAndKeepsNoCookie)
{
    // The length is given because the zero byte would otherwise end the text. It also serves as
    // the size limit below, which a body may therefore reach.
    const std::string bytes("a\0\xFF", 3);
    server.answer("/old", {.status = 302, .headers = {{"Location", "/new file"}, {"Set-Cookie", "child=1"}}});
    server.serve("/new file", bytes);
    const HttpResponse response = fetch({.url = server.url("/old"), .sizeLimit = bytes.size()});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, bytes);

    server.answer("/events", {.status = 204});
    EXPECT_TRUE(fetch({.url = server.url("/events?a=1"), .body = "{}"}).ok());
    auto posted = server.requests("/events").at(0);
    EXPECT_EQ(posted.method + posted.query + posted.body, "POSTa=1{}");
    EXPECT_EQ(posted.headers["content-type"], "application/json");
    // The redirect above set a cookie, which must not come back here.
    EXPECT_FALSE(posted.headers.contains("cookie"));
    EXPECT_EQ(posted.headers["accept-encoding"], "identity");
}

TEST_F(Web, EveryBadAnswerIsAFailure)
{
    // The number is the expected status. HTTP errors keep theirs, while 0 marks a failure without
    // a usable answer, such as a redirect onto itself or a body of 1001 bytes against a limit of
    // 1000.
    const std::pair<TestServer::Answer, int> cases[] = {
        {{.body = "sorry", .status = 500}, 500},
        {{.status = 404}, 404},
        {{.manner = Silent}, 0},
        {{.body = "not HTTP\r\n\r\n", .manner = Garbage}, 0},
        {{.body = "half", .manner = CutShort}, 0},
        {{.manner = Endless}, 0},
        {{.body = std::string(1001, 'x')}, 0},
        {{.status = 302, .headers = {{"Location", "/"}}}, 0},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        server.answer("/", row.first);
        const HttpResponse response = fetch({.url = server.url(), .timeout = 3s, .sizeLimit = 1000});
        EXPECT_FALSE(response.ok());
        EXPECT_EQ(response.status, row.second);
    }
}

TEST_F(Web, OnlyWebAddressesAreAsked)
{
    for (const char* url : {"", "file:///etc/passwd", "data:text/plain,hello", "/etc/passwd", "http://"})
        EXPECT_FALSE(fetch({.url = url}).ok()) << url;
    EXPECT_EQ(http().sentCount(), 0);
}

TEST_F(Web, ClosingTheScopeAbandonsARequestEvenInsideAnAnswer)
{
    server.serve("/", "hello");
    server.answer("/slow", {.delay = 100ms});
    auto screen = std::make_unique<Scope>();
    http().get(*screen, server.url(), [&](const HttpResponse& response) {
        // Closing the scope here abandons the second request as well, so "slow" is not heard
        // although the run lasts far beyond its delay of 100 ms.
        screen.reset();
        heard.push_back(response.body);
    });
    http().get(*screen, server.url("/slow"), [&](const HttpResponse&) { heard.push_back("slow"); });
    host.run(20s);
    EXPECT_THAT(heard, ElementsAre("hello"));
    EXPECT_FALSE(http().isBusy());
}

} // namespace
} // namespace platform
