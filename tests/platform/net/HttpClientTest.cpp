/*
 * Drives HttpClient against a cpp-httplib server that runs in the same process on a thread of its
 * own. Most tests send a request and then pump the main-thread queue until the callback has stored
 * its answer in a local, so the test's own thread plays the main thread. Answers are checked for
 * status, name, body and headers, failures for their curl code and message. Where a test has a
 * server it is declared before the client, so the client is destroyed while the server still runs.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/threads/MainThreadQueue.h"
#include "platform/threads/ThreadPool.h"
#include "tests/platform/net/NetTestKit.h"
#include "tests/platform/net/TestCertificate.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A cpp-httplib server on a free loopback port, serving the endpoints the tests need.
class LocalHttpServer {
public:
    // A caller may hand in its own server, as the TLS test does with an SSLServer; routes, port
    // and thread are set up the same way for both.
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Probe", "yes");
            res.set_content("hello " + req.get_header_value("X-Client"), "text/plain");
        });
        server_->Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("missing", "text/plain");
        });
        // Reports what the server saw through response headers, so a test needs only the answer to
        // check the request. "none" marks an absent Content-Type, which an empty value could not
        // be told from.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.status = 201;
            res.set_header("X-Method", req.method);
            res.set_header("X-Seen-Content-Type",
                           req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "none");
            res.set_header("X-Seen-Client", req.get_header_value("X-Client"));
            res.set_content(req.body, "application/octet-stream");
        };
        server_->Post("/echo", echo);
        server_->Put("/echo", echo);
        server_->Delete("/echo", echo);
        // Takes up to 300 naps of 10 ms, about 3 s, which outlasts the time limits of the tests
        // that use it. The flag is read between naps, so the destructor does not have to sit out
        // the rest.
        server_->Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
        });
        // Binding is done here and not on the thread, so port_ is set before a test can ask for
        // Url().
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LocalHttpServer() {
        // The flag goes first to release a /slow handler; stop() then makes listen_after_bind
        // return, and only after that can the join finish.
        stopping_ = true;
        server_->stop();
        thread_.join();
    }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// Sends one request and pumps the main thread until its answer arrives.
std::optional<HttpResponse> SendAndWait(HttpClient& client, HttpRequest request,
                                        std::chrono::milliseconds limit = 10s) {
    // Stays empty when the limit passes without an answer, so callers assert on it before they
    // read from it.
    std::optional<HttpResponse> out;
    client.Send(std::move(request), [&](const HttpResponse& r) { out = r; });
    nettest::PumpUntil([&] { return out.has_value(); }, limit);
    return out;
}

HttpRequest Request(HttpMethod method, std::string url, std::string body = {}, HttpHeaders headers = {}) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers = std::move(headers);
    return r;
}

TEST(HttpClient, DeliversAnswerWithHeadersOnTheMainThreadOnly) {
    LocalHttpServer server;
    HttpClient client;
    std::optional<HttpResponse> got;
    bool onMain = false;
    client.Get(server.Url("/hello"),
               [&](const HttpResponse& r) {
                   got = r;
                   onMain = MainThreadQueue::Main().IsMainThread();
               },
               {{"X-Client", "kelvora"}});
    // Nothing may reach the caller outside the main thread's drain.
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(got.has_value());
    ASSERT_TRUE(nettest::PumpUntil([&] { return got.has_value(); }, 10s));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(got->Ok());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->statusName, "OK");
    EXPECT_EQ(got->body, "hello kelvora");
    // Asked for in lower case although the server sent "X-Probe": header names match without
    // regard to case.
    EXPECT_EQ(got->Header("x-probe"), "yes");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClient, StatusErrorKeepsCodeNameAndBody) {
    LocalHttpServer server;
    HttpClient client;
    auto r = SendAndWait(client, Request(HttpMethod::Get, server.Url("/missing")));
    ASSERT_TRUE(r);
    // The exchange itself worked, so a 404 counts as an HTTP error and not as a transport error.
    EXPECT_FALSE(r->IsTransportError());
    EXPECT_TRUE(r->IsHttpError());
    EXPECT_EQ(r->status, 404);
    EXPECT_EQ(r->statusName, "Not Found");
    EXPECT_EQ(r->body, "missing");
}

TEST(HttpClient, SendsMethodBodyAndHeadersAsGiven) {
    LocalHttpServer server;
    HttpClient client;
    struct Case {
        HttpMethod method;
        std::string body;
        HttpHeaders headers;
        std::string method_seen;
        std::string content_type_seen;
    };
    const Case cases[] = {
        {HttpMethod::Post,
         R"({"a":1})",
         {{"Content-Type", "application/json"}, {"X-Client", "c1"}},
         "POST",
         "application/json"},
        // Without a content type from the caller, none goes out (curl would say form-encoded).
        {HttpMethod::Post, "plain", {{"X-Client", "c2"}}, "POST", "none"},
        {HttpMethod::Post, "", {{"X-Client", "c3"}}, "POST", "none"},
        {HttpMethod::Put, "put-body", {{"X-Client", "c4"}}, "PUT", "none"},
        {HttpMethod::Delete, "", {{"X-Client", "c5"}}, "DELETE", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method_seen + " " + c.body);
        auto r = SendAndWait(client, Request(c.method, server.Url("/echo"), c.body, c.headers));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 201);
        EXPECT_EQ(r->statusName, "Created");
        EXPECT_EQ(r->body, c.body);
        EXPECT_EQ(r->Header("X-Method"), c.method_seen);
        EXPECT_EQ(r->Header("X-Seen-Content-Type"), c.content_type_seen);
        // Relies on X-Client being the last header in each case above.
        EXPECT_EQ(r->Header("X-Seen-Client"), c.headers.back().second);
    }
}

TEST(HttpClient, TimeOutIsATransportErrorWithCurlsMessage) {
    LocalHttpServer server;
    HttpClient client;
    auto request = Request(HttpMethod::Get, server.Url("/slow"));
    // Far shorter than the 3 s of /slow, so the limit always strikes first.
    request.timeout = 300ms;
    auto start = std::chrono::steady_clock::now();
    auto r = SendAndWait(client, request);
    auto elapsed = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsTransportError());
    EXPECT_TRUE(r->TimedOut());
    EXPECT_FALSE(r->IsHttpError());
    EXPECT_EQ(r->status, 0);
    EXPECT_NE(r->transportMessage.find("Timeout was reached"), std::string::npos) << r->transportMessage;
    // The lower bound allows 10 ms for timer rounding. The upper one lies below the 3 s of /slow,
    // which shows that the client gave up and did not wait for "late".
    EXPECT_GE(elapsed, 290ms);
    EXPECT_LT(elapsed, 2500ms);
}

TEST(HttpClient, UnreachableOrForbiddenUrlsAreTransportErrors) {
    int closedPort = nettest::ClosedLoopbackPort();
    struct Case {
        std::string url;
        int code;
    };
    // The file URL expects CURLE_UNSUPPORTED_PROTOCOL even though the path may well exist: it has
    // to fail on its scheme, before anything is read.
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/x", 7},  // CURLE_COULDNT_CONNECT
        {"file:///etc/hostname", 1},                                   // only http and https
        {"http://[not a url", 3},                                      // CURLE_URL_MALFORMAT
    };
    HttpClient client;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = SendAndWait(client, Request(HttpMethod::Get, c.url));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->transportError, c.code) << r->transportMessage;
        EXPECT_FALSE(r->transportMessage.empty());
        EXPECT_FALSE(r->Ok());
        EXPECT_FALSE(r->IsHttpError());
    }
}

TEST(HttpClient, VerifiesTlsPeerAgainstTheSystemStoreOrTheGivenCaFile) {
    // Declared first so that the certificate files outlive the server and both clients.
    testkit::TempDir dir;
    auto cert = nettest::TestCertificate::Create(dir.Path());
    LocalHttpServer server(std::make_unique<httplib::SSLServer>(cert.certFile.c_str(), cert.keyFile.c_str()));

    HttpClient systemTrust;
    auto refused = SendAndWait(systemTrust, Request(HttpMethod::Get, server.Url("/hello", "https")));
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->IsTransportError());
    EXPECT_EQ(refused->transportError, 60) << refused->transportMessage;  // CURLE_PEER_FAILED_VERIFICATION

    // Same server and same URL as above; the CA file is the only difference between refusal and
    // success.
    HttpClient testTrust(HttpClient::Options{cert.certFile});
    auto accepted = SendAndWait(testTrust, Request(HttpMethod::Get, server.Url("/hello", "https")));
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->Ok()) << accepted->transportMessage;
    // The trailing space is right: no X-Client was sent, so the server appends an empty value.
    EXPECT_EQ(accepted->body, "hello ");
}

TEST(HttpClient, DestroyingTheClientAbortsTransfersAndDropsCallbacks) {
    LocalHttpServer server;
    // The test brings its own pool so that it can wait for the client's work after the client is
    // gone.
    ThreadPool pool(2);
    bool called = false;
    {
        HttpClient client(HttpClient::Options{"", &pool, nullptr});
        client.Get(server.Url("/slow"), [&](const HttpResponse&) { called = true; });
        // Gives the transfer time to start, so that the destructor meets it in flight.
        std::this_thread::sleep_for(100ms);
    }
    auto start = std::chrono::steady_clock::now();
    pool.WaitIdle();
    // Left alone, /slow would hold a worker for about 3 s; being idle this soon means the transfer
    // was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1500ms);
    // Drains the queue once more, so a callback that was still queued would show itself.
    nettest::PumpFor(50ms);
    EXPECT_FALSE(called);
}

TEST(HttpClient, BlockingAndQueuedRequestsRunConcurrently) {
    LocalHttpServer server;
    HttpClient client;
    // Atomic because two threads count in it. `delivered` below can be a plain int, as its
    // callbacks run only while this thread drains the queue.
    std::atomic<int> blockingOk{0};
    std::vector<std::thread> threads;
    // Few enough at once for cpp-httplib's listen backlog of 5, or SYN retries add a second.
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 10; ++k)
                if (client.Perform(Request(HttpMethod::Get, server.Url("/hello"))).Ok()) ++blockingOk;
        });
    int delivered = 0;
    for (int i = 0; i < 20; ++i)
        client.Get(server.Url("/hello"), [&](const HttpResponse& r) { delivered += r.Ok() ? 1 : 0; });
    // Joined before any pumping: the 2 x 10 blocking requests have to finish without help from the
    // main-thread queue.
    for (auto& t : threads) t.join();
    EXPECT_TRUE(nettest::PumpUntil([&] { return delivered == 20; }, 10s));
    EXPECT_EQ(blockingOk.load(), 20);
}

}  // namespace
}  // namespace engine
