/*
 * Stands in for the log server so that tests can see what the sender really posts. Batch posts are
 * unpacked down to the uuid of each record, and single posts are kept as raw text. SetMode picks
 * the status or the address, while Hold and Release keep a batch waiting inside its handler.
 * Handlers run on the server's threads and the test reads from its own, so the recorded state is
 * shared under one mutex. The fixture adds the flush helper and joins the warehouse threads at the
 * end.
 */
#pragma once
// A loopback log endpoint that records every batch it is given and answers up, 500, slowly or
// not at all (its address swapped for a closed port), and the warehouse fixture.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "analytics/LogSendService.h"
#include "analytics/WarehouseServices.h"
#include "tests/online/config/ConfigTestKit.h"
#include "tests/support/LoopbackHttpServer.h"

namespace warehousetest {

enum class Mode { Up, Error500, Down };

class LogEndpoint {
public:
    LogEndpoint() {
        server.server().Post(
            BatchWrapper::BatchPath, [this](const httplib::Request& req, httplib::Response& res) {
                std::unique_lock lock(mutex);
                if (hold) {
                    ++held;
                    // Waiting gives up the mutex, so Held, SetMode and Release can still run. The
                    // status is read after the wait, so a mode set during the hold applies to the
                    // held request.
                    released.wait(lock, [this] { return !hold; });
                    --held;
                }
                auto texts = nlohmann::json::parse(req.body);
                std::vector<std::string> uuids;
                for (const auto& text : texts) {
                    auto wrapper = nlohmann::json::parse(text.get<std::string>());
                    // A record in a batch must have a uuid: a null does not convert to a string
                    // and throws.
                    uuids.push_back(nlohmann::json::parse(wrapper["data"].get<std::string>())["uuid"]);
                }
                // The size is noted for a 500 as well; the uuids count as acknowledged only with a
                // 200.
                batches.push_back(texts.size());
                if (status == 200)
                    for (auto& u : uuids) acknowledged.push_back(u);
                res.status = status;
                res.set_content(answer, "application/json");
            });
        server.server().Post(DataWrapper::SinglePath,
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 std::lock_guard lock(mutex);
                                 singles.push_back(req.body);
                                 res.set_content("Request processed successfully.\r\n", "text/plain");
                             });
        server.Start();
        SetMode(Mode::Up);
    }
    // Frees a handler still waiting on the hold, which would otherwise keep the server from
    // shutting down.
    ~LogEndpoint() { Release(); }

    void SetMode(Mode mode) {
        std::lock_guard lock(mutex);
        status = mode == Mode::Error500 ? 500 : 200;
        // Down leaves the server running and only points the sender at a closed port.
        SdkSettings::SetLogHost(mode == Mode::Down ? testkit::LoopbackHttpServer::ClosedUrl("")
                                                   : server.Url(""));
    }
    void Hold() {
        std::lock_guard lock(mutex);
        hold = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex);
            hold = false;
        }
        released.notify_all();
    }
    // Requests that reached the endpoint and wait on the hold.
    int Held() {
        std::lock_guard lock(mutex);
        return held;
    }
    std::vector<std::size_t> Batches() {
        std::lock_guard lock(mutex);
        return batches;
    }
    std::vector<std::string> Acknowledged() {
        std::lock_guard lock(mutex);
        return acknowledged;
    }
    std::vector<std::string> Singles() {
        std::lock_guard lock(mutex);
        return singles;
    }

    // The handler reads this text on a server thread, so set it before any record is posted.
    std::string answer = R"({"successCount":1,"failCount":0,"errors":[]})";

private:
    std::mutex mutex;
    std::condition_variable released;
    bool hold = false;
    int held = 0;
    int status = 200;
    std::vector<std::size_t> batches;
    std::vector<std::string> acknowledged, singles;
    // Declared last and so destroyed first, while the mutex and lists its handlers use still
    // exist.
    testkit::LoopbackHttpServer server;
};

class WarehouseTest : public configtest::ConfigTest {
protected:
    void TearDown() override {
        // Joined before the base fixture takes down what those threads may still use.
        WarehouseThreads::Join();
        ConfigTest::TearDown();
    }
    // One scheduler pass per frame: step until the flush has had its turn and the pool is idle.
    void FlushPass() {
        for (int i = 0; i < 3; ++i) FrameThenSettle();
    }
    static FLevelLog Level(LevelStatus status) {
        return FLevelLog(5, "EASY", status, engine::TimeSpan::FromSeconds(30.9), 1);
    }
};

}  // namespace warehousetest
