#pragma once
// The test kit's application: a headless engine stepped by frames or seconds, with a fixed
// clock and time zone, a seeded generator, its own data folder and a log capture. Everything a
// test changes globally is put back when it goes.
#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/support/TempDir.h"

namespace testkit {

struct HeadlessOptions {
    std::string instant = "2026-01-01T00:00:00Z";
    int zoneMinutes = 0;
    int seed = 1;
    double frameDelta = 1.0 / 60.0;
};

class HeadlessApp {
public:
    explicit HeadlessApp(HeadlessOptions options = {});
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    engine::Application& app() { return *app_; }
    void Frames(int n) { app_->StepFrames(n); }
    void Seconds(double s) { app_->StepSeconds(s); }
    // Steps frames until the predicate holds; false when `maxFrames` pass first.
    template <class Pred>
    bool FramesUntil(Pred pred, int maxFrames = 6000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            app_->Step();
        }
        return pred();
    }

    const TempDir& dataDir() const { return dataDir_; }
    engine::LogCapture& log() { return log_; }

private:
    engine::Clock::Settings savedClock_;
    engine::Random::Settings savedRandom_;
    TempDir dataDir_;
    engine::LogCapture log_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace testkit
