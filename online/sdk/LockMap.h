#pragma once
// Per-key locks that the owning thread may take again, and a lock-all that waits until no key is
// held and then holds every key off until it is released. The SDK's keyed caches serialise each
// read-modify-write of one key with these while other keys go on in parallel. A LockMap belongs
// to the collection it guards; its guards belong to the operation that took them.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "platform/threads/ConcurrentDictionary.h"

template <class K, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class LockMap;

// The table entry of one held key: the thread that owns it and how many of its acquisitions are
// still open. The same guard is handed to every nested acquisition of the owner; each acquisition
// ends with one Dispose, and the outermost one frees the key.
template <class K, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class LockKey : public std::enable_shared_from_this<LockKey<K, Hash, KeyEqual>> {
public:
    LockKey(LockMap<K, Hash, KeyEqual>& lockMap, K key)
        : lockMap(lockMap), key(std::move(key)), threadId(std::this_thread::get_id()) {}
    virtual ~LockKey() = default;
    LockKey(const LockKey&) = delete;
    LockKey& operator=(const LockKey&) = delete;

    // Only the owner gets in, one level deeper each time; anyone else is refused and changes nothing.
    bool TryLock() {
        if (!IsOwnedByCaller()) return false;
        ++codeDepth;
        return true;
    }

    virtual void Dispose() { Dispose(true); }

    bool IsOwnedByCaller() const { return std::this_thread::get_id() == threadId; }
    const K& Key() const { return key; }
    int CodeDepth() const { return codeDepth; }  // meaningful on the owning thread only

protected:
    virtual void Dispose(bool /*disposing*/) {
        if (codeDepth-- == 1) lockMap.Release(this->shared_from_this());
    }

private:
    LockMap<K, Hash, KeyEqual>& lockMap;
    K key;
    std::thread::id threadId;
    int codeDepth = 0;  // written by the owner only
};

// Held while a whole-map operation runs; disposing it (or letting it go out of scope) lets key
// locks be granted again.
template <class K, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class LockAllKey {
public:
    explicit LockAllKey(LockMap<K, Hash, KeyEqual>& lockMap) : lockMap(&lockMap) {}
    LockAllKey(LockAllKey&& other) noexcept : lockMap(std::exchange(other.lockMap, nullptr)) {}
    LockAllKey& operator=(LockAllKey&&) = delete;
    LockAllKey(const LockAllKey&) = delete;
    virtual ~LockAllKey() { Dispose(true); }

    virtual void Dispose() { Dispose(true); }

protected:
    // Once only: a second dispose must not release a lock-all that someone else holds by then.
    virtual void Dispose(bool /*disposing*/) {
        if (lockMap) std::exchange(lockMap, nullptr)->UnlockAll();
    }

private:
    LockMap<K, Hash, KeyEqual>* lockMap;
};

// Keys are told apart by the same hash and equality as the collection the map guards, so that two
// keys that collection treats as one are also locked as one.
template <class K, class Hash, class KeyEqual>
class LockMap {
public:
    using Guard = std::shared_ptr<LockKey<K, Hash, KeyEqual>>;

    explicit LockMap(const Hash& hash = Hash(), const KeyEqual& equal = KeyEqual())
        : dictionary(Dictionary::DefaultConcurrencyLevel(), 0, hash, equal) {}
    LockMap(const LockMap&) = delete;
    LockMap& operator=(const LockMap&) = delete;

    bool TryLock(const K& key, Guard& lockKey) {
        lockKey = nullptr;
        if (lockAll.load()) return TryReenter(key, lockKey);
        auto fresh = std::make_shared<LockKey<K, Hash, KeyEqual>>(*this, key);
        Guard entry = dictionary.GetOrAdd(key, fresh);
        if (entry != fresh) {
            // Someone's guard was there already: ours from an enclosing operation, or another thread's.
            if (!entry->TryLock()) return false;
            lockKey = std::move(entry);
            return true;
        }
        // Registered a new key. The count goes up before the flag is read again, and LockAll raises
        // the flag before it reads the count, so one of the two always sees the other: either
        // LockAll waits for this key, or this key backs out before it was ever granted.
        held.fetch_add(1);
        if (lockAll.load()) {
            if (dictionary.TryRemove(key, fresh)) held.fetch_sub(1);
            return false;
        }
        fresh->TryLock();
        lockKey = std::move(fresh);
        return true;
    }

    Guard Lock(const K& key) {
        Guard lockKey;
        while (!TryLock(key, lockKey)) std::this_thread::yield();
        return lockKey;
    }

    // One lock-all at a time; a second caller waits until the first is released.
    LockAllKey<K, Hash, KeyEqual> LockAll() {
        bool expected = false;
        while (!lockAll.compare_exchange_weak(expected, true)) {
            expected = false;
            std::this_thread::yield();
        }
        while (held.load() != 0) std::this_thread::yield();
        return LockAllKey<K, Hash, KeyEqual>(*this);
    }

    void Unlock(const K& key) {
        if (dictionary.TryRemove(key)) held.fetch_sub(1);
    }

    void UnlockAll() { lockAll.store(false); }

    bool IsLockAll() const { return lockAll.load(); }
    // Keys held at this moment; zero whenever nobody holds one.
    std::size_t HeldCount() const { return dictionary.Count(); }

private:
    friend class LockKey<K, Hash, KeyEqual>;
    using Dictionary = engine::ConcurrentDictionary<K, Guard, Hash, KeyEqual>;

    // The owner of a key goes one level deeper even while a lock-all waits: the lock-all is waiting
    // for exactly this owner to finish, so refusing it would leave both waiting for ever.
    bool TryReenter(const K& key, Guard& lockKey) {
        auto entry = dictionary.TryGetValue(key);
        if (!entry || !(*entry)->TryLock()) return false;
        lockKey = *std::move(entry);
        return true;
    }

    // The outermost release of a guard frees its own entry only.
    void Release(const Guard& guard) {
        if (dictionary.TryRemove(guard->Key(), guard)) held.fetch_sub(1);
    }

    Dictionary dictionary;
    std::atomic<bool> lockAll{false};
    std::atomic<long> held{0};  // registered entries, read by LockAll
};
