#pragma once
// The SDK's own persistent state, apart from the game's save: keys whose values are JSON texts,
// held in memory under per-key locks and written to "data/Sdk/Data.txt" at every stop of the
// application (the only write). The file is one JSON object whose members hold each value's JSON
// text as a string. A file that cannot be read as such is moved aside (so nothing of it is lost
// for a later look) and the pool starts empty: the game always starts. Used from the main thread
// and from pool threads (warehouse records, the A/B download).
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "online/sdk/FConcurrentDict.h"
#include "online/sdk/FFile.h"
#include "online/sdk/FSingleton.h"
#include "online/sdk/ITerminalService.h"
#include "online/sdk/JsonUtil.h"

class FDataPool : public FSingleton<FDataPool>, public ITerminalService {
    // The dictionary with its lock table opened up for the pool's locked read-change-store steps.
    using Base = engine::ConcurrentDictionary<std::string, std::string>;
    class Cache : public FConcurrentDict<std::string, std::string> {
    public:
        template <class F>
        auto Locked(const std::string& key, F&& function) {
            auto guard = lockMap.Lock(key);
            struct Release {
                decltype(guard)& held;
                ~Release() { held->Dispose(); }
            } release{guard};
            return function(base);
        }
        void ReplaceAll(const std::vector<std::pair<std::string, std::string>>& items) {
            Clear();
            for (const auto& [key, value] : items) Set(key, value);
        }
    };

public:
    static constexpr const char* DataFile = "Sdk/Data";
    // Where a damaged file is kept, beside the live one.
    static constexpr const char* DamagedFile = "data/Sdk/Data.damaged.txt";

    bool HasKey(const std::string& key) const { return cache.ContainsKey(key); }

    // The stored value read as T; the default when absent or not a T. Stores nothing.
    template <class T>
    T GetOrDefault(const std::string& key, const T& defaultValue) const {
        auto text = cache.TryGetValue(key);
        if (!text) return defaultValue;
        try {
            return JsonUtil::FromJson<T>(*text);
        } catch (...) {
            return defaultValue;
        }
    }

    // The stored value read as T; when absent or not a T, stores valueIfNotExist and gives it.
    template <class T>
    T GetOrSet(const std::string& key, const T& valueIfNotExist) {
        return cache.Locked(key, [&](Base& base) {
            if (auto text = base.TryGetValue(key)) {
                try {
                    return JsonUtil::FromJson<T>(*text);
                } catch (...) {
                }
            }
            base.Set(key, JsonUtil::ToJson(valueIfNotExist));
            return valueIfNotExist;
        });
    }

    // function(has value, old value) -> new value, stored; a null result removes the key. A
    // stored text that is not a T fails with the parse exception (the lock is released).
    template <class T, class F>
    T Compute(const std::string& key, F&& function) {
        return cache.Locked(key, [&](Base& base) {
            auto text = base.TryGetValue(key);
            T old = text ? JsonUtil::FromJson<T>(*text) : T{};
            T next = function(text.has_value(), old);
            if (FNullable<T>::IsNull(next))
                base.TryRemove(key);
            else
                base.Set(key, JsonUtil::ToJson(next));
            return next;
        });
    }

    // Only when present: (true, new value), stored as its JSON text even when null.
    template <class T, class F>
    std::pair<bool, T> ComputeIfPresent(const std::string& key, F&& function) {
        return cache.Locked(key, [&](Base& base) {
            auto text = base.TryGetValue(key);
            if (!text) return std::pair<bool, T>(false, T{});
            T next = function(JsonUtil::FromJson<T>(*text));
            base.Set(key, JsonUtil::ToJson(next));
            return std::pair<bool, T>(true, std::move(next));
        });
    }

    // When absent, stores the function's value; gives (whether it was absent, the stored value).
    template <class T, class F>
    std::pair<bool, T> ComputeIfAbsent(const std::string& key, F&& function) {
        return cache.Locked(key, [&](Base& base) {
            if (auto text = base.TryGetValue(key))
                return std::pair<bool, T>(false, JsonUtil::FromJson<T>(*text));
            T made = function();
            base.Set(key, JsonUtil::ToJson(made));
            return std::pair<bool, T>(true, std::move(made));
        });
    }
    // Runs the procedure under the key's lock when the key is absent.
    bool ComputeIfAbsent(const std::string& key, const std::function<void()>& procedure) {
        return cache.Locked(key, [&](Base& base) {
            if (base.ContainsKey(key)) return false;
            procedure();
            return true;
        });
    }

    template <class T>
    void Save(const std::string& key, const T& value) {
        std::string text = JsonUtil::ToJson(value);
        cache.Set(key, std::move(text));
    }
    void Delete(const std::string& key) { cache.Remove(key); }

    // The raw JSON text of a key (for the warehouse queue and tests).
    std::optional<std::string> RawText(const std::string& key) const { return cache.TryGetValue(key); }

    // Writes the whole pool to the data file.
    void SaveData();
    // The stop hook.
    void OnPostStop() override;

    // The file's text as the pool would write it now.
    std::string Serialize() const;
    // Fills a pool from a file's text: false (and nothing changed) when the text is not a pool.
    bool Deserialize(std::string_view text);

    // Reads the data file again into an emptied pool: the first access does this; tests use it
    // for a fresh process over the same (or another) data folder.
    void Reload();

private:
    friend class FSingleton<FDataPool>;
    FDataPool() { Reload(); }

    Cache cache;
    FFile file{DataFile};
    std::mutex fileMutex;  // one write of the file at a time
};
