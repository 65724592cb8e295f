/*
 * Maps a short file name to a path under "data/" and does whole-file reads, writes and deletes
 * there through engine::FileStorage. Each operation builds its storage afresh from the cached data
 * folder, so a later Start redirects existing FFile objects too. The mutex here guards only that
 * cached folder, not the files.
 */
#include "online/sdk/FFile.h"

#include <mutex>

#include "platform/storage/DataFolder.h"

namespace {

std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::string>& Cache() {
    static std::optional<std::string> path;
    return path;
}

std::string ParentOf(const std::string& relative) {
    // "data/Sdk/Data.txt" gives "data/Sdk"; a path without a slash gives an empty text.
    auto slash = relative.find_last_of('/');
    return slash == std::string::npos ? std::string() : relative.substr(0, slash);
}

}  // namespace

std::string FFile::PersistentDataPath() {
    std::lock_guard lock(CacheMutex());
    if (!Cache()) Cache() = engine::DataFolder::Path().string();
    // Returned as a copy made under the lock, so a Start on another thread cannot change the text
    // while the caller reads it.
    return *Cache();
}

void FFile::Start() {
    std::lock_guard lock(CacheMutex());
    Cache() = engine::DataFolder::Path().string();
}

std::string FFile::RelativePath() const {
    constexpr std::string_view extension = ".txt";
    // The size test keeps the subtraction from wrapping round for names shorter than ".txt".
    // "Sdk/Data" becomes "data/Sdk/Data.txt" and "a.txt" becomes "data/a.txt"; the match is
    // case-sensitive.
    bool hasExtension =
        fileName.size() >= extension.size() &&
        fileName.compare(fileName.size() - extension.size(), extension.size(), extension) == 0;
    return "data/" + fileName + (hasExtension ? "" : std::string(extension));
}

engine::FileStorage FFile::Storage() const {
    return engine::FileStorage(PersistentDataPath());
}

bool FFile::MakeFolder(const engine::FileStorage& storage) const {
    std::string relative = RelativePath();
    // Checked before the folder is made, so a refused name creates nothing on disk.
    if (!storage.Resolve(relative)) return false;
    return static_cast<bool>(storage.CreateFolder(ParentOf(relative)));
}

std::optional<std::filesystem::path> FFile::Path() const {
    auto storage = Storage();
    if (!MakeFolder(storage)) return std::nullopt;
    return storage.Resolve(RelativePath()).TakeOptional();
}

void FFile::Save(std::string_view text) const {
    auto storage = Storage();
    auto written = storage.WriteText(RelativePath(), text);
    if (!written) CoreLogger::Error("Cannot write " + RelativePath() + ": " + written.error());
}

// Read and rewritten whole, so an append is as atomic as a save.
void FFile::Append(std::string_view text) const {
    auto storage = Storage();
    auto old = storage.ReadText(RelativePath());
    // A failed read stops here: going on would replace the old text with the new piece alone. A
    // missing file is not a failure, but an empty start.
    if (!old) {
        CoreLogger::Error("Cannot append to " + RelativePath() + ": " + old.error());
        return;
    }
    std::string whole = old->value_or("");
    whole += text;
    Save(whole);
}

std::optional<std::string> FFile::Load() const {
    auto storage = Storage();
    MakeFolder(storage);
    auto text = storage.ReadText(RelativePath());
    if (!text) return std::nullopt;
    // The read has two layers, failed or not and present or missing; both negative cases come out
    // as none.
    return std::move(text).TakeOptional().value_or(std::nullopt);
}

void FFile::Delete() const {
    auto deleted = Storage().Delete(RelativePath());
    if (!deleted) CoreLogger::Error("Cannot delete " + RelativePath() + ": " + deleted.error());
}
