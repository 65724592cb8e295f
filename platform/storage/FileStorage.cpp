/*
 * Maps a caller's relative path to a full one under the root and does whole-file work on it with
 * POSIX calls and std::filesystem. The operations that take a path start in Resolve and pass its
 * error on without logging it again, as Resolve has done so. Writes go through a PendingWrite,
 * whose temporary names List hides and RemoveInterruptedWrites sweeps up. An object holds only its
 * root and takes no lock of its own; two writers of one target use separate temporary files, and
 * the later rename wins.
 */
#include "platform/storage/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/codec/TextEncoding.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PendingWrite.h"

namespace engine {
namespace {

std::string ErrnoText(int error) {
    return std::strerror(error);
}

Status LoggedFailure(std::string message) {
    Log::Error("[FileStorage] " + message);
    return Status::Fail(std::move(message));
}

template <class T>
Result<T> LoggedFail(std::string message) {
    // Logged before the move, which may leave the string empty.
    Log::Error("[FileStorage] " + message);
    return Result<T>::Fail(std::move(message));
}

// write may take fewer bytes than offered, so the loop goes on from `done`: if 4 of 10 bytes are
// taken, the next call offers 6 from offset 4. A call interrupted by a signal is repeated, and an
// empty span succeeds without writing.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's own entry list is on disk.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// The path is copied here, so a later DataFolder::SetPath does not move an existing FileStorage.
FileStorage::FileStorage() : root_(DataFolder::Path()) {}

FileStorage::FileStorage(std::filesystem::path root) : root_(std::move(root)) {}

namespace {

// What the credential store of earlier builds wrote through: ".<name>.<decimal number>.tmp".
bool IsOldCredentialTemporaryName(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    // The shortest match has 8 characters: ".a.7.tmp" leaves "a.7" as `rest`, with the dot at 1
    // and "7" as the number.
    if (name.size() < 1 + 2 + 1 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) return false;
    const std::string_view rest = name.substr(1, name.size() - 1 - kEnd.size());
    // The last dot splits name from number, so the name may hold dots itself: ".a.b.12.tmp" leaves
    // "a.b.12" and the number is "12".
    const std::size_t dot = rest.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return false;
    return std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(dot) + 1, rest.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool FileStorage::IsTemporaryName(std::string_view name) {
    if (IsOldCredentialTemporaryName(name)) return true;
    constexpr std::string_view kTempMarker = PendingWrite::kMarker;
    constexpr size_t kTempSuffixDigits = PendingWrite::kSuffixDigits;
    // The length test also keeps the unsigned subtraction below from wrapping round.
    if (name.size() < 1 + kTempMarker.size() + kTempSuffixDigits || name.front() != '.') return false;
    // Counted back from the end, so a file name that happens to contain the marker text does not
    // mislead the match.
    const size_t marker = name.size() - kTempSuffixDigits - kTempMarker.size();
    if (name.substr(marker, kTempMarker.size()) != kTempMarker) return false;
    return std::all_of(name.end() - kTempSuffixDigits, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Works on the text alone and does not look at the disk, so the path need not exist yet. The
// checks run on the path as given, before it is normalised.
Result<std::filesystem::path> FileStorage::Resolve(std::string_view text, bool allowRoot) const {
    using R = Result<std::filesystem::path>;
    const std::string shown(text);
    // The system calls take C strings and would stop at the NUL, using a shorter path than the one
    // checked here.
    if (text.find('\0') != std::string_view::npos)
        return LoggedFail<std::filesystem::path>("refused path with a NUL byte");
    const std::filesystem::path relative(shown);
    if (relative.has_root_path())
        return LoggedFail<std::filesystem::path>("refused absolute path \"" + shown + "\"");
    // This has to come before lexically_normal, which would fold "a/../b" into "b" and hide the
    // "..".
    for (const auto& part : relative) {
        if (part == "..")
            return LoggedFail<std::filesystem::path>("refused path leaving the data folder \"" + shown +
                                                     "\"");
    }
    const std::filesystem::path normal = relative.lexically_normal();
    // Both "" and "." name the root; "a/./b" becomes "a/b" and is an ordinary path.
    const bool isRoot = normal.empty() || normal == ".";
    if (isRoot && !allowRoot)
        return LoggedFail<std::filesystem::path>("refused path naming the data folder itself \"" + shown +
                                                 "\"");
    return R::Ok(isRoot ? root_ : root_ / normal);
}

Result<std::optional<std::vector<uint8_t>>> FileStorage::ReadBytes(std::string_view path) const {
    using Bytes = std::optional<std::vector<uint8_t>>;
    using R = Result<Bytes>;
    auto full = Resolve(path);
    if (!full) return R::Fail(full.error());
    const int fd = ::open(full->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing parent folder gives ENOENT too, so it also reads as a file that does not
        // exist.
        if (errno == ENOENT) return R::Ok(std::nullopt);
        return LoggedFail<Bytes>("read " + full->string() + " failed: " + ErrnoText(errno));
    }
    struct stat info {};
    // Opening a folder read-only succeeds, so the type is checked here; fstat asks about the very
    // file that was opened, even if its name has since been given to another.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return LoggedFail<Bytes>("read " + full->string() + " failed: not a regular file");
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that changes length meanwhile is still read to its end.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return LoggedFail<Bytes>("read " + full->string() + " failed: " + ErrnoText(error));
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return R::Ok(std::move(bytes));
}

Result<std::optional<std::string>> FileStorage::ReadText(std::string_view path) const {
    using R = Result<std::optional<std::string>>;
    auto bytes = ReadBytes(path);
    if (!bytes) return R::Fail(bytes.error());
    // Only a missing file gives nullopt; an empty one arrives as zero bytes and is decoded like
    // the rest.
    if (!*bytes) return R::Ok(std::nullopt);
    return R::Ok(TextEncoding::DecodeWithBom(**bytes));
}

Status FileStorage::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const {
    auto full = Resolve(path);
    if (!full) return Status::Fail(full.error());
    const std::filesystem::path target = *full;
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return LoggedFailure("write " + target.string() +
                             " failed: cannot create its folder: " + ec.message());

    // The temporary file sits in the target's folder, so the rename stays within it. Each return
    // before Commit succeeds leaves the removal of the file to the PendingWrite destructor, which
    // is why `abandon` only reports.
    PendingWrite temp(target);
    if (!temp.ok()) return LoggedFailure("write " + target.string() + " failed: " + ErrnoText(temp.error()));
    auto abandon = [&](const std::string& step, int error) {
        return LoggedFailure("write " + target.string() + " failed at " + step + ": " + ErrnoText(error));
    };
    if (!WriteAll(temp.fd(), bytes)) return abandon("write", errno);
    // The data must be on disk before the rename; otherwise a power cut could keep the new name
    // but lose the contents behind it.
    if (::fsync(temp.fd()) != 0) return abandon("flush", errno);
    // Closed before the rename, so an error that close reports still leaves the old file in place.
    if (!temp.Close()) return abandon("close", temp.error());
    if (!temp.Commit()) return abandon("rename", temp.error());
    // The rename has already happened, so a failure from here on means the new content is visible
    // but may not survive a power cut, not that the old file is back.
    if (!SyncFolder(folder))
        return LoggedFailure("write " + target.string() + ": folder flush failed: " + ErrnoText(errno));
    return Status::Ok();
}

Status FileStorage::WriteText(std::string_view path, std::string_view text) const {
    return WriteBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool FileStorage::Exists(std::string_view path) const {
    // The root is allowed here, so "" asks whether the data folder exists. Folders count as
    // existing, and a refused path or a failed lookup answers false.
    auto full = Resolve(path, true);
    if (!full) return false;
    std::error_code ec;
    return std::filesystem::exists(*full, ec);
}

Status FileStorage::Delete(std::string_view path) const {
    auto full = Resolve(path);
    if (!full) return Status::Fail(full.error());
    std::error_code ec;
    // filesystem::remove would also delete an empty folder, hence the test beforehand.
    if (std::filesystem::is_directory(*full, ec))
        return LoggedFailure("delete " + full->string() + " refused: it is a folder");
    // A missing file leaves `ec` clear, and the call replaces whatever is_directory left in it.
    std::filesystem::remove(*full, ec);
    if (ec) return LoggedFailure("delete " + full->string() + " failed: " + ec.message());
    return Status::Ok();
}

Status FileStorage::DeleteFolder(std::string_view path) const {
    auto full = Resolve(path);
    if (!full) return Status::Fail(full.error());
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link to a folder is refused as not a folder
    // instead of being followed.
    const auto status = std::filesystem::symlink_status(*full, ec);
    if (!std::filesystem::exists(status)) return Status::Ok();
    if (!std::filesystem::is_directory(status))
        return LoggedFailure("delete folder " + full->string() + " refused: not a folder");
    std::filesystem::remove_all(*full, ec);
    if (ec) return LoggedFailure("delete folder " + full->string() + " failed: " + ec.message());
    return Status::Ok();
}

Status FileStorage::CreateFolder(std::string_view path) const {
    auto full = Resolve(path, true);
    if (!full) return Status::Fail(full.error());
    std::error_code ec;
    std::filesystem::create_directories(*full, ec);
    // A folder that is already there counts as success. With no error from the creation,
    // is_directory sets `ec` afresh, and a clear `ec` then means something else holds the name.
    if (ec || !std::filesystem::is_directory(*full, ec)) {
        return LoggedFailure("create folder " + full->string() +
                             " failed: " + (ec ? ec.message() : "a file has that name"));
    }
    return Status::Ok();
}

Status FileStorage::Rename(std::string_view from, std::string_view to) const {
    auto source = Resolve(from);
    if (!source) return Status::Fail(source.error());
    auto target = Resolve(to);
    if (!target) return Status::Fail(target.error());
    std::error_code ec;
    // The source is checked before the destination's folders are created, so a missing source
    // leaves no new folders behind. Only the entry is examined and the file is not opened.
    const auto status = std::filesystem::symlink_status(*source, ec);
    if (!std::filesystem::exists(status))
        return LoggedFailure("rename " + source->string() + " failed: no such file");
    if (std::filesystem::is_directory(status))
        return LoggedFailure("rename " + source->string() + " refused: it is a folder");
    const std::filesystem::path folder = target->parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return LoggedFailure("rename to " + target->string() +
                             " failed: cannot create its folder: " + ec.message());
    if (::rename(source->c_str(), target->c_str()) != 0)
        return LoggedFailure("rename " + source->string() + " failed: " + ErrnoText(errno));
    // Both entry lists changed, one gaining a name and one losing it, so both folders are flushed.
    // As with a write, a failure here comes after the move has taken effect.
    if (!SyncFolder(folder) || !SyncFolder(source->parent_path()))
        return LoggedFailure("rename " + source->string() + ": folder flush failed: " + ErrnoText(errno));
    return Status::Ok();
}

Result<std::vector<std::string>> FileStorage::List(std::string_view folder) const {
    using R = Result<std::vector<std::string>>;
    auto full = Resolve(folder, true);
    if (!full) return R::Fail(full.error());
    std::error_code ec;
    // Returned without logging, unlike a listing that breaks off below.
    if (!std::filesystem::is_directory(*full, ec)) return R::Fail("no such folder: " + full->string());
    std::vector<std::string> names;
    // A failed step also ends the loop, so `ec` is tested afterwards to tell a complete listing
    // from a broken one; a partial list is not returned.
    for (std::filesystem::directory_iterator it(*full, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!IsTemporaryName(name)) names.push_back(std::move(name));
    }
    if (ec)
        return LoggedFail<std::vector<std::string>>("list " + full->string() + " failed: " + ec.message());
    // Directory order is unspecified. The sort compares bytes, so "level10" comes before "level2".
    std::sort(names.begin(), names.end());
    return R::Ok(std::move(names));
}

int FileStorage::RemoveInterruptedWrites() const {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) return 0;  // a first run: nothing written yet
    const auto options = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(root_, options, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so an entry whose type cannot be read is skipped without ending
        // the walk.
        std::error_code typeError;
        // is_regular_file follows links, so the second test is what leaves a link to a regular
        // file alone.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        // The name test must come first: RemoveIfAbandoned deletes whatever file it is given
        // unless that name belongs to a write in progress. Only files really removed are counted.
        if (IsTemporaryName(it->path().filename().string()) && PendingWrite::RemoveIfAbandoned(it->path()))
            ++removed;
    }
    // A walk that stops early is only a warning; the files removed so far stay counted and are
    // returned.
    if (ec)
        Log::Warning("[FileStorage] looking for interrupted writes under " + root_.string() +
                     " stopped early: " + ec.message());
    Log::Info("[FileStorage] removed " + std::to_string(removed) + " temporary file" +
              (removed == 1 ? "" : "s") + " of interrupted writes under " + root_.string());
    return removed;
}

}  // namespace engine
