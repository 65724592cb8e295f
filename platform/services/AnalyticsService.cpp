/*
 * Keeps the installed analytics service and implements the local one, which sends nothing over a
 * network. Each logging call goes through Record, which turns it into one line of JSON, keeps it
 * in a bounded list in memory and appends it to a log file that rotates by size. One mutex guards
 * both the list and the open file, so Append and Rotate run with it held. Text is made valid UTF-8
 * on its way to the file, while the list keeps it as given.
 */
#include "platform/services/AnalyticsService.h"

#include <fstream>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/threads/MainThreadQueue.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "UnavailableOther";
}

namespace {

std::mutex slotMutex;
std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> service = std::make_shared<LocalAnalyticsService>();
    return service;
}

}  // namespace

AnalyticsService& AnalyticsService::Installed() {
    std::lock_guard lock(slotMutex);
    return *Slot();
}

void AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
    std::lock_guard lock(slotMutex);
    // The slot is never left null, which Installed relies on.
    Slot() = service ? std::move(service) : std::make_shared<LocalAnalyticsService>();
}

void LocalAnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (answerAtOnce) {
        done(status);
        return;
    }
    // Copied now, so the queued answer neither reads this object later nor follows a later change
    // of status.
    auto answer = status;
    MainThreadQueue::Main().Post([done = std::move(done), answer] { done(answer); });
}

void LocalAnalyticsService::SetCollectionEnabled(bool enabled) {
    Record("collection", "", enabled);
}

void LocalAnalyticsService::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an event without parameters is written as {} and not null. Of
    // two parameters with one name, the later value wins.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters) params[p.name] = p.value;
    Record("event", name, std::move(params));
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Record("user_property", name, value);
}

void LocalAnalyticsService::SetUserId(const std::string& id) {
    Record("user_id", "", id);
}

std::vector<AnalyticsCall> LocalAnalyticsService::Calls() const {
    std::lock_guard lock(mutex);
    return {calls.begin(), calls.end()};
}

void LocalAnalyticsService::ClearCalls() {
    std::lock_guard lock(mutex);
    calls.clear();
}

std::string LocalAnalyticsService::RotatedName(int n) {
    return "analytics." + std::to_string(n) + ".jsonl";
}

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when none does (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut sequence).
std::size_t SequenceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Narrowed below for four leads: E0 9F would be overlong, ED A0 starts a surrogate, F0 8F
    // would be overlong and F4 90 lies past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the reads below, which would otherwise run past the end of a cut sequence.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

void Clean(nlohmann::ordered_json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        text = ValidUtf8(text);
    } else if (value.is_object()) {
        // Rebuilt because a key cannot be changed in place. If two keys become the same text, the
        // later member's value stays.
        nlohmann::ordered_json cleaned = nlohmann::ordered_json::object();
        for (auto& [key, member] : value.items()) {
            Clean(member);
            cleaned[ValidUtf8(key)] = std::move(member);
        }
        value = std::move(cleaned);
    } else if (value.is_array()) {
        for (auto& member : value) Clean(member);
    }
}

}  // namespace

std::string ValidUtf8(const std::string& text) {
    // Looks for the first bad byte; text that is valid throughout is returned unchanged.
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n = SequenceAt(text, i);
        if (n == 0) break;
        i += n;
    }
    if (i == text.size()) return text;
    static const char* hex = "0123456789ABCDEF";
    std::string out = text.substr(0, i);
    while (i < text.size()) {
        const std::size_t n = SequenceAt(text, i);
        if (n > 0) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        // Escapes a single byte and tries again at the next, so E2 82 41 becomes \xE2\x82A and the
        // valid A survives.
        const auto b = static_cast<unsigned char>(text[i++]);
        out += "\\x";
        out += hex[b >> 4];
        out += hex[b & 0x0F];
    }
    return out;
}

std::string LocalAnalyticsService::LineOf(const std::string& time, const std::string& kind,
                                          const std::string& name, const nlohmann::ordered_json& value) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = time;
    line["kind"] = kind;
    line["name"] = ValidUtf8(name);
    // Cleaned as a copy inside the line, so the caller's value stays as it was. Line breaks within
    // texts are escaped by the writer, which keeps each record on one line.
    line["value"] = value;
    Clean(line["value"]);
    // Clean has made every text UTF-8; the replacing writer is only a second guard.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void LocalAnalyticsService::Record(const std::string& kind, const std::string& name,
                                   nlohmann::ordered_json value) {
    // Built before the lock is taken to keep the locked part short; with several threads, lines
    // can therefore land slightly out of time order.
    const std::string line = LineOf(Clock::UtcNow().ToIsoString(), kind, name, value);
    std::lock_guard lock(mutex);
    // Converting to the plain json type sorts object keys by name, so the parameter order survives
    // only in the file.
    calls.push_back({kind, name, nlohmann::json(value)});
    while (calls.size() > maxCalls) calls.pop_front();
    Append(line);
}

void LocalAnalyticsService::Rotate(const std::filesystem::path& folder) {
    std::error_code ec;
    // Closed first, since some platforms refuse to rename or remove an open file.
    out.close();
    if (maxFiles <= 1) {
        std::filesystem::remove(folder / FileName, ec);
        return;
    }
    // maxFiles counts the live file too. With 3, file 2 is removed, 1 becomes 2 and the live file
    // becomes 1. Going from the highest number down keeps a rename from overwriting a file not yet
    // moved. Errors are ignored, as missing numbers are normal early on.
    std::filesystem::remove(folder / RotatedName(maxFiles - 1), ec);
    for (int n = maxFiles - 2; n >= 1; --n)
        std::filesystem::rename(folder / RotatedName(n), folder / RotatedName(n + 1), ec);
    std::filesystem::rename(folder / FileName, folder / RotatedName(1), ec);
}

// A log for a person to read: a line that cannot be written is lost, the game goes on.
void LocalAnalyticsService::Append(const std::string& line) {
    const std::filesystem::path folder = DataFolder::Path();
    // Reopens when the data folder has changed since the last line.
    if (!out.is_open() || folder != openFolder) {
        out.close();
        std::error_code ec;
        // Counts what earlier runs left in the file, so the limit holds across restarts.
        const auto size = std::filesystem::file_size(folder / FileName, ec);
        openBytes = ec ? 0 : size;
        openFolder = folder;
        out.open(folder / FileName, std::ios::app | std::ios::binary);
    }
    const std::uintmax_t bytes = line.size() + 1;
    // With a limit of 100 and 90 bytes held, a 9-character line still fits with its newline, while
    // a 10-character one rotates. An empty file takes a line of any length, as rotating would gain
    // no room.
    if (openBytes > 0 && openBytes + bytes > maxFileBytes) {
        Rotate(folder);
        // Truncates, so the log starts empty even if the rename failed.
        out.open(folder / FileName, std::ios::trunc | std::ios::binary);
        openBytes = 0;
    }
    if (!out) return;
    out << line << '\n';
    // Flushed per line, so lines already written survive a crash of the game.
    out.flush();
    openBytes += bytes;
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { AnalyticsService::Install(nullptr); }};
}  // namespace

}  // namespace engine
