// Every test and benchmark process gets a data folder of its own, made before main runs and
// removed when the process ends. CTest runs many processes of one binary at once in the same
// working folder; with the default "./kelvora-data" they shared one settings database and one
// save, so a test could find the database locked or another process's save in it. A folder given
// in KELVORA_DATA_DIR by whoever started the process is kept as it is.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/storage/DataFolder.h"

namespace {

class OwnDataFolder {
public:
    OwnDataFolder() {
        if (std::getenv(engine::DataFolder::kEnvironmentVariable) != nullptr) return;
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "kelvora-data-XXXXXX").string();
        if (ec || mkdtemp(pattern.data()) == nullptr) return;  // the default folder then, as before
        path_ = pattern;
        setenv(engine::DataFolder::kEnvironmentVariable, path_.c_str(), 1);
    }
    ~OwnDataFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

const OwnDataFolder ownDataFolder;

}  // namespace
