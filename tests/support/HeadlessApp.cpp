/*
 * Saves the global clock and random state, pins both from the options, then builds the application
 * on top of them.
 */
#include "tests/support/HeadlessApp.h"

#include <stdexcept>

#include "platform/core/DateTime.h"

namespace testkit {

HeadlessApp::HeadlessApp(HeadlessOptions options)
    : savedClock_(engine::Clock::Save()), savedRandom_(engine::Random::Save()) {
    auto instant = engine::DateTime::Parse(options.instant);
    // Thrown before any global is changed, because a constructor that throws gets no destructor
    // call to restore them.
    if (!instant) throw std::invalid_argument("HeadlessApp: bad instant " + options.instant);
    engine::Clock::SetFixed(*instant);
    engine::Clock::SetTimeZoneOffset(options.zoneMinutes);
    engine::Random::InitState(options.seed);
    engine::ApplicationOptions appOptions;
    appOptions.headless = true;
    appOptions.frameDelta = options.frameDelta;
    app_ = std::make_unique<engine::Application>(appOptions);
}

HeadlessApp::~HeadlessApp() {
    // The application goes first, while the fixed clock is still in place.
    app_.reset();
    engine::Clock::Restore(savedClock_);
    engine::Random::Restore(savedRandom_);
}

}  // namespace testkit
