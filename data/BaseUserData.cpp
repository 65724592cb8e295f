/*
 * Sends a save request to the hook when one is set and otherwise to the save manager; with neither
 * present the request is dropped.
 */
#include "data/BaseUserData.h"

#include <utility>

#include "data/SaveManager.h"
#include "platform/core/FreshGame.h"

namespace {
std::function<void()>& SaveHook() {
    static engine::Fresh<std::function<void()>> hook;
    return hook;
}
}  // namespace

void BaseUserData::Save() {
    if (SaveHook()) {
        SaveHook()();
        return;
    }
    if (SaveManager* manager = SaveManager::Instance()) manager->RequestSaveSoon();
}

void BaseUserData::SetSaveHook(std::function<void()> hook) {
    SaveHook() = std::move(hook);
}
