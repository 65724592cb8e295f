/*
 * Checks how network state and the user's region are found, with the outside world replaced by
 * overrides and a local HTTP server. The first test steps frames while the reachability override
 * changes and records what InternetManager announces. The RegionLookup tests follow a region code
 * from the stored setting, to the device locale as a stand-by, to the server's answer, which is
 * written back to the setting for later calls.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/net/Reachability.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/GameUtils.h"
#include "shell/InternetManager.h"
#include "shell/VardiLocaleUltil.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::NetworkReachability;
using engine::Reachability;

TEST(InternetManager, AnnouncesEachChangeOnce) {
    testkit::HeadlessApp kit;
    std::vector<bool> seen;
    // Only the address matters: it is the key under which the callback is added and later removed.
    static const int listener = 0;
    InternetManager::internetCallback.Add(engine::EventKey::Tag(&listener), [&](bool on) { seen.push_back(on); });
    // Set before the instance is created, so the manager starts from the offline state.
    Reachability::SetOverride(NetworkReachability::NotReachable);
    InternetManager::Instance();
    kit.Frames(3);  // starting offline raises nothing
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    kit.Frames(3);
    Reachability::SetOverride(NetworkReachability::NotReachable);
    kit.Frames(3);
    Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
    kit.Frames(3);
    // The override and the callback list are static and outlive the test. The callback also refers
    // to a local vector, so it must be removed before the function ends.
    Reachability::SetOverride(std::nullopt);
    InternetManager::internetCallback.Remove(engine::EventKey::Tag(&listener));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

class RegionLookup : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::SetPath(kit.dataDir().Path());
        // The device says VN while the server answers DE, so a result shows which source it came
        // from.
        engine::DeviceLocale::SetOverride("vi_VN.UTF-8");
        // The handler runs on the server's own thread, which is why the hit counter is atomic. The
        // status and body are plain members, so tests change them only between requests.
        server.server().Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            res.set_content(body, "application/json");
        });
        server.Start();
        VardiLocaleUltil::SetUrl(server.Url("/geo"));
    }
    // Steps until the server has been asked, then long enough for its answer to be handled.
    void Settle() {
        kit.Frames(1);  // the lookup starts at the end of a frame
        // Waits for both the request and the end of all routines, since a hit alone does not mean
        // that the answer has been handled. The sleep gives the network real time, and the limit
        // of 2500 rounds, at least 5 seconds, keeps a lost request from hanging the test.
        for (int i = 0; i < 2500 && (hits.load() < expectedHits || kit.app().RoutineCount() > 0); ++i) {
            kit.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    std::string Stored() { return engine::Settings::Shared().GetString(VardiLocaleUltil::KEY_REGION); }

    testkit::HeadlessApp kit;
    testkit::LoopbackHttpServer server;
    std::atomic<int> hits{0};
    int expectedHits = 1;
    int status = 200;
    std::string body = R"({"country":"Germany","countryCode":"DE","city":"Berlin"})";
};

TEST_F(RegionLookup, StoredCodesAnswerWithoutAskingAndTheServerCodeComesFirst) {
    // With only this key set, both calls return VN. Once the other key holds US, it takes priority
    // for OrvexCurrentRegion alone, and UserCountryCode still gives VN.
    engine::Settings::Shared().SetString(VardiLocaleUltil::KEY_REGION, "VN");
    EXPECT_EQ(VardiLocaleUltil::CurrentRegion(), "VN");
    EXPECT_EQ(VardiLocaleUltil::OrvexCurrentRegion(), "VN");
    engine::Settings::Shared().SetString(VardiLocaleUltil::KEY_ORVEX_REGION, "US");
    EXPECT_EQ(VardiLocaleUltil::OrvexCurrentRegion(), "US");
    kit.Frames(10);
    EXPECT_EQ(hits.load(), 0);
    EXPECT_EQ(GameUtils::UserCountryCode(), "VN");
}

TEST_F(RegionLookup, DeviceRegionAnswersWhileTheLookupStoresTheCode) {
    // Answers at once from the device locale and starts the lookup as a side effect; the stored DE
    // takes over from the next call.
    EXPECT_EQ(VardiLocaleUltil::CurrentRegion(), "VN");  // the device's own region
    Settle();
    EXPECT_EQ(Stored(), "DE");
    EXPECT_EQ(VardiLocaleUltil::CurrentRegion(), "DE");
}

TEST_F(RegionLookup, BadAnswersOnlyLog) {
    struct Case {
        int status;
        std::string body;
        std::string log;
    };
    const Case cases[] = {
        {200, "", "Response null"},
        {200, "<html>", "Region answer is not a JSON object: <html>"},
        {404, "missing", "HTTP/1.1 404 Not Found"},
    };
    for (const auto& c : cases) {
        status = c.status;
        body = c.body;
        // Without this reset the hit from the previous case would already satisfy Settle, which
        // could then return too early.
        hits = 0;
        kit.log().Clear();
        VardiLocaleUltil::Instance()->UpdateRegion();
        Settle();
        EXPECT_TRUE(kit.log().Contains(c.log)) << c.log;
        EXPECT_EQ(Stored(), "");
    }
    // An answer without a code stores the empty text, so the next call asks again.
    status = 200;
    body = R"({"country":"Nowhere"})";
    hits = 0;
    VardiLocaleUltil::Instance()->UpdateRegion();
    Settle();
    EXPECT_TRUE(engine::Settings::Shared().HasKey(VardiLocaleUltil::KEY_REGION));
    EXPECT_EQ(Stored(), "");
}

TEST_F(RegionLookup, NoNetworkLogsTheTransportError) {
    VardiLocaleUltil::SetUrl(testkit::LoopbackHttpServer::ClosedUrl("/geo"));
    EXPECT_EQ(VardiLocaleUltil::CurrentRegion(), "VN");
    // No request can reach the server, so Settle must wait for the routines alone and not for a
    // hit.
    expectedHits = 0;
    Settle();
    EXPECT_FALSE(kit.log().Texts(engine::LogLevel::Error).empty());
    // A failed lookup leaves the setting empty, so the device region goes on serving as the
    // answer.
    EXPECT_EQ(Stored(), "");
}

}  // namespace
