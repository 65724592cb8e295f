#include "data/BaseUserData.h"

#include <utility>

namespace {
std::function<void()>& SaveHook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void BaseUserData::Save() {
    if (SaveHook()) SaveHook()();
}

void BaseUserData::SetSaveHook(std::function<void()> hook) {
    SaveHook() = std::move(hook);
}
