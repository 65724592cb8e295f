#pragma once
// The one home of what a fresh game is. Every piece of process-wide state (the static events, the
// slots the start-up installs its seams and services into, the singletons' instances, the caches
// kept between runs) files here how it goes back to what a new process starts with, so a fresh
// game is one call: the application's shutdown makes it once every object is gone (a destroy hook
// may still reach a seam or a cache and must find it whole), and each test starts from one.
// Engine events and Fresh<T> file themselves; a class with state of another shape keeps one
// FreshGame::Entry beside that state.
#include <atomic>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

class FreshGame {
public:
    // Files `reset` under `owner` until Remove(owner); filing again under an owner replaces its reset.
    static void Add(const void* owner, std::function<void()> reset);
    static void Remove(const void* owner);
    // Runs every filed reset once, in the order they were filed. A reset that throws is logged and
    // the others still run. Main thread, with no application running.
    static void Reset();

    // A reset filed for as long as this object lives: a static beside the state it returns.
    class Entry {
    public:
        explicit Entry(std::function<void()> reset) { Add(this, std::move(reset)); }
        ~Entry() { Remove(this); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
    };
};

// A T that goes back to T{} in a fresh game: the holder of a seam's installed function or hooks,
// a service's installed instance, a singleton's registered one. Used as the T it is.
template <class T>
class Fresh : public T {
public:
    Fresh() { FreshGame::Add(this, [this] { static_cast<T&>(*this) = T{}; }); }
    ~Fresh() { FreshGame::Remove(this); }
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;
    using T::operator=;
};

// Set-up made once per fresh game rather than once per process: a registration whose effects a
// fresh game takes away, so the next start-up makes it again.
class FreshOnce {
public:
    FreshOnce() { FreshGame::Add(this, [this] { done_ = false; }); }
    ~FreshOnce() { FreshGame::Remove(this); }
    FreshOnce(const FreshOnce&) = delete;
    FreshOnce& operator=(const FreshOnce&) = delete;

    template <class F>
    void operator()(F&& setUp) {
        if (!done_.exchange(true)) setUp();
    }

private:
    std::atomic<bool> done_ = false;
};

}  // namespace engine
