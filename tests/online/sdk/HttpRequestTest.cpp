// HTTP requests as SDK actions against a loopback server: success, the failure text of an error
// answer, bodies and content types, headers, time-outs and refused connections, and the probe.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "online/sdk/FileGetRequest.h"
#include "online/sdk/HttpRequest.h"
#include "online/sdk/HttpSequence.h"
#include "online/sdk/NetCheckRequest.h"
#include "platform/core/Task.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/FileStorage.h"
#include "tests/online/sdk/SdkTestKit.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

struct Seen {
    std::string method, body, contentType, custom;
    bool hasContentType = false;
};

class HttpRequestTest : public testing::Test {
protected:
    void SetUp() override {
        server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"a\":1}", "application/json");
        });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("missing", "text/plain");
        });
        server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            res.set_content("late", "text/plain");
        });
        server.server().Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            seen = {req.method, req.body, req.get_header_value("Content-Type"), req.get_header_value("X-Sdk"),
                    req.has_header("Content-Type")};
            res.set_content("posted", "text/plain");
        });
        server.Start();
    }

    Seen Last() {
        std::lock_guard lock(mutex);
        return seen;
    }

    static std::string Message(std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    testkit::LoopbackHttpServer server;
    std::mutex mutex;
    Seen seen;
};

TEST_F(HttpRequestTest, ASuccessGivesTheBodyAndIsDone) {
    HttpRequest request(server.Url("/ok"), engine::HttpMethod::Get);
    EXPECT_EQ(request.InvokeAndGet(), "{\"a\":1}");
    EXPECT_TRUE(request.Done());
    EXPECT_EQ(request.Exception(), nullptr);
}

TEST_F(HttpRequestTest, AnErrorAnswerFailsWithTheStatusNameThenTheBody) {
    HttpRequest request(server.Url("/missing"), engine::HttpMethod::Get);
    EXPECT_EQ(request.InvokeAndGet(), std::nullopt);
    EXPECT_FALSE(request.Done());
    ASSERT_NE(request.Exception(), nullptr);
    EXPECT_EQ(Message(request.Exception()), "NotFoundmissing");
}

TEST_F(HttpRequestTest, ABlankBodyIsNotSentAndCarriesNoContentType) {
    for (std::optional<std::string> body :
         {std::optional<std::string>("  \t\n "), std::optional<std::string>()}) {
        HttpRequest request(server.Url("/echo"), engine::HttpMethod::Post, body);
        EXPECT_EQ(request.InvokeAndGet(), "posted");
        auto last = Last();
        EXPECT_EQ(last.method, "POST");
        EXPECT_EQ(last.body, "");
        EXPECT_FALSE(last.hasContentType);
    }
}

TEST_F(HttpRequestTest, AJsonBodyGoesOutWithItsContentTypeAndTheHeaders) {
    HttpRequest request(server.Url("/echo"), engine::HttpMethod::Post, "{\"k\":\"v\"}",
                        HttpRequest::HeaderMap{{"X-Sdk", "core"}});
    request.Invoke();
    auto last = Last();
    EXPECT_EQ(last.body, "{\"k\":\"v\"}");
    EXPECT_EQ(last.contentType.rfind("application/json", 0), 0u);
    EXPECT_EQ(last.custom, "core");
}

TEST_F(HttpRequestTest, ATimeOutOrARefusedConnectionIsAFailureAndNothingThrows) {
    HttpRequest slow(server.Url("/slow"), engine::HttpMethod::Get);
    EXPECT_EQ(slow.Timeout, std::chrono::milliseconds(100000));
    slow.Timeout = std::chrono::milliseconds(100);
    EXPECT_NO_THROW(slow.Invoke());
    EXPECT_FALSE(slow.Done());
    EXPECT_EQ(Message(slow.Exception()), engine::OperationCanceled().what());

    HttpRequest refused(testkit::LoopbackHttpServer::ClosedUrl("/"), engine::HttpMethod::Get);
    EXPECT_NO_THROW(refused.Invoke());
    EXPECT_FALSE(refused.Done());
    EXPECT_NE(refused.Exception(), nullptr);
}

TEST_F(HttpRequestTest, TheProbeSaysWhetherAnAnswerCameAndIsAlwaysDone) {
    engine::DeviceLocale::SetOverride("en_US");
    auto saved = NetCheckRequest::Addresses();
    NetCheckRequest::SetAddresses({.persian = "", .chinese = "", .international = server.Url("/ok")});
    NetCheckRequest reachable;
    EXPECT_TRUE(reachable.InvokeAndGet());
    EXPECT_TRUE(reachable.Done());

    NetCheckRequest::SetAddresses({.persian = "", .chinese = "", .international = server.Url("/missing")});
    NetCheckRequest unreachable;
    EXPECT_FALSE(unreachable.InvokeAndGet());
    EXPECT_TRUE(unreachable.Done());
    EXPECT_NE(unreachable.Exception(), nullptr);
    NetCheckRequest::SetAddresses(saved);
    engine::DeviceLocale::SetOverride(std::nullopt);

    EXPECT_EQ(NetCheckRequest::AddressFor("fa-IR"), saved.persian);
    EXPECT_EQ(NetCheckRequest::AddressFor("zh-CN"), saved.chinese);
    EXPECT_EQ(NetCheckRequest::AddressFor("en-US"), saved.international);
}

class ScheduledHttpTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        server.server().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server.Start();
        FGameObj::Instance();
        FAction::Start();
        Frames(1);
    }
    testkit::LoopbackHttpServer server;
};

TEST_F(ScheduledHttpTest, AScheduledRequestRunsOnThePoolAndASequenceEndsWithTheText) {
    auto request = std::make_shared<HttpRequest>(server.Url("/ok"), engine::HttpMethod::Get);
    request->Schedule();
    FrameThenSettle();
    EXPECT_EQ(request->Result(), "hello");

    auto sequence = std::make_shared<HttpSequence>(engine::HttpMethod::Get, server.Url("/ok"));
    FGameObj::Instance()->StartCoroutine(sequence);
    ASSERT_TRUE(Eventually([&] {
        Frames(1);
        return sequence->Done();
    }));
    EXPECT_FALSE(sequence->Failed());
    EXPECT_EQ(sequence->CurrentValue(), "hello");
}

std::string FailureText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class FileGetRequestTest : public ScheduledHttpTest {
protected:
    void SetUp() override {
        ScheduledHttpTest::SetUp();
        server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'x'), "application/octet-stream");
        });
        server.server().Get("/gone", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("gone", "text/plain");
        });
    }
    std::string Stored(const std::string& path) {
        return engine::FileStorage().ReadText(path).value().value_or("<none>");
    }
};

TEST_F(FileGetRequestTest, ADownloadWritesItsFileAndEndsDoneAtOneHundred) {
    FileGetRequest download(server.Url("/big"), "downloads/level.bin");
    EXPECT_EQ(download.progress(), 0);
    download.Invoke();  // returns at once; the pool downloads
    ASSERT_TRUE(Eventually([&] { return download.Done(); }));
    EXPECT_EQ(download.progress(), 100);
    EXPECT_EQ(download.Exception(), nullptr);
    EXPECT_EQ(Stored("downloads/level.bin"), std::string(256 * 1024, 'x'));
}

TEST_F(FileGetRequestTest, AFailedDownloadKeepsTheOldFileAndItsFailure) {
    ASSERT_TRUE(engine::FileStorage().WriteText("downloads/old.txt", "old"));
    for (const std::string& url : {server.Url("/gone"), testkit::LoopbackHttpServer::ClosedUrl("/")}) {
        FileGetRequest download(url, "downloads/old.txt");
        download.Invoke();
        ASSERT_TRUE(Eventually([&] { return download.Done(); })) << url;
        EXPECT_EQ(download.progress(), 100);
        EXPECT_NE(download.Exception(), nullptr) << url;
        EXPECT_EQ(Stored("downloads/old.txt"), "old");
    }
    FileGetRequest missing(server.Url("/gone"), "x");
    missing.Invoke();
    ASSERT_TRUE(Eventually([&] { return missing.Done(); }));
    EXPECT_EQ(FailureText(missing.Exception()), "NotFoundgone");
}

TEST_F(FileGetRequestTest, ADestinationOutsideTheDataFolderIsRefused) {
    FileGetRequest download(server.Url("/ok"), "../outside.txt");
    download.Invoke();
    ASSERT_TRUE(Eventually([&] { return download.Done(); }));
    EXPECT_NE(download.Exception(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(headless->dataDir().Path().parent_path() / "outside.txt"));
}

}  // namespace
