#include "shell/SaveHooks.h"

#include <utility>

namespace {

SaveHooks& Hooks() {
    static SaveHooks hooks;
    return hooks;
}

}  // namespace

void SaveHooks::Set(SaveHooks hooks) {
    Hooks() = std::move(hooks);
}

const SaveHooks& SaveHooks::Get() {
    return Hooks();
}
