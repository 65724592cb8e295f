// The SDK's initialisation: modules in table order, the state moves, the single completion event,
// repeated starts, and failures inside and outside the modules' routines.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "online/sdk/FGenerics.h"
#include "online/sdk/IFInit.h"
#include "online/sdk/OrvexMain.h"
#include "online/sdk/UnitAction.h"
#include "platform/core/StartupHooks.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace {

std::vector<std::string> trace;

enum class Fault { None, InRoutine, InInit };

class ScriptedModule : public IFInit {
public:
    ScriptedModule(std::string name, const Fault* fault) : name(std::move(name)), fault(fault) {}

    FEnumerator Init() override {
        if (*fault == Fault::InInit) throw std::runtime_error("init of " + name + " failed");
        return Run(name, *fault);
    }

private:
    static FEnumerator Run(std::string name, Fault fault) {
        trace.push_back("start " + name);
        co_yield nullptr;
        if (fault == Fault::InRoutine) throw std::runtime_error(name + " failed");
        trace.push_back("end " + name);
    }

    std::string name;
    const Fault* fault;
};

class OrvexMainTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        trace.clear();
        OrvexMain::OnInitComplete.Add(engine::EventKey::Tag(this), [this] {
            ++completions;
            completeSeenByHandler = OrvexMain::InitComplete();
        });
    }
    void TearDown() override {
        for (const auto& name : registered) FGenerics::Unregister(name);
        SdkTest::TearDown();
    }

    // Files a module under a name of the type table, so it takes that name's place.
    void AddModule(const std::string& tableName, const std::string& label, const Fault* fault) {
        FGenerics::Register<ScriptedModule, IFInit>(
            tableName, [label, fault] { return std::make_shared<ScriptedModule>(label, fault); });
        registered.push_back(tableName);
    }

    bool RunUntilSettled() {
        return FramesUntil([] { return OrvexMain::InitState == ExecState::Succeed; }, 200);
    }

    Fault none = Fault::None;
    int completions = 0;
    bool completeSeenByHandler = false;
    std::vector<std::string> registered;
};

TEST_F(OrvexMainTest, RunsModulesInTableOrderThenSucceedsAndRaisesTheEventOnce) {
    AddModule("OrvexInitFirebase", "analytics", &none);  // registered first, runs after the others
    AddModule("OrvexAdvertisingId", "advertising id", &none);
    AddModule("Test.LateModule", "late", &none);  // not in the table: after every table type

    OrvexMain::Init();
    EXPECT_EQ(OrvexMain::InitState, ExecState::Processing);  // the first step runs inside Init
    EXPECT_TRUE(trace.empty());                              // modules start on later frames
    ASSERT_TRUE(RunUntilSettled());

    EXPECT_EQ(trace,
              (std::vector<std::string>{"start advertising id", "end advertising id", "start analytics",
                                        "end analytics", "start late", "end late"}));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completeSeenByHandler);
    EXPECT_NE(FGameObj::Instance(), nullptr);
}

TEST_F(OrvexMainTest, AnotherInitDuringARunOrAfterSuccessStartsNothing) {
    AddModule("OrvexAdvertisingId", "advertising id", &none);
    OrvexMain::Init();
    Frames(1);
    OrvexMain::Init();
    ASSERT_TRUE(RunUntilSettled());
    OrvexMain::Init();
    Frames(20);

    EXPECT_EQ(trace, (std::vector<std::string>{"start advertising id", "end advertising id"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(OrvexMainTest, AFailingModuleRoutineSetsFailedAndTheRunGoesOn) {
    Fault failing = Fault::InRoutine;
    AddModule("OrvexAdvertisingId", "advertising id", &failing);
    AddModule("OrvexInitFirebase", "analytics", &none);

    OrvexMain::Init();
    ASSERT_TRUE(FramesUntil([] { return OrvexMain::InitState == ExecState::Failed; }, 50));
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(RunUntilSettled());

    EXPECT_EQ(trace, (std::vector<std::string>{"start advertising id", "start analytics", "end analytics"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(OrvexMainTest, AFailureOutsideTheRoutinesEndsTheRunFailedAndALaterInitStartsOver) {
    Fault fault = Fault::InInit;
    AddModule("OrvexAdvertisingId", "advertising id", &none);
    AddModule("OrvexInitFirebase", "analytics", &fault);

    OrvexMain::Init();
    Frames(50);
    EXPECT_EQ(OrvexMain::InitState, ExecState::Failed);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"start advertising id", "end advertising id"}));

    fault = Fault::None;
    trace.clear();
    OrvexMain::Init();
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_EQ(trace, (std::vector<std::string>{"start advertising id", "end advertising id",
                                               "start analytics", "end analytics"}));
    EXPECT_EQ(completions, 1);
}

// Once per process: the phases' hooks run only once.
TEST_F(OrvexMainTest, TheStartUpPhasesStartTheSdk) {
    OrvexMain::RegisterStartupHooks();
    engine::StartupHooks::RunBeforeSplash();
    EXPECT_EQ(FFile::PersistentDataPath(), headless->dataDir().Str());
    engine::StartupHooks::RunBeforeFirstScene();
    EXPECT_EQ(OrvexMain::InitState, ExecState::Processing);
    engine::StartupHooks::RunAfterFirstScene();
    EXPECT_EQ(FThreadService::MainThreadId(), std::this_thread::get_id());

    std::atomic<bool> ran{false};
    std::make_shared<UnitAction<>>([&] { ran = true; })->Schedule();
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_TRUE(Eventually([&] { return ran.load(); }));
    EXPECT_EQ(completions, 1);
}

// --- the registration table

class Hosted : public engine::Behaviour, public ITerminalService {
    ENGINE_TYPE_NAME("Orvex.Test.Hosted")
public:
    void OnPostStop() override {}
};

class Plain : public ITerminalService {
public:
    void OnPostStop() override {}
};

TEST(FGenerics, AClassThatCannotBeMadeIsLeftOutAndTheRestAreMadeInOrder) {
    FGenerics::Register<Plain, ITerminalService>("Test.First");
    FGenerics::Register<Plain, ITerminalService>(
        "Test.Broken", []() -> std::shared_ptr<Plain> { throw std::runtime_error("no"); });
    FGenerics::Register<Hosted, ITerminalService>();  // a component, and no application to host it
    FGenerics::Register<Plain, ITerminalService>("Test.Last");

    auto made = FGenerics::GetInstances<ITerminalService>();
    EXPECT_EQ(made.size(), 2u);

    for (auto name : {"Test.First", "Test.Broken", "Orvex.Test.Hosted", "Test.Last"})
        FGenerics::Unregister(name);
}

TEST(FGenerics, AComponentWithoutAHostFailsWithTheTypesFullName) {
    try {
        FGenerics::GetInstance<Hosted>();
        FAIL() << "expected a failure";
    } catch (const FSdkException& e) {
        EXPECT_STREQ(e.what(), "Failed to created instance of type: Orvex.Test.Hosted");
    }
}

TEST_F(OrvexMainTest, AComponentInstanceLivesOnTheHostObject) {
    auto hosted = FGenerics::GetInstance<Hosted>();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->gameObject()->name(), "Orvex");
    EXPECT_EQ(FGenerics::GetInstance<Hosted>(), hosted);
}

}  // namespace
