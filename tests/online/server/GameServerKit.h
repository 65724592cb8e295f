#pragma once
// The game-server tests' fixture: a headless application with its own data folder, a network the
// device reports as up, the game-server peer of tests/peers on a free loopback port, and the
// online layer's process-wide state put back to a fresh start around each test. Waits step frames
// and drain the network callbacks until a condition holds, bounded in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/sdk/FDataPool.h"
#include "online/sdk/OrvexMain.h"
#include "online/server/GameSession.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/SendMessageWorker.h"
#include "online/server/UserDataManager.h"
#include "platform/net/Reachability.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/threads/MainThreadQueue.h"
#include "tests/platform/net/NetTestKit.h"
#include "tests/platform/net/PeerProcess.h"
#include "tests/support/HeadlessApp.h"

namespace servertest {

using json = nlohmann::json;
using namespace std::chrono_literals;

inline void ResetOnlineState() {
    NetMonobehavior::ResetStatics();
    UserDataManager::ResetStatics();
    FFutureManager::instance().Clear();
    OrvexMain::InitState = ExecState::NotStarted;
    OrvexMain::OnInitComplete.Clear();
    GameServerSettings::Reset();
}

class GameServerTest : public testing::Test {
protected:
    void SetUp() override {
        headless = std::make_unique<testkit::HeadlessApp>();
        engine::DataFolder::SetPath(headless->dataDir().Path());
        engine::Reachability::SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        headless.reset();
        peer.reset();
        engine::Reachability::SetOverride(std::nullopt);
    }

    // Starts the peer and points the game at it.
    void StartPeer(std::vector<std::string> args = {}) {
        peer = std::make_unique<nettest::PeerProcess>("game-server-peer.js", std::move(args));
        GameServerSettings::SetAddress("127.0.0.1");
        GameServerSettings::SetPort(peer->Port());
    }
    // The online objects as the game's first scene makes them.
    void StartOnline() {
        UserDataManager::Instance();
        SendMessageWorker::Instance();
        NetMonobehavior::Instance();
    }

    // Steps frames (draining network callbacks between them) until pred holds; false after a
    // minute of real time, a bound only a failure reaches, generous for a loaded machine.
    bool Until(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 60s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            headless->app().Step();
            if (pred()) return true;
            nettest::PumpUntil(pred, 2ms);
            if (pred()) return true;
        }
        return pred();
    }
    bool Frames(int n) {
        headless->Frames(n);
        return true;
    }

    // The client events the peer saw, as (name, first argument).
    std::vector<std::pair<std::string, json>> Events() const {
        std::vector<std::pair<std::string, json>> out;
        for (const std::string& line : peer->LinesWithPrefix("EVENT ")) {
            auto space = line.find(' ');
            out.emplace_back(line.substr(0, space), json::parse(line.substr(space + 1)));
        }
        return out;
    }
    std::vector<json> EventsNamed(const std::string& name) const {
        std::vector<json> out;
        for (auto& [event, body] : Events())
            if (event == name) out.push_back(body);
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (auto& [event, body] : Events())
            if (event != "f_ping") out.push_back(event);
        return out;
    }
    bool UntilEvent(const std::string& name, std::size_t count = 1) {
        return Until([&] { return EventsNamed(name).size() >= count; });
    }
    void Push(const std::string& event, const json& body) {
        peer->Send(json{{"cmd", "push"}, {"event", event}, {"args", json::array({body})}}.dump());
    }
    void Command(const json& cmd) { peer->Send(cmd.dump()); }
    // Logged in as a new account on a fresh start.
    void LoggedIn() {
        StartPeer();
        StartOnline();
        // The new account's push, then the start-up push of the refreshed record.
        ASSERT_TRUE(UntilEvent("cs_update_data", 2));
        ASSERT_TRUE(UserDataManager::LoginSuccess());
    }

    std::unique_ptr<testkit::HeadlessApp> headless;
    std::unique_ptr<nettest::PeerProcess> peer;
};

}  // namespace servertest
