#pragma once
// The executable's own start-up in this process, headless, on the test kit's application: the
// tests that look inside the running game (which slots are filled, what an event carried) start it
// exactly as a run does, for a fresh player who answered the consent question in an earlier run.
// Everything it changes globally is put back when it goes.
#include <filesystem>
#include <string>

#include "tests/support/HeadlessApp.h"

namespace apptest {

class InProcessGame {
public:
    // `resources`: the asset folder the game reads; empty, the source tree's.
    explicit InProcessGame(std::filesystem::path resources = {});
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    // Stored settings for the run, as an earlier run or remote configuration left them.
    void StoreSetting(const std::string& key, int value);
    // The run's start-up (Run.h) up to its first frame.
    void Start();
    // Steps until the first level is on the game screen with its cover lifted and play has begun.
    bool UntilTheLevelPlays();
    // Runs script lines (tests/scripts' commands) against the running game; 0 when all passed.
    int RunScript(const std::string& text);

    testkit::HeadlessApp& kit() { return kit_; }

private:
    testkit::HeadlessApp kit_;
};

}  // namespace apptest
