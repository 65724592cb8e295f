/*
 * Checks that startup hooks run once each, in the order added and only in their own phase. Hooks
 * are kept outside the test, and these capture a local string by reference, so a test has to run
 * the phase of each hook it adds before it returns.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/StartupHooks.h"

namespace engine {
namespace {

TEST(StartupHooks, EachHookRunsOnceInOrderAndAThrowDoesNotStopTheOthers) {
    std::string ran;
    LogCapture log;
    StartupHooks::AddBeforeFirstScene([&] { ran += "a"; });
    StartupHooks::AddBeforeFirstScene([] { throw std::runtime_error("bad hook"); });
    StartupHooks::AddBeforeFirstScene([&] { ran += "b"; });
    StartupHooks::RunBeforeFirstScene();
    // The first run has used up the hooks, so this one adds nothing to ran or to the log.
    StartupHooks::RunBeforeFirstScene();
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(log.Texts(LogLevel::Exception), std::vector<std::string>{"bad hook"});

    StartupHooks::AddBeforeFirstScene([&] { ran += "c"; });
    StartupHooks::RunBeforeFirstScene();
    EXPECT_EQ(ran, "abc");
}

TEST(StartupHooks, EachPhaseRunsOnlyItsOwnHooks) {
    std::string ran;
    StartupHooks::AddAfterFirstScene([&] { ran += "after"; });
    StartupHooks::AddBeforeSplash([&] { ran += "splash,"; });
    StartupHooks::RunBeforeSplash();
    EXPECT_EQ(ran, "splash,");
    StartupHooks::RunAfterFirstScene();
    StartupHooks::RunBeforeSplash();
    EXPECT_EQ(ran, "splash,after");
}

}  // namespace
}  // namespace engine
