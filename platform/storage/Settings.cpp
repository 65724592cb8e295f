/*
 * Keeps typed key-value pairs in one SQLite table, through prepared statements that live as long
 * as the connection. The typed setters and getters hand a small lambda to Set or Read, which lock,
 * bind the key, step the statement and report failures. The mutex is not recursive: the opening,
 * closing and recovery helpers and Exec expect it held already and must not call a public
 * operation. Opening tries the file, then a fresh file if the first was damaged, then memory;
 * corruption met later takes the same path through Recover. When even memory fails db_ stays null,
 * which the operations check before touching a statement.
 */
#include "platform/storage/Settings.h"

#include <sqlite3.h>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace engine {

// Finalizing a null statement does nothing, so one whose preparation failed is destroyed like the
// others.
struct Settings::Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }

    // Statements are reused; this leaves one ready for the next call whatever happened.
    struct Use {
        sqlite3_stmt* stmt;
        ~Use() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    };
};

namespace {

// In WAL mode, FULL syncs the log at each commit; NORMAL could lose the latest sets in a power
// cut. The table is created only if absent, so reopening keeps the stored rows.
constexpr const char* kSetup =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT. Comparing the whole code would miss such variants.
bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A default-constructed view has no data pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    std::lock_guard lock(mutex_);
    Open();
}

Settings::~Settings() {
    std::lock_guard lock(mutex_);
    Close();
}

Settings& Settings::Shared() {
    static std::mutex mutex;
    static std::unique_ptr<Settings> instance;
    std::lock_guard lock(mutex);
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    if (!instance || instance->File() != file) {
        // The old instance goes first, so its database is closed before the new one opens;
        // assigning alone would have both open for a moment.
        instance.reset();
        instance = std::make_unique<Settings>(file);
    }
    return *instance;
}

// Statements are finalized before their connection is closed, since close_v2 keeps a connection
// alive while it still has statements. Calling this again is harmless, as every pointer is null by
// then.
void Settings::Close() {
    set_.reset();
    get_.reset();
    has_.reset();
    delete_.reset();
    deleteAll_.reset();
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Settings::OpenAt(const std::string& where, std::string& error, bool& corrupt) {
    corrupt = false;
    // NOMUTEX turns off SQLite's own locking for this connection, so every use of db_ and its
    // statements relies on mutex_.
    int code = sqlite3_open_v2(where.c_str(), &db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must still be closed.
    // The message is copied first because it belongs to that connection.
    auto fail = [&](int rc) {
        error = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        corrupt = IsCorruption(rc);
        Close();
        return false;
    };
    if (code != SQLITE_OK) return fail(code);
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite opens files lazily, so a file that is no database is usually first noticed here, not
    // in the open call.
    if ((code = sqlite3_exec(db_, kSetup, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(code);

    // A file can be a database and still be damaged; the quick check reads every page once.
    sqlite3_stmt* check = nullptr;
    if ((code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return fail(code);
    code = sqlite3_step(check);
    // A sound database gives a single row reading "ok". The text belongs to the statement, so it
    // is compared before the finalize.
    const bool healthy =
        code == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!healthy) {
        error = "integrity check failed";
        corrupt = true;
        Close();
        return false;
    }

    auto prepare = [this](std::unique_ptr<Statement>& out, const char* sql) {
        out = std::make_unique<Statement>();
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &out->stmt, nullptr);
    };
    for (auto [slot, sql] :
         {std::pair{&set_, "INSERT OR REPLACE INTO settings(key, kind, value) VALUES(?1, ?2, ?3)"},
          std::pair{&get_, "SELECT kind, value FROM settings WHERE key = ?1"},
          std::pair{&has_, "SELECT 1 FROM settings WHERE key = ?1"},
          std::pair{&delete_, "DELETE FROM settings WHERE key = ?1"},
          std::pair{&deleteAll_, "DELETE FROM settings"}}) {
        // A failure part way drops the statements already prepared too, so the set is either
        // complete or empty.
        if ((code = prepare(*slot, sql)) != SQLITE_OK) return fail(code);
    }
    return true;
}

bool Settings::Open() {
    std::error_code ec;
    // A bare file name has no parent, so "." stands in. An error here is not reported, because the
    // open that follows fails by itself if the folder is unusable.
    std::filesystem::create_directories(file_.parent_path().empty() ? "." : file_.parent_path(), ec);
    std::string error;
    bool corrupt = false;
    inMemory_ = false;
    if (OpenAt(file_.string(), error, corrupt)) return true;

    // Only a damaged file is moved aside; a locked or unwritable one is left for the next run.
    if (corrupt) {
        MoveAside(error);
        if (OpenAt(file_.string(), error, corrupt)) return true;
    }
    Log::Error("[Settings] cannot open " + file_.string() + " (" + error +
               "); settings are kept in memory only");
    inMemory_ = true;
    // The memory database gets the same table and statements, so the other methods work on it
    // unchanged.
    return OpenAt(":memory:", error, corrupt);
}

// Needs the connection closed. The rename replaces an earlier ".corrupt" file, so at most one
// damaged copy is kept per database.
void Settings::MoveAside(const std::string& reason) {
    const std::string base = file_.string();
    const std::string aside = base + ".corrupt";
    std::error_code ec;
    std::filesystem::rename(base, aside, ec);
    // A log or journal left beside the old name could be applied to the fresh database, so each
    // moves with its file. Those of an earlier damaged copy are removed first, so they are not
    // paired with the new one.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::error_code ignored;
        std::filesystem::remove(aside + suffix, ignored);
        if (std::filesystem::exists(base + suffix, ignored))
            std::filesystem::rename(base + suffix, aside + suffix, ignored);
    }
    std::error_code ignored;
    // The -shm file is only an index of the log, which SQLite rebuilds, so it is not kept.
    std::filesystem::remove(base + "-shm", ignored);
    Log::Error("[Settings] " + base + " is unreadable (" + reason + "); moved to " + aside +
               " and started fresh");
}

// Other errors, such as a full disk or a lock, leave the connection as it is. A memory database
// has no file to move. Afterwards all statements are new objects, so callers must not keep one
// across this call.
void Settings::Recover(int code) {
    if (!IsCorruption(code) || inMemory_) return;
    Close();
    MoveAside(sqlite3_errstr(code));
    Open();
}

bool Settings::Exec(Statement& statement, const std::string_view* key, const char* what) {
    int code = 0;
    {
        Statement::Use use{statement.stmt};
        if (key != nullptr) BindText(statement.stmt, 1, *key);
        code = sqlite3_step(statement.stmt);
        // DONE also comes when no row matched, so deleting an absent key counts as success.
        if (code == SQLITE_DONE) return true;
        Log::Error(std::string("[Settings] ") + what + " failed: " + sqlite3_errmsg(db_));
    }
    // Use has already reset the statement when its block ended; Recover destroys that statement,
    // so the reset could not come later.
    Recover(code);
    return false;
}

bool Settings::Set(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& bindValue) {
    std::lock_guard lock(mutex_);
    // A second pass happens only after corruption. It reads db_ and set_ anew, as Recover may have
    // replaced them or left db_ null. bindValue can thus run twice and must not use up what it
    // captured.
    for (int attempt = 0; attempt < 2 && db_ != nullptr; ++attempt) {
        int code = 0;
        {
            Statement::Use use{set_->stmt};
            BindText(set_->stmt, 1, key);
            sqlite3_bind_int(set_->stmt, 2, static_cast<int>(kind));
            bindValue(set_->stmt);
            code = sqlite3_step(set_->stmt);
            if (code == SQLITE_DONE) return true;
            Log::Error("[Settings] storing \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db_));
        }
        if (!IsCorruption(code)) return false;
        Recover(code);  // and try once more on the fresh database
    }
    return false;
}

bool Settings::Read(std::string_view key, Kind kind, const std::function<void(sqlite3_stmt*)>& fn) {
    std::lock_guard lock(mutex_);
    if (db_ == nullptr) return false;
    int code = 0;
    {
        Statement::Use use{get_->stmt};
        BindText(get_->stmt, 1, key);
        code = sqlite3_step(get_->stmt);
        if (code == SQLITE_ROW) {
            // A key set with SetInt("a", 5) has kind 0, so GetString("a") stops here and its
            // caller's default stands.
            if (sqlite3_column_int(get_->stmt, 0) != static_cast<int>(kind)) return false;
            // fn runs with the lock held and the row still current; it must copy what it needs,
            // because the reset ends the life of the row's text.
            fn(get_->stmt);
            return true;
        }
        if (code == SQLITE_DONE) return false;
        Log::Error("[Settings] reading \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db_));
    }
    Recover(code);
    return false;
}

bool Settings::SetInt(std::string_view key, int32_t value) {
    return Set(key, Kind::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

bool Settings::SetFloat(std::string_view key, float value) {
    // Widening a float to SQLite's double is exact, so narrowing it again in GetFloat restores the
    // same number.
    return Set(key, Kind::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

bool Settings::SetString(std::string_view key, std::string_view value) {
    return Set(key, Kind::String, [value](sqlite3_stmt* s) { BindText(s, 3, value); });
}

int32_t Settings::GetInt(std::string_view key, int32_t defaultValue) {
    int32_t out = defaultValue;
    Read(key, Kind::Int, [&out](sqlite3_stmt* s) { out = sqlite3_column_int(s, 1); });
    return out;
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    Read(key, Kind::Float,
         [&out](sqlite3_stmt* s) { out = static_cast<float>(sqlite3_column_double(s, 1)); });
    return out;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    std::string out(defaultValue);
    Read(key, Kind::String, [&out](sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        // The text is fetched before its byte count, the order SQLite advises, so the count fits
        // the converted text.
        out.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1)));
    });
    return out;
}

bool Settings::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (db_ == nullptr) return false;
    int code = 0;
    {
        Statement::Use use{has_->stmt};
        BindText(has_->stmt, 1, key);
        code = sqlite3_step(has_->stmt);
        if (code == SQLITE_ROW) return true;
        if (code == SQLITE_DONE) return false;
        Log::Error("[Settings] reading \"" + std::string(key) + "\" failed: " + sqlite3_errmsg(db_));
    }
    Recover(code);
    return false;
}

bool Settings::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return db_ != nullptr && Exec(*delete_, &key, "deleting a key");
}

bool Settings::DeleteAll() {
    std::lock_guard lock(mutex_);
    return db_ != nullptr && Exec(*deleteAll_, nullptr, "deleting all keys");
}

bool Settings::Save() {
    std::lock_guard lock(mutex_);
    if (db_ == nullptr) return false;
    if (inMemory_) return true;
    // A passive checkpoint does not wait for other readers or writers. SQLITE_OK may therefore
    // leave part of the log for later, with the sets still durable in it.
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    Log::Error(std::string("[Settings] flush failed: ") + sqlite3_errmsg(db_));
    return false;
}

}  // namespace engine
