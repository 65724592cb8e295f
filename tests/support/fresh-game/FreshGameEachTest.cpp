// Every test starts from a fresh game, as a new process of the game would: the statics of the
// game (events, installed seams and services, singletons, caches) are returned to fresh before
// the test's fixture is made, and again once it is gone, as the game's own end does; so no test
// undoes what it set, and nothing a test leaves is met by the next or by the process's exit.
// A suite that keeps one application for all its tests (a world loaded once) keeps its game.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"

namespace {

class FreshGameEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Fresh(); }
    void OnTestEnd(const testing::TestInfo&) override { Fresh(); }

    static void Fresh() {
        if (!engine::Application::Current()) engine::FreshGame::Reset();
    }
};

// Before main: gtest_main's InitGoogleTest keeps the listeners already appended.
const bool appended = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameEachTest);
    return true;
}();

}  // namespace
