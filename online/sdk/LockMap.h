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
class LockKey {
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
    // True once the outermost acquisition has ended and the key has left the table.
    bool IsReleased() const { return released.load(); }
    const K& Key() const { return key; }
    int CodeDepth() const { return codeDepth; }  // meaningful on the owning thread only

protected:
    virtual void Dispose(bool /*disposing*/) {
        if (codeDepth-- != 1) return;
        lockMap.Unlock(*this);
        released.store(true);  // after the entry has gone, so a waiter that wakes finds the key free
    }

private:
    friend class LockMap<K, Hash, KeyEqual>;

    LockMap<K, Hash, KeyEqual>& lockMap;
    K key;
    std::thread::id threadId;
    int codeDepth = 0;  // written by the owner only
    std::atomic<bool> released{false};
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
        Guard holder;
        return TryLock(key, lockKey, holder);
    }

    Guard Lock(const K& key) {
        Guard lockKey, holder;
        while (!TryLock(key, lockKey, holder)) {
            // Wait on the holder's own guard, or on the flag, rather than on the table, so that
            // waiters do not crowd the holder out of the table when it comes to release its key.
            do std::this_thread::yield();
            while (holder ? !holder->IsReleased() : lockAll.load());
            holder = nullptr;
        }
        return lockKey;
    }

    // One lock-all at a time; a second caller waits until the first is released.
    LockAllKey<K, Hash, KeyEqual> LockAll() {
        bool expected = false;
        while (!lockAll.compare_exchange_weak(expected, true)) {
            expected = false;
            std::this_thread::yield();
        }
        while (!dictionary.IsEmpty()) std::this_thread::yield();
        return LockAllKey<K, Hash, KeyEqual>(*this);
    }

    bool IsLockAll() const { return lockAll.load(); }
    // Keys held at this moment; zero whenever nobody holds one.
    std::size_t HeldCount() const { return dictionary.Count(); }

private:
    friend class LockKey<K, Hash, KeyEqual>;
    friend class LockAllKey<K, Hash, KeyEqual>;
    using Dictionary = engine::ConcurrentDictionary<K, Guard, Hash, KeyEqual>;

    // A refusal by another thread's guard hands that guard back in `holder`, to wait on.
    bool TryLock(const K& key, Guard& lockKey, Guard& holder) {
        lockKey = nullptr;
        if (lockAll.load()) return TryReenter(key, lockKey);
        auto [entry, added] = dictionary.GetOrAddWith(
            key, [&] { return std::make_shared<LockKey<K, Hash, KeyEqual>>(*this, key); });
        if (added) {
            // A new key: read the flag again, with a read-modify-write. LockAll raises the flag
            // with one too, so the two are ordered: either LockAll comes later and, synchronised
            // with this one, finds the entry and waits for it, or this sees the flag and backs out
            // before the key was ever granted.
            bool down = false;
            lockAll.compare_exchange_strong(down, false);
            if (down) {
                const Guard mine = entry;  // clang 14 cannot capture a structured binding
                dictionary.TryRemoveIf(key, [&](const Guard& g) { return g == mine; });
                entry->released.store(true);  // others may have met it in the table and wait on it
                return false;
            }
        }
        // Otherwise someone's guard was there already: ours from an enclosing operation, or another
        // thread's, which refuses us.
        if (!entry->TryLock()) {
            holder = std::move(entry);
            return false;
        }
        lockKey = std::move(entry);
        return true;
    }

    // The owner of a key goes one level deeper even while a lock-all waits: the lock-all is waiting
    // for exactly this owner to finish, so refusing it would leave both waiting for ever.
    bool TryReenter(const K& key, Guard& lockKey) {
        auto entry = dictionary.TryGetValue(key);
        if (!entry || !(*entry)->TryLock()) return false;
        lockKey = *std::move(entry);
        return true;
    }

    // Reached only by the lock-all's own guard.
    void UnlockAll() { lockAll.store(false); }

    // Reached only by a guard's outermost release, and frees that guard's own entry only: a key
    // is never freed from under the thread that holds it.
    void Unlock(const LockKey<K, Hash, KeyEqual>& guard) {
        dictionary.TryRemoveIf(guard.Key(), [&](const Guard& g) { return g.get() == &guard; });
    }

    Dictionary dictionary;
    std::atomic<bool> lockAll{false};
};
