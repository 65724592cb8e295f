#pragma once
// The SDK's thread-safe dictionary: every read-modify-write runs under the lock of its key, so
// two threads never interleave on one key while different keys go on in parallel; plain reads
// take no lock. A null result (an empty pointer or optional) from a compute function removes the
// key rather than storing null. Owned by the cache that holds it (the data pool, the A/B
// configuration cache, the ad counters, the banner revenue batch).
//
// The platform dictionary is held, not inherited, so that nothing reaches its unlocked writes
// (try-add, get-or-add, try-remove) past the key locks; only its plain reads are passed on.
#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "online/sdk/LockMap.h"
#include "platform/threads/ConcurrentDictionary.h"

// Which values count as null: empty pointers and empty optionals. Plain values never are.
template <class V>
struct FNullable {
    static bool IsNull(const V&) { return false; }
};
template <class T>
struct FNullable<std::shared_ptr<T>> {
    static bool IsNull(const std::shared_ptr<T>& v) { return v == nullptr; }
};
template <class T>
struct FNullable<std::optional<T>> {
    static bool IsNull(const std::optional<T>& v) { return !v.has_value(); }
};
template <class T>
struct FNullable<T*> {
    static bool IsNull(T* v) { return v == nullptr; }
};

template <class R, class K, class V>
concept FPairRange = std::ranges::input_range<R> && requires(std::ranges::range_reference_t<R> p) {
    { p.first } -> std::convertible_to<K>;
    { p.second } -> std::convertible_to<V>;
};

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class FConcurrentDict {
    using Base = engine::ConcurrentDictionary<K, V, Hash, KeyEqual>;

public:
    // A hash and equality given here serve the lock table as well as the stored keys.
    FConcurrentDict() = default;
    template <FPairRange<K, V> R>
    explicit FConcurrentDict(const R& items) : base(Base::DefaultConcurrencyLevel(), items) {}
    FConcurrentDict(std::initializer_list<std::pair<K, V>> items)
        : base(Base::DefaultConcurrencyLevel(), items) {}
    template <FPairRange<K, V> R>
    FConcurrentDict(const R& items, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : lockMap(hash, equal), base(Base::DefaultConcurrencyLevel(), items, hash, equal) {}
    explicit FConcurrentDict(const Hash& hash, const KeyEqual& equal = KeyEqual())
        : lockMap(hash, equal), base(Base::DefaultConcurrencyLevel(), 0, hash, equal) {}
    template <FPairRange<K, V> R>
    FConcurrentDict(int concurrencyLevel, const R& items, const Hash& hash,
                    const KeyEqual& equal = KeyEqual())
        : lockMap(hash, equal), base(concurrencyLevel, items, hash, equal) {}
    FConcurrentDict(int concurrencyLevel, int capacity) : base(concurrencyLevel, capacity) {}
    FConcurrentDict(int concurrencyLevel, int capacity, const Hash& hash, const KeyEqual& equal = KeyEqual())
        : lockMap(hash, equal), base(concurrencyLevel, capacity, hash, equal) {}
    FConcurrentDict(const FConcurrentDict&) = delete;
    FConcurrentDict& operator=(const FConcurrentDict&) = delete;

    // The plain reads: no key lock, each one atomic on its own.
    std::optional<V> TryGetValue(const K& key) const { return base.TryGetValue(key); }
    bool ContainsKey(const K& key) const { return base.ContainsKey(key); }
    std::vector<K> Keys() const { return base.Keys(); }
    std::vector<std::pair<K, V>> ToArray() const { return base.ToArray(); }
    std::size_t Count() const { return base.Count(); }
    bool IsEmpty() const { return base.IsEmpty(); }

    // function(present, value) -> new value; the stored value, or V's default when absent.
    template <class F>
    V Compute(const K& key, F&& function) {
        Held held(lockMap, key);
        auto current = base.TryGetValue(key);
        V result = current ? std::invoke(function, true, std::as_const(*current))
                           : std::invoke(function, false, V{});
        StoreOrRemove(key, result);
        return result;
    }

    // With a function of the value: (present, new value), storing it (or removing the key on null).
    // With a procedure of the value: whether the key was present; nothing is stored.
    template <class F>
    auto ComputeIfPresent(const K& key, F&& ifPresent) {
        Held held(lockMap, key);
        auto current = base.TryGetValue(key);
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const V&>>) {
            if (!current) return false;
            std::invoke(ifPresent, std::as_const(*current));
            return true;
        } else {
            if (!current) return std::pair<bool, V>(false, V{});
            V next = std::invoke(ifPresent, std::as_const(*current));
            StoreOrRemove(key, next);
            return std::pair<bool, V>(true, std::move(next));
        }
    }

    // With a function: (false, stored value) when present; otherwise (true, its result), stored
    // unless null. With a procedure: runs it only when the key is absent and says whether it ran.
    template <class F>
    auto ComputeIfAbsent(const K& key, F&& ifAbsent) {
        Held held(lockMap, key);
        auto current = base.TryGetValue(key);
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            if (current) return false;
            std::invoke(ifAbsent);
            return true;
        } else {
            if (current) return std::pair<bool, V>(false, *std::move(current));
            V created = std::invoke(ifAbsent);
            if (!FNullable<V>::IsNull(created)) base.Set(key, created);
            return std::pair<bool, V>(true, std::move(created));
        }
    }

    // A hit costs no lock; a miss is tested again under the key's lock before storing `orSet`,
    // so racing callers all get the value of whichever stored first.
    V GetOrSet(const K& key, const V& orSet) {
        if (auto value = base.TryGetValue(key)) return *std::move(value);
        Held held(lockMap, key);
        if (auto value = base.TryGetValue(key)) return *std::move(value);
        base.Set(key, orSet);
        return orSet;
    }

    V GetOrDefault(const K& key, const V& orDefault) const {
        auto value = base.TryGetValue(key);
        return value ? *std::move(value) : orDefault;
    }

    // Stores `newValue` only over a value that is there.
    bool Replace(const K& key, const V& newValue) {
        if (!base.ContainsKey(key)) return false;
        Held held(lockMap, key);
        if (!base.ContainsKey(key)) return false;
        base.Set(key, newValue);
        return true;
    }

    // The indexer: Get reads without a lock and fails on an absent key; Set inserts or
    // overwrites under the key's lock.
    void Set(const K& key, V value) {
        Held held(lockMap, key);
        base.Set(key, std::move(value));
    }

    // The indexer by untyped key and value; a key or value of another type fails with
    // std::bad_any_cast.
    std::any GetUntyped(const std::any& key) const {
        return std::any(base.Get(std::any_cast<const K&>(key)));
    }
    void SetUntyped(const std::any& key, const std::any& value) {
        const K& typedKey = std::any_cast<const K&>(key);
        Held held(lockMap, typedKey);
        base.Set(typedKey, std::any_cast<const V&>(value));
    }

    // The plain indexer read; an absent key fails with std::out_of_range.
    V Get(const K& key) const { return base.Get(key); }

    // Overwrites an existing value; a key that is there already is no error.
    void Add(const K& key, V value) { Set(key, std::move(value)); }

    bool Remove(const K& key) { return TryRemove(key).has_value(); }

    // Takes the key out under its lock and hands back what it held, so a flush that drains the
    // dictionary loses no update that lands between its read and its removal.
    std::optional<V> TryRemove(const K& key) {
        Held held(lockMap, key);
        return base.TryRemove(key);
    }

    bool Contains(const std::pair<K, V>& item) requires std::equality_comparable<V> {
        Held held(lockMap, item.first);
        auto current = base.TryGetValue(item.first);
        return current && *current == item.second;
    }

    // Waits until no key is held, empties the dictionary, and lets key operations in again.
    void Clear() {
        auto all = lockMap.LockAll();
        base.Clear();
    }

protected:
    // The lock table, made before the dictionary it guards, and the dictionary: for kin classes
    // that build compound steps of their own under the same locks.
    LockMap<K, Hash, KeyEqual> lockMap;
    Base base;

private:
    // One acquisition of a key, released on every way out of the operation.
    struct Held {
        Held(LockMap<K, Hash, KeyEqual>& map, const K& key) : guard(map.Lock(key)) {}
        ~Held() { guard->Dispose(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        typename LockMap<K, Hash, KeyEqual>::Guard guard;
    };

    // For an operation that holds the key already: the nested acquisition that storing through
    // the locking indexer (or Remove) would make changes nothing but the depth, so it is skipped.
    void StoreOrRemove(const K& key, const V& value) {
        if (FNullable<V>::IsNull(value))
            base.TryRemove(key);
        else
            base.Set(key, value);
    }
};

// The same dictionary under the name the SDK's entity code uses.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
using FConcurrentDictionary = FConcurrentDict<K, V, Hash, KeyEqual>;
