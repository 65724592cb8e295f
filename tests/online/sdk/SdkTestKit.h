#pragma once
// The SDK tests' fixture: a headless application on a fixed clock with its own data folder, and
// the SDK's process-wide state (initialisation state, events, queues, main thread) put back to a
// fresh start before and after each test. Pool work a test starts is waited for when it ends.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "online/sdk/FAction.h"
#include "online/sdk/FFile.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/FThreadService.h"
#include "online/sdk/OrvexMain.h"
#include "platform/storage/DataFolder.h"
#include "platform/threads/ThreadPool.h"
#include "tests/support/HeadlessApp.h"

namespace sdktest {

class SdkTest : public testing::Test {
protected:
    void SetUp() override {
        headless = std::make_unique<testkit::HeadlessApp>();
        engine::DataFolder::SetPath(headless->dataDir().Path());
        FFile::Start();
    }
    void TearDown() override {
        engine::ThreadPool::Shared().WaitIdle();
        headless.reset();
    }

    engine::Application& app() { return headless->app(); }
    void Frames(int n) { headless->Frames(n); }
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames = 6000) {
        return headless->FramesUntil(pred, maxFrames);
    }
    // Steps a frame and waits for the pool to finish what the frame handed it.
    void FrameThenSettle() {
        app().Step();
        Settle();
    }
    // Waits (in real time, bounded) until the pool has nothing queued or running.
    static void Settle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::ThreadPool::Shared().Pending() > 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }
    // Waits in real time, bounded, for something another thread does.
    static bool Eventually(const std::function<bool()>& pred) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();
        }
        return true;
    }

    std::unique_ptr<testkit::HeadlessApp> headless;
};

}  // namespace sdktest
