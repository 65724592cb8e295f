#pragma once
// The game's small file store: whole files under the persistent data folder, for the save
// manager and for downloaded level files. Every path argument is relative to persistentPath and
// a path that would leave the data folder is refused. Writes are atomic (the old file or the
// new one, never part of each). Failures are thrown as std::runtime_error to the caller.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileStorage.h"

class UniversalFileIO {
public:
    static bool isInitialized;
    static std::string persistentPath;  // the data folder followed by "/"

    // Once per game: a fresh game caches the data folder again.
    static void CheckInit();

    static void SaveFile(std::string_view subPathInPersistent, std::span<const uint8_t> data);
    static void SaveTextFile(std::string_view subPathInPersistent, std::string_view data);
    // Null when the file does not exist; reading creates nothing.
    static std::optional<std::vector<uint8_t>> LoadFile(std::string_view subPathInPersistent);
    // UTF-8; a byte-order mark selects the encoding. Null when the file does not exist.
    static std::optional<std::string> LoadTextFile(std::string_view subPathInPersistent);

    static void PrepareDirectory(std::string_view dirPath);
    static void ForceClearDirectory(std::string_view dirPath, bool needCheckInit);
    // Empties a folder (sub-folders first, then files) and keeps the folder itself. The folder
    // is named relative to the data folder ("" for the data folder itself), so it runs CheckInit.
    static void ForceClearInsideDirectory(std::string_view dirInfo);
    static void ForceClearPersistant();

    // Moves a file to another name under the data folder, replacing what is there.
    static void MoveFile(std::string_view fromSubPath, std::string_view toSubPath);

private:
    static engine::FileStorage Storage();
};
