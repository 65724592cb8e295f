/*
 * Settles the data folder anew on each call: a path set by the program wins, then the environment
 * variable, then the default. One mutex guards the chosen path, and Path returns a copy taken
 * under it.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include "platform/core/FreshGame.h"

namespace engine {
namespace {

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> path;
    return path;
}

}  // namespace

void DataFolder::SetPath(const std::filesystem::path& path) {
    std::lock_guard lock(Mutex());
    Chosen() = path;
}

std::filesystem::path DataFolder::Path() {
    std::lock_guard lock(Mutex());
    if (Chosen()) return *Chosen();
    const char* env = std::getenv(kEnvironmentVariable);
    // A variable that is set but empty counts as unset, so the default applies.
    if (env != nullptr && *env != '\0') return env;
    return kDefaultPath;
}

void DataFolder::Reset() {
    std::lock_guard lock(Mutex());
    Chosen().reset();
}

}  // namespace engine

namespace {
// A fresh game chooses its data folder again (from the environment unless told).
const engine::FreshGame::Entry freshGame{&engine::DataFolder::Reset};
}  // namespace
