#pragma once
// The stored key-value settings (32-bit ints, 32-bit floats, strings) kept in an SQLite database
// in the persistent data folder. Every set is its own durable transaction, so a crash right after
// a set loses nothing. Each key keeps the type it was last set with: reading it as another type
// gives the caller's default. A database that cannot be read is moved aside and a fresh one
// started, so a damaged file costs the settings, never the game. Thread-safe; Shared() is the
// game's instance, opened on first use in the data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) the database at file; never fails: without a usable file the settings
    // live in memory for this run, with an error logged.
    explicit Settings(std::filesystem::path file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The instance for DataFolder::Path() / kFileName; reopened when the data folder has changed.
    static Settings& Shared();

    // True once stored; false (and an error logged) when the database refused the write.
    bool SetInt(std::string_view key, int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Every set is already durable; this folds the write-ahead log into the main file.
    bool Save();

    const std::filesystem::path& File() const { return file_; }
    bool InMemory() const { return inMemory_; }

private:
    enum class Kind : int { Int = 0, Float = 1, String = 2 };
    struct Statement;

    bool Open();
    bool OpenAt(const std::string& where, std::string& error, bool& corrupt);
    void Close();
    void MoveAside(const std::string& reason);
    void Recover(int code);
    bool Set(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue);
    // Runs fn on the key's value when it is stored with the expected kind; false otherwise.
    bool Read(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& fn);
    bool Exec(Statement& statement, const std::string_view* key, const char* what);

    std::mutex mutex_;
    std::filesystem::path file_;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statement> set_, get_, has_, delete_, deleteAll_;
};

}  // namespace engine
