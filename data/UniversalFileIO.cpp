/*
 * Reads, writes, moves and deletes files under the game's data folder by delegating to a
 * FileStorage and turning its error results into exceptions. Operations first run CheckInit, which
 * caches the folder path, and then build a short-lived storage on that path; ForceClearDirectory
 * can be told to skip the first step. The path and its flag are static and shared by all callers
 * until a fresh game resets them.
 */
#include "data/UniversalFileIO.h"

#include <stdexcept>

#include "platform/core/FreshGame.h"
#include "platform/storage/DataFolder.h"

namespace {

void ThrowOnFailure(const engine::Status& status) {
    if (!status) throw std::runtime_error(status.error());
}

// Takes the result by value so its content can be moved out instead of copied. Only an error
// throws; a file that does not exist comes through as an empty optional.
template <class T>
T ValueOrThrow(engine::Result<T> result) {
    if (!result) throw std::runtime_error(result.error());
    return std::move(result).value();
}

}  // namespace

bool UniversalFileIO::isInitialized = false;
std::string UniversalFileIO::persistentPath;

namespace {
// A fresh game caches its data folder again: the next game's folder may be another.
const engine::FreshGame::Entry freshGame{[] {
    UniversalFileIO::isInitialized = false;
    UniversalFileIO::persistentPath.clear();
}};
}  // namespace

void UniversalFileIO::CheckInit() {
    if (isInitialized) return;
    persistentPath = engine::DataFolder::Path().string() + "/";
    // Set last, so if finding the folder throws, the next call tries again.
    isInitialized = true;
}

// Before CheckInit the root would be the working folder; nothing is read or deleted there.
engine::FileStorage UniversalFileIO::Storage() {
    if (!isInitialized)
        throw std::runtime_error("UniversalFileIO: the persistent data folder is not set up yet");
    return engine::FileStorage(persistentPath);
}

void UniversalFileIO::SaveFile(std::string_view subPathInPersistent, std::span<const uint8_t> data) {
    CheckInit();
    ThrowOnFailure(Storage().WriteBytes(subPathInPersistent, data));
}

void UniversalFileIO::SaveTextFile(std::string_view subPathInPersistent, std::string_view data) {
    CheckInit();
    ThrowOnFailure(Storage().WriteText(subPathInPersistent, data));
}

std::optional<std::vector<uint8_t>> UniversalFileIO::LoadFile(std::string_view subPathInPersistent) {
    CheckInit();
    return ValueOrThrow(Storage().ReadBytes(subPathInPersistent));
}

std::optional<std::string> UniversalFileIO::LoadTextFile(std::string_view subPathInPersistent) {
    CheckInit();
    return ValueOrThrow(Storage().ReadText(subPathInPersistent));
}

void UniversalFileIO::PrepareDirectory(std::string_view dirPath) {
    CheckInit();
    ThrowOnFailure(Storage().CreateFolder(dirPath));
}

// Removes the folder itself, unlike ForceClearInsideDirectory. With needCheckInit false and no
// earlier setup, Storage throws and nothing is deleted.
void UniversalFileIO::ForceClearDirectory(std::string_view dirPath, bool needCheckInit) {
    if (needCheckInit) CheckInit();
    ThrowOnFailure(Storage().DeleteFolder(dirPath));
}

// Folders are deleted during the walk and files only after it. The first failure throws and stops
// the work, so an error on a sub-folder leaves the files directly inside this folder in place.
void UniversalFileIO::ForceClearInsideDirectory(std::string_view dirInfo) {
    CheckInit();
    const engine::FileStorage storage = Storage();
    const std::string folder(dirInfo);
    // Keeps paths relative without a leading slash: "a.txt" under "" stays "a.txt", under "levels"
    // it becomes "levels/a.txt".
    const std::string prefix = folder.empty() ? "" : folder + "/";
    const auto names = ValueOrThrow(storage.List(folder));
    std::vector<std::string> files;
    for (const auto& name : names) {
        const std::string path = prefix + name;
        const auto full = ValueOrThrow(storage.Resolve(path));
        std::error_code ec;
        // symlink_status does not follow links, so a link to a folder is handled as a file and its
        // target is not walked into. If the status cannot be read, the entry also counts as a
        // file.
        if (std::filesystem::is_directory(std::filesystem::symlink_status(full, ec))) {
            ThrowOnFailure(storage.DeleteFolder(path));
        } else {
            files.push_back(path);
        }
    }
    for (const auto& path : files) ThrowOnFailure(storage.Delete(path));
}

void UniversalFileIO::ForceClearPersistant() {
    CheckInit();
    std::error_code ec;
    // A missing data folder counts as already empty. The error_code overload returns false here
    // instead of throwing.
    if (!std::filesystem::is_directory(persistentPath, ec)) return;
    ForceClearInsideDirectory("");
}

void UniversalFileIO::MoveFile(std::string_view fromSubPath, std::string_view toSubPath) {
    CheckInit();
    ThrowOnFailure(Storage().Rename(fromSubPath, toSubPath));
}
