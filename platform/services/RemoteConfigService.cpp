/*
 * Serves remote configuration in two steps: Fetch places values in pending, and Activate turns
 * them into the set that Values returns. The local form reads a JSON file into the same fields a
 * test would set, then runs the scripted Fetch, so both share one path from there on. Completions
 * go through Answer, which runs them at once or posts them to the main thread's queue. Typed reads
 * accept text as well as JSON numbers and booleans.
 */
#include "platform/services/RemoteConfigService.h"

#include <mutex>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/storage/FileStorage.h"
#include "platform/threads/MainThreadQueue.h"

namespace engine {

namespace {

std::mutex slotMutex;
std::shared_ptr<RemoteConfigService>& Slot() {
    static std::shared_ptr<RemoteConfigService> service = std::make_shared<LocalRemoteConfigService>();
    return service;
}

// The service holds every value as text; a read converts it as the platform's does.
std::string AsText(const nlohmann::json& value) {
    // A string is returned without JSON quotes, while other kinds are written as JSON: true gives
    // "true" and 1.5 gives "1.5".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// A value quoted in a failure's text: enough to recognise it, never a whole huge value.
std::string Quoted(const std::string& text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + text + "\"";
    return "\"" + text.substr(0, kShown) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

RemoteConfigService& RemoteConfigService::Installed() {
    std::lock_guard lock(slotMutex);
    return *Slot();
}

void RemoteConfigService::Install(std::shared_ptr<RemoteConfigService> service) {
    std::lock_guard lock(slotMutex);
    Slot() = service ? std::move(service) : std::make_shared<LocalRemoteConfigService>();
}

std::set<std::string> RemoteConfigValues::Keys() const {
    std::set<std::string> keys;
    if (values.is_object())
        for (const auto& [key, value] : values.items()) keys.insert(key);
    return keys;
}

int64_t RemoteConfigValues::GetLong(const std::string& key) const {
    // A missing key reads as 0 and does not throw; callers that must tell the two apart can check
    // Keys().
    if (!values.contains(key)) return 0;
    const auto& v = values.at(key);
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_unsigned()) return static_cast<int64_t>(v.get<uint64_t>());
    std::string text = AsText(v);
    std::size_t used = 0;
    long long parsed = 0;
    try {
        parsed = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The whole text must be consumed: "12abc" stops after 2 of 5 characters and throws, as does
    // 1.5. Text that is empty or out of range for stoll ends up here too, with used at 0, so
    // callers see one exception type.
    if (used == 0 || used != text.size()) throw std::invalid_argument(Quoted(text) + " is not an integer");
    return parsed;
}

bool RemoteConfigValues::GetBool(const std::string& key) const {
    if (!values.contains(key)) return false;
    const auto& v = values.at(key);
    if (v.is_boolean()) return v.get<bool>();
    std::string text = AsText(v);
    // Makes "TRUE" and "True" match. The cast to unsigned char is needed because tolower is
    // undefined for negative char values.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0" || text.empty()) return false;
    throw std::invalid_argument(Quoted(text) + " is not a boolean");
}

std::string RemoteConfigValues::GetString(const std::string& key) const {
    if (!values.contains(key)) return "";
    return AsText(values.at(key));
}

void ScriptedRemoteConfigService::Answer(std::function<void()> job) const {
    if (answerAtOnce)
        job();
    else
        MainThreadQueue::Main().Post(std::move(job));
}

void ScriptedRemoteConfigService::Fetch(TimeSpan cacheExpiration, std::function<void(FetchTaskState)> done) {
    ++fetches;
    lastCacheExpiration = cacheExpiration;
    // The status in info decides this, not fetchState. After a failure, values from an earlier
    // fetch that still wait in pending are kept.
    if (info.lastFetchStatus == LastFetchStatus::Success) {
        pending = fetchedValues;
        info.fetchTime = Clock::UtcNow();
    }
    auto state = fetchState;
    Answer([done = std::move(done), state] { done(state); });
}

void ScriptedRemoteConfigService::Activate(std::function<void(bool)> done) {
    bool changed = false;
    if (pending) {
        // Compared by content: activating {"a":1} over an empty set reports true, and fetching and
        // activating the same object again reports false. With nothing pending the answer is also
        // false.
        changed = !active || *pending != nlohmann::json(*activeValues);
        *activeValues = *pending;
        // A new object is built instead of changing the old one, so a caller still holding an
        // earlier Values() result keeps reading a consistent set.
        active = std::make_shared<RemoteConfigValues>(*pending);
        pending.reset();
    }
    Answer([done = std::move(done), changed] { done(changed); });
}

void LocalRemoteConfigService::Fetch(TimeSpan cacheExpiration, std::function<void(FetchTaskState)> done) {
    auto text = FileStorage().ReadText(FileName);
    fetchState = FetchTaskState::Completed;
    info.lastFetchStatus = LastFetchStatus::Success;
    fetchedValues = nlohmann::json::object();
    // No file means no values were ever published: a failed fetch, so the game keeps its
    // stored copies and built-in defaults instead of storing every key as missing.
    bool served = false;
    if (text) {
        if (auto content = std::move(text).TakeOptional().value_or(std::nullopt)) {
            // With exceptions turned off, malformed JSON yields a discarded value. It fails the
            // is_object test just as an array or a bare number does, so all of these count as not
            // served.
            auto parsed = nlohmann::json::parse(*content, nullptr, false);
            if (parsed.is_object()) {
                fetchedValues = parsed;
                served = true;
            }
        }
    }
    if (!served) {
        fetchState = FetchTaskState::Faulted;
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Error;
    }
    // Must come last, since the base reads the status, state and values set above. On failure it
    // leaves pending alone but still counts the fetch and calls done.
    ScriptedRemoteConfigService::Fetch(cacheExpiration, std::move(done));
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { RemoteConfigService::Install(nullptr); }};
}  // namespace

}  // namespace engine
