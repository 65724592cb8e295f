#pragma once
// A hash dictionary that any thread may use at once. Keys are spread over shards, each with its
// own short lock, so operations on different shards never meet and none waits long: no lock is
// held while calling out. Every operation is atomic on its own; compound steps belong to the caller (the
// SDK's keyed caches build theirs on top of this). Owned by whoever holds it.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class ConcurrentDictionary {
public:
    using Pair = std::pair<K, V>;

    // One shard per hardware thread unless told otherwise.
    static int DefaultConcurrencyLevel() {
        return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }

    ConcurrentDictionary() : ConcurrentDictionary(DefaultConcurrencyLevel(), 0) {}

    ConcurrentDictionary(int concurrencyLevel, int capacity, const Hash& hash = Hash(),
                         const KeyEqual& equal = KeyEqual())
        : hash_(hash) {
        if (concurrencyLevel < 1) throw std::invalid_argument("concurrency level must be at least 1");
        if (capacity < 0) throw std::invalid_argument("capacity must not be negative");
        shardCount_ = static_cast<std::size_t>(concurrencyLevel);
        shards_ = std::make_unique<Shard[]>(shardCount_);
        const auto perShard = static_cast<std::size_t>(capacity) / shardCount_ + 1;
        for (std::size_t i = 0; i < shardCount_; ++i) shards_[i].map = Map(perShard, hash, equal);
    }

    // Fills from pairs; a key given twice is the caller's error, as in any initial collection.
    template <class Range>
    ConcurrentDictionary(int concurrencyLevel, const Range& items, const Hash& hash = Hash(),
                         const KeyEqual& equal = KeyEqual())
        : ConcurrentDictionary(concurrencyLevel, 0, hash, equal) {
        for (const auto& [key, value] : items)
            if (!TryAdd(key, value)) throw std::invalid_argument("duplicate key in the initial collection");
    }

    ConcurrentDictionary(const ConcurrentDictionary&) = delete;
    ConcurrentDictionary& operator=(const ConcurrentDictionary&) = delete;

    std::optional<V> TryGetValue(const K& key) const {
        const Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        auto it = s.map.find(key);
        if (it == s.map.end()) return std::nullopt;
        return it->second;
    }

    bool ContainsKey(const K& key) const {
        const Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        return s.map.find(key) != s.map.end();
    }

    // The stored value; an absent key is an error (std::out_of_range).
    V Get(const K& key) const {
        auto value = TryGetValue(key);
        if (!value) throw std::out_of_range("the key is not in the dictionary");
        return *std::move(value);
    }

    // Inserts or overwrites.
    void Set(const K& key, V value) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        s.map.insert_or_assign(key, std::move(value));
    }

    bool TryAdd(const K& key, V value) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        return s.map.try_emplace(key, std::move(value)).second;
    }

    // Adds the value unless the key has one; returns the value that is stored now.
    V GetOrAdd(const K& key, V value) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        return s.map.try_emplace(key, std::move(value)).first->second;
    }

    // Adds make() unless the key has a value, calling it only then; returns the stored value and
    // whether it was just added.
    template <class Make>
    std::pair<V, bool> GetOrAddWith(const K& key, Make&& make) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        auto it = s.map.find(key);
        if (it != s.map.end()) return {it->second, false};
        return {s.map.emplace(key, make()).first->second, true};
    }

    std::optional<V> TryRemove(const K& key) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        auto it = s.map.find(key);
        if (it == s.map.end()) return std::nullopt;
        std::optional<V> removed(std::move(it->second));
        s.map.erase(it);
        return removed;
    }

    // Removes the entry only while it still holds `expected`.
    bool TryRemove(const K& key, const V& expected) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        auto it = s.map.find(key);
        if (it == s.map.end() || !(it->second == expected)) return false;
        s.map.erase(it);
        return true;
    }

    // Removes the entry only while its value passes the test.
    template <class Pred>
    bool TryRemoveIf(const K& key, Pred&& pred) {
        Shard& s = ShardOf(key);
        std::lock_guard lock(s.mutex);
        auto it = s.map.find(key);
        if (it == s.map.end() || !pred(std::as_const(it->second))) return false;
        s.map.erase(it);
        return true;
    }

    void Clear() {
        AllLocked all(*this);
        for (std::size_t i = 0; i < shardCount_; ++i) shards_[i].map.clear();
    }

    // Snapshots taken with every shard held, so they show one moment.
    std::vector<K> Keys() const {
        AllLocked all(*this);
        std::vector<K> keys;
        for (std::size_t i = 0; i < shardCount_; ++i)
            for (const auto& entry : shards_[i].map) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Pair> ToArray() const {
        AllLocked all(*this);
        std::vector<Pair> pairs;
        for (std::size_t i = 0; i < shardCount_; ++i)
            for (const auto& entry : shards_[i].map) pairs.emplace_back(entry.first, entry.second);
        return pairs;
    }

    std::size_t Count() const {
        AllLocked all(*this);
        std::size_t n = 0;
        for (std::size_t i = 0; i < shardCount_; ++i) n += shards_[i].map.size();
        return n;
    }

    bool IsEmpty() const { return Count() == 0; }

private:
    using Map = std::unordered_map<K, V, Hash, KeyEqual>;
    struct alignas(64) Shard {  // one cache line each, so shards do not slow each other down
        mutable std::mutex mutex;
        Map map;
    };

    // Holds every shard, always taken in index order so two whole-table operations cannot deadlock.
    struct AllLocked {
        explicit AllLocked(const ConcurrentDictionary& d) {
            locks.reserve(d.shardCount_);
            for (std::size_t i = 0; i < d.shardCount_; ++i) locks.emplace_back(d.shards_[i].mutex);
        }
        std::vector<std::unique_lock<std::mutex>> locks;
    };

    std::size_t ShardIndex(const K& key) const {
        std::size_t h = hash_(key);
        h ^= h >> 17;  // identity hashes of small integers still spread over the shards
        h *= 0x9E3779B97F4A7C15ull;
        return (h >> 32) % shardCount_;
    }
    Shard& ShardOf(const K& key) { return shards_[ShardIndex(key)]; }
    const Shard& ShardOf(const K& key) const { return shards_[ShardIndex(key)]; }

    Hash hash_;
    std::size_t shardCount_ = 1;
    std::unique_ptr<Shard[]> shards_;
};

}  // namespace engine
