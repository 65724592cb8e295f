/*
 * Keeps one setter in a function-local static, built on first use, and forwards level counts to
 * it.
 */
#include "settings/LevelMapLayoutSeam.h"

#include <utility>
#include "platform/core/FreshGame.h"

namespace {
LevelMapLayoutSeam::Setter& Installed() {
    static engine::Fresh<LevelMapLayoutSeam::Setter> setter;
    return setter;
}
}  // namespace

void LevelMapLayoutSeam::SetAmountLevelShow(int amount) {
    // Calling an empty std::function throws, hence the test.
    if (Installed()) Installed()(amount);
}

void LevelMapLayoutSeam::Install(Setter setter) {
    Installed() = std::move(setter);
}

bool LevelMapLayoutSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}
