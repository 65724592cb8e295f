// The SDK host: the one "Orvex" object kept across loads, its per-frame event, and the single
// stop and continue that the application's focus, pause and quit notices come to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/sdk/FGameObj.h"
#include "online/sdk/FGenerics.h"
#include "online/sdk/FMonoSingleton.h"
#include "platform/core/Scene.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace {

std::vector<std::string> events;

class RecordingStopService : public ITerminalService {
public:
    void OnPostStop() override {
        events.push_back(FGameObj::ApplicationRunning ? "post stop" : "post stop (not running)");
    }
};

class RecordingContinueService : public IPioneerService {
public:
    void OnPreContinue() override { events.push_back("pre continue"); }
};

class FGameObjTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        events.clear();
        FGenerics::Register<RecordingStopService, ITerminalService>("Test.StopService");
        FGenerics::Register<RecordingContinueService, IPioneerService>("Test.ContinueService");
        FGameObj::OnGameStop.Add(engine::EventKey::Tag(this), [] {
            events.push_back(FGameObj::ApplicationRunning ? "stop" : "stop (not running)");
        });
        FGameObj::OnGameContinue.Add(engine::EventKey::Tag(this), [] { events.push_back("continue"); });
        host = FGameObj::Instance();
        Frames(1);
    }
    void TearDown() override {
        FGenerics::Unregister("Test.StopService");
        FGenerics::Unregister("Test.ContinueService");
        SdkTest::TearDown();
    }

    FGameObj* host = nullptr;
};

TEST_F(FGameObjTest, TheHostIsOneKeptObjectNamedOrvex) {
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->gameObject()->name(), "Orvex");
    EXPECT_TRUE(FGameObj::ApplicationRunning);

    engine::SceneManager::RegisterSceneBuilder("SdkHostTestScene", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("SdkHostTestScene");
    EXPECT_EQ(FGameObj::Instance(), host);

    auto* other = engine::GameObject::Create("Orvex")->AddComponent<FGameObj>();
    EXPECT_EQ(FGameObj::Instance(), host);
    int updates = 0;
    FGameObj::OnUpdate.Add(engine::EventKey::Tag(&updates), [&] { ++updates; });
    Frames(3);
    EXPECT_EQ(updates, 3);  // the second component does not tick the SDK
    EXPECT_NE(other, host);
}

TEST_F(FGameObjTest, FocusLossThenPauseIsOneStopAndResumeThenFocusOneContinue) {
    app().SetFocus(false);
    app().SetPause(true);
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "post stop"}));
    EXPECT_TRUE(host->IsGameStop());

    events.clear();
    app().SetPause(false);
    app().SetFocus(true);
    EXPECT_EQ(events, (std::vector<std::string>{"pre continue", "continue"}));
    EXPECT_FALSE(host->IsGameStop());
}

// A quit loses the focus first, as a phone's does: the stop comes from the focus loss, once, and
// the application is no longer running after it.
TEST_F(FGameObjTest, AQuitStopsOnceThroughItsFocusLossAndLeavesTheApplicationNotRunning) {
    app().Quit();
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "post stop"}));
    EXPECT_FALSE(FGameObj::ApplicationRunning);
}

TEST_F(FGameObjTest, AQuitAfterAPauseAddsNoSecondStop) {
    app().SetPause(true);
    app().Quit();
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "post stop"}));
    EXPECT_FALSE(FGameObj::ApplicationRunning);
}

class HostedSingleton : public FMonoSingleton<HostedSingleton> {};

TEST_F(FGameObjTest, AMonoSingletonLivesOnTheHostAndASecondOneRemovesItself) {
    HostedSingleton* instance = HostedSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject(), host->gameObject());

    auto* elsewhere = engine::GameObject::Create("Elsewhere");
    elsewhere->AddComponent<HostedSingleton>();
    Frames(1);
    EXPECT_EQ(elsewhere->GetComponent<HostedSingleton>(), nullptr);
    EXPECT_EQ(HostedSingleton::Instance(), instance);
}

}  // namespace
