#pragma once
// Worker threads for the engine's blocking work (HTTP, files, the SDK's background jobs).
// Game code never runs here: results go back through MainThreadQueue.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    explicit ThreadPool(std::size_t workers = 4);
    ~ThreadPool();  // finishes the queued jobs, then joins
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Submit(std::function<void()> job);
    std::size_t WorkerCount() const { return threads_.size(); }
    std::size_t Pending() const;
    // Blocks until the queue is empty and no job is running.
    void WaitIdle();

    // The engine's shared pool, created on first use.
    static ThreadPool& Shared();

private:
    void WorkerLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t running_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
