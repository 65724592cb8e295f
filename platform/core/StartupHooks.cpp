#include "platform/core/StartupHooks.h"

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {
namespace {

struct Pending {
    std::vector<std::function<void()>> hooks;
    std::size_t ran = 0;
};

Pending& State() {
    static Pending state;
    return state;
}

}  // namespace

void StartupHooks::AddBeforeFirstScene(std::function<void()> hook) {
    if (hook) State().hooks.push_back(std::move(hook));
}

void StartupHooks::RunBeforeFirstScene() {
    auto& state = State();
    while (state.ran < state.hooks.size()) {
        auto hook = state.hooks[state.ran++];  // a hook may add further hooks
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Exception(e.what());
        }
    }
}

}  // namespace engine
