#include "platform/core/StartupHooks.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

struct Pending {
    std::vector<std::function<void()>> hooks;
    std::size_t ran = 0;
};

Pending& BeforeSplash() {
    static Pending state;
    return state;
}

Pending& BeforeFirstScene() {
    static Pending state;
    return state;
}

Pending& AfterFirstScene() {
    static Pending state;
    return state;
}

// A fresh game has no hook filed: each start-up files its own again (a once-per-process list would
// leave the second game in a process without the handlers its first phase run added).
const FreshGame::Entry freshGame{[] {
    for (Pending* state : {&BeforeSplash(), &BeforeFirstScene(), &AfterFirstScene()}) *state = Pending();
}};

void Add(Pending& state, std::function<void()> hook) {
    if (hook) state.hooks.push_back(std::move(hook));
}

void Run(Pending& state) {
    while (state.ran < state.hooks.size()) {
        auto hook = state.hooks[state.ran++];  // a hook may add further hooks
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

}  // namespace

void StartupHooks::AddBeforeSplash(std::function<void()> hook) {
    Add(BeforeSplash(), std::move(hook));
}
void StartupHooks::AddBeforeFirstScene(std::function<void()> hook) {
    Add(BeforeFirstScene(), std::move(hook));
}
void StartupHooks::AddAfterFirstScene(std::function<void()> hook) {
    Add(AfterFirstScene(), std::move(hook));
}

void StartupHooks::RunBeforeSplash() {
    Run(BeforeSplash());
}
void StartupHooks::RunBeforeFirstScene() {
    Run(BeforeFirstScene());
}
void StartupHooks::RunAfterFirstScene() {
    Run(AfterFirstScene());
}

}  // namespace engine
