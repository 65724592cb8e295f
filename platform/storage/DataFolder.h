#pragma once
// The persistent data folder: where the stored settings, the save file and every other file the
// game keeps live. A process-wide setting: the application sets it from its command line, tests
// point it at their own temporary folder; without either it comes from the environment variable
// KELVORA_DATA_DIR, else "./kelvora-data". Thread-safe.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "KELVORA_DATA_DIR";
    static constexpr const char* kDefaultPath = "./kelvora-data";

    static void SetPath(const std::filesystem::path& path);
    static std::filesystem::path Path();
    // Forgets a path set by SetPath, so the environment or the default applies again.
    static void Reset();
};

}  // namespace engine
