#pragma once
// Where the gameplay hands the game server a message that must wait for the login: the level
// stars report. The online layer installs the real queue at start-up; without it the report goes
// nowhere (and is never reported as sent).
#include <memory>

#include "platform/core/FreshGame.h"

class LoginGatedQueueSeam {
public:
    virtual ~LoginGatedQueueSeam() = default;
    // "cs_complete_level" {level, attempts = stars}, through the login gate.
    virtual void SendCompleteLevel(int level, int stars) = 0;

    static LoginGatedQueueSeam& Current();
    static void Install(std::shared_ptr<LoginGatedQueueSeam> seam) { installed() = std::move(seam); }
    static bool IsInstalled() { return installed() != nullptr; }

private:
    class Nothing;
    static std::shared_ptr<LoginGatedQueueSeam>& installed() {
        static engine::Fresh<std::shared_ptr<LoginGatedQueueSeam>> seam;
        return seam;
    }
};

class LoginGatedQueueSeam::Nothing : public LoginGatedQueueSeam {
public:
    void SendCompleteLevel(int, int) override {}
};

inline LoginGatedQueueSeam& LoginGatedQueueSeam::Current() {
    static Nothing nothing;
    return installed() ? *installed() : nothing;
}
