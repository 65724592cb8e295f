#include "platform/services/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PendingWrite.h"

namespace engine {
namespace {

std::shared_ptr<CredentialStore>& Installed() {
    static Fresh<std::shared_ptr<CredentialStore>> store;
    return store;
}

std::filesystem::path Folder() {
    return DataFolder::Path() / FileCredentialStore::kFolder;
}

bool EnsureFolder() {
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    if (ec) return false;
    return ::chmod(Folder().c_str(), 0700) == 0;
}

}  // namespace

CredentialStore& CredentialStore::Current() {
    static FileCredentialStore desktop;
    auto& installed = Installed();
    return installed ? *installed : desktop;
}

void CredentialStore::Install(std::shared_ptr<CredentialStore> store) {
    Installed() = std::move(store);
}

bool CredentialStore::IsValidName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

bool FileCredentialStore::Put(const std::string& name, const std::string& secret) {
    if (!IsValidName(name) || !EnsureFolder()) {
        Log::Error("Credential store: the secret \"" + name + "\" cannot be stored");
        return false;
    }
    // The storage's own kind of temporary file, so the start-up sweep knows a leftover of a
    // killed write and leaves a write of this process alone.
    PendingWrite temp(Folder() / name, 0600);
    if (!temp.ok()) {
        Log::Error("Credential store: the secret \"" + name +
                   "\" cannot be written: " + std::strerror(temp.error()));
        return false;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < secret.size()) {
        ssize_t n = ::write(temp.fd(), secret.data() + done, secret.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(temp.fd()) == 0;
    ok = temp.Close() && ok;
    ok = ok && temp.Commit();
    if (!ok) {
        Log::Error("Credential store: the secret \"" + name + "\" cannot be written");
        return false;
    }
    if (int dir = ::open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> FileCredentialStore::Get(const std::string& name) {
    if (!IsValidName(name)) return std::nullopt;
    std::ifstream in(Folder() / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileCredentialStore::Erase(const std::string& name) {
    if (!IsValidName(name)) return false;
    std::error_code ec;
    std::filesystem::remove(Folder() / name, ec);
    return !ec;
}

}  // namespace engine
