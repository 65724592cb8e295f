#include "platform/core/KillPoint.h"

#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

std::string& ArmedName() {
    static std::string name;
    return name;
}

}  // namespace

void KillPoint::Arm(std::string name) {
    ArmedName() = std::move(name);
}

const std::string& KillPoint::Armed() {
    return ArmedName();
}

void KillPoint::Reach(const std::string& name) {
    if (ArmedName().empty() || ArmedName() != name) return;
    // Said on the raw descriptor, so that the test reading standard error knows where it died.
    const std::string line = "killed at " + name + "\n";
    [[maybe_unused]] const ssize_t written = ::write(2, line.data(), line.size());
    ::_exit(kExitCode);
}

}  // namespace engine
