/*
 * Checks that FreshGame::Reset returns long-lived state to its starting point, so that a second
 * game can begin in the same process. Events, Fresh values, entries and FreshOnce take part simply
 * by existing, and an entry drops out when it is destroyed. Each test fills some state, resets,
 * and looks at what is left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/core/StartupHooks.h"

namespace engine {
namespace {

struct Hooks {
    // The two defaults differ in kind: answer starts empty, while tries must return to 3 and not
    // to zero.
    std::function<int()> answer;
    int tries = 3;
};

Event<int> staticEvent;
Fresh<Hooks> hooks;
Fresh<std::shared_ptr<int>> service;
Fresh<std::optional<std::string>> folder;

TEST(FreshGame, EventsLoseTheirHandlersAndFreshValuesGoBackToTheirDefaults) {
    int heard = 0;
    Event<int> member;  // an event an object owns is taken back as well, while it lives
    staticEvent.Add(EventKey::Tag(&heard), [&](int n) { heard += n; });
    member.Add(EventKey::Tag(&heard), [&](int n) { heard += n; });
    Event<int> copy = member;  // a copy files itself, with the handlers it was given
    hooks = Hooks{.answer = [] { return 42; }, .tries = 7};
    service = std::make_shared<int>(5);
    folder = "data";
    // Shows that the copy did hold a handler, without which its silence after the reset would
    // prove nothing.
    ASSERT_EQ(copy.Count(), 1u);

    FreshGame::Reset();

    staticEvent.Invoke(1);
    member.Invoke(1);
    copy.Invoke(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(hooks.answer);
    EXPECT_EQ(hooks.tries, 3);
    EXPECT_FALSE(service);
    EXPECT_FALSE(folder.has_value());
}

TEST(FreshGame, EntriesRunInFilingOrderUntilTheyAreGoneAndAThrowStopsNoOther) {
    std::string ran;
    LogCapture log;
    {
        FreshGame::Entry first{[&] { ran += "a"; }};
        FreshGame::Entry failing{[] { throw std::runtime_error("bad reset"); }};
        FreshGame::Entry last{[&] { ran += "b"; }};
        // Filed and destroyed before the reset, so its text must stay out of ran.
        auto gone = std::make_unique<FreshGame::Entry>([&] { ran += "gone"; });
        gone.reset();
        // Runs "a", then the throwing entry, then "b". The exception ends up in the log and does
        // not reach this caller.
        FreshGame::Reset();
    }
    FreshGame::Reset();  // the entries have left with their scope
    EXPECT_EQ(ran, "ab");
    EXPECT_EQ(log.Texts(LogLevel::Exception), std::vector<std::string>{"bad reset"});
}

TEST(FreshGame, OnceSetUpRunsAgainAfterAFreshGameAndStartupHooksStartOver) {
    int registered = 0;
    std::string ran;
    FreshOnce once;
    once([&] { ++registered; });
    // Ignored, as once has already run; registered stays 1 until the reset arms it again.
    once([&] { ++registered; });
    StartupHooks::AddBeforeSplash([&] { ran += "first game,"; });
    StartupHooks::RunBeforeSplash();
    EXPECT_EQ(registered, 1);

    FreshGame::Reset();

    once([&] { ++registered; });
    StartupHooks::AddBeforeSplash([&] { ran += "second game"; });
    StartupHooks::RunBeforeSplash();  // only the second game's own hook
    EXPECT_EQ(registered, 2);
    EXPECT_EQ(ran, "first game,second game");
}

}  // namespace
}  // namespace engine
