#include "platform/storage/PendingWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace engine {
namespace {

// The temporary files of this process's writes in progress, by name: the names are random enough
// to be unique, and a name does not depend on how a root folder was spelt. A name joins before its
// file is created and leaves after the file has been renamed or removed, and the sweep tests and
// removes under the same lock, so it never takes a file that one of our writes has made or is
// about to make.
struct InProgress {
    std::mutex mutex;
    std::set<std::string> names;
};
InProgress& Writes() {
    static InProgress* writes = new InProgress;  // outlives writes still running at exit
    return *writes;
}

// Drawn from the system each time: a generator seeded once would hand a forked child the same
// names as its parent, and a killed writer's leftover would then block every later write.
std::string TempName(const std::string& fileName) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    uint64_t bits = (uint64_t{device()} << 32) ^ device() ^ (uint64_t(::getpid()) << 16);
    std::string name = "." + fileName + std::string(PendingWrite::kMarker);
    for (size_t i = 0; i < PendingWrite::kSuffixDigits; ++i, bits >>= 4) name += kDigits[bits & 15];
    return name;
}

}  // namespace

PendingWrite::PendingWrite(const std::filesystem::path& target, unsigned mode) : target_(target) {
    const std::filesystem::path folder = target.parent_path();
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        const std::string name = TempName(target.filename().string());
        std::filesystem::path candidate = folder / name;
        {
            std::lock_guard lock(Writes().mutex);
            if (!Writes().names.insert(name).second) continue;
        }
        fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd_ >= 0) {
            path_ = std::move(candidate);
            return;
        }
        error_ = errno;
        std::lock_guard lock(Writes().mutex);
        Writes().names.erase(name);
        if (error_ != EEXIST) return;
    }
}

PendingWrite::~PendingWrite() {
    if (path_.empty()) return;
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
    std::lock_guard lock(Writes().mutex);
    Writes().names.erase(path_.filename().string());
}

bool PendingWrite::Close() {
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) error_ = errno;
    return closed == 0;
}

bool PendingWrite::Commit() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) {
        error_ = errno;
        return false;
    }
    committed_ = true;
    return true;
}

bool PendingWrite::RemoveIfAbandoned(const std::filesystem::path& file) {
    std::lock_guard lock(Writes().mutex);
    if (Writes().names.count(file.filename().string()) > 0) return false;
    return ::unlink(file.c_str()) == 0;
}

}  // namespace engine
