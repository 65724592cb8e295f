#pragma once
// Whole-file storage under the persistent data folder (the save file, level files, SDK files).
// Every write goes to a fresh temporary file beside the target, is flushed to disk, renamed over
// the old file and the folder flushed, so a reader or a crash sees the old file or the new one,
// never part of each. Paths from callers are always relative to the root: an absolute path or
// one with a ".." part is refused (returned and logged), so no outside text can reach files
// beyond the data folder. Cheap to construct; calls on different files may run on any thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codec/Result.h"

namespace engine {

class FileStorage {
public:
    // The data folder as DataFolder has it now.
    FileStorage();
    explicit FileStorage(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    // Ok with nullopt when the file does not exist (not an error, and not logged).
    Result<std::optional<std::vector<uint8_t>>> ReadBytes(std::string_view path) const;
    // The file's text as UTF-8; a byte-order mark selects UTF-8, UTF-16 or UTF-32 and is dropped.
    Result<std::optional<std::string>> ReadText(std::string_view path) const;

    // Whole-file atomic replace; missing parent folders are created. Text is written as UTF-8
    // without a byte-order mark.
    Status WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
    Status WriteText(std::string_view path, std::string_view text) const;

    bool Exists(std::string_view path) const;
    // Deletes a file (a missing one is fine); refuses folders, see DeleteFolder.
    Status Delete(std::string_view path) const;
    // Deletes a folder with everything in it (a missing one is fine). The root itself is refused.
    Status DeleteFolder(std::string_view path) const;
    Status CreateFolder(std::string_view path) const;  // with its parents
    // Moves a file to another name, replacing a file already there; the destination's folders are
    // created. Needs no read access to the file, so an unreadable one can still be set aside.
    Status Rename(std::string_view from, std::string_view to) const;
    // Names (not paths) of the files and folders directly in folder, in name order; "" is the
    // root. Temporary files of writes in progress are not listed.
    Result<std::vector<std::string>> List(std::string_view folder) const;

    // The full path for a caller's relative path, or an error for one that would leave the root.
    Result<std::filesystem::path> Resolve(std::string_view path, bool allowRoot = false) const;

    static bool IsTemporaryName(std::string_view name);

    // Removes, anywhere under the root, the temporary files that writes cut short (a crash, a
    // kill, a power cut) left behind; never one that a write of this process has open. Logs how
    // many it removed and returns that number. Run once at start-up, before the game writes.
    int RemoveInterruptedWrites() const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
