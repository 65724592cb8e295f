#pragma once
// The progress of an SDK job that runs once and may be run again after a failure (the SDK's
// initialisation). Plain values.
#include <cstdint>

enum class ExecState : int32_t { NotStarted = 0, Processing = 1, Succeed = 2, Failed = 3 };

class ExecStates {
public:
    // A job may start when it never ran or when its last run failed.
    static constexpr bool CanStart(ExecState state) {
        return state == ExecState::NotStarted || state == ExecState::Failed;
    }
};
