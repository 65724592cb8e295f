#pragma once
// The temporary file of one whole-file write in progress, made beside the file it is to replace
// (".<name>.tmp-<12 hex digits>"). While it lives its path is on this process's list of writes in
// progress, which the start-up sweep of interrupted writes leaves alone; when it goes without
// being committed, its file goes with it. Owned by the write that made it (FileStorage).
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

class PendingWrite {
public:
    static constexpr std::string_view kMarker = ".tmp-";
    static constexpr std::size_t kSuffixDigits = 12;

    // Creates a fresh temporary file beside target (with `mode`, 0600 for a secret); ok() tells
    // whether it could, error() why not.
    explicit PendingWrite(const std::filesystem::path& target, unsigned mode = 0644);
    ~PendingWrite();
    PendingWrite(const PendingWrite&) = delete;
    PendingWrite& operator=(const PendingWrite&) = delete;

    bool ok() const { return fd_ >= 0; }
    int error() const { return error_; }  // errno of a failed step
    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }

    // Closes the file (a close that fails, as on a full network disk, is a failed write).
    bool Close();
    // Renames the closed file over its target; from then on the file is the target's.
    bool Commit();

    // For the sweep: removes the file unless a write of this process holds it; true when removed.
    static bool RemoveIfAbandoned(const std::filesystem::path& file);

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    int fd_ = -1;
    int error_ = 0;
    bool committed_ = false;
};

}  // namespace engine
