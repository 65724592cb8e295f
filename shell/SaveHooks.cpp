/*
 * Holds the single SaveHooks value: Set replaces both calls at once, Get reads them.
 */
#include "shell/SaveHooks.h"

#include <utility>
#include "platform/core/FreshGame.h"

namespace {

SaveHooks& Hooks() {
    static engine::Fresh<SaveHooks> hooks;
    return hooks;
}

}  // namespace

void SaveHooks::Set(SaveHooks hooks) {
    Hooks() = std::move(hooks);
}

const SaveHooks& SaveHooks::Get() {
    return Hooks();
}
