#pragma once
// The platform's protected storage for credentials (the game server's login token). On the
// desktop each secret is one file in "credentials/" of the persistent data folder, readable by
// the owner only (folder 0700, file 0600), written to a fresh temporary file and renamed over the
// old one, so a crash leaves the old secret or the new one. Secrets are never logged. Tests may
// install the scripted form, which keeps them in memory. Main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual bool Put(const std::string& name, const std::string& secret) = 0;
    virtual std::optional<std::string> Get(const std::string& name) = 0;
    virtual bool Erase(const std::string& name) = 0;

    // The desktop form unless a test installed another; Install(nullptr) goes back to it.
    static CredentialStore& Current();
    static void Install(std::shared_ptr<CredentialStore> store);
    // A name is a plain file name: letters, digits, '_', '-' and '.', not starting with '.'.
    static bool IsValidName(const std::string& name);
};

class FileCredentialStore : public CredentialStore {
public:
    static constexpr const char* kFolder = "credentials";
    bool Put(const std::string& name, const std::string& secret) override;
    std::optional<std::string> Get(const std::string& name) override;
    bool Erase(const std::string& name) override;
};

class ScriptedCredentialStore : public CredentialStore {
public:
    std::map<std::string, std::string> secrets;
    bool failWrites = false;
    bool Put(const std::string& name, const std::string& secret) override {
        if (failWrites) return false;
        secrets[name] = secret;
        return true;
    }
    std::optional<std::string> Get(const std::string& name) override {
        auto it = secrets.find(name);
        return it == secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Erase(const std::string& name) override { return secrets.erase(name), true; }
};

}  // namespace engine
