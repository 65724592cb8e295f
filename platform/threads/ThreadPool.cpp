/*
 * Runs submitted jobs on a fixed set of threads that share one queue. Submit wakes one worker, and
 * the last job to finish wakes those in WaitIdle.
 */
#include "platform/threads/ThreadPool.h"

#include <cstdio>
#include <exception>

namespace engine {

ThreadPool::ThreadPool(std::size_t workers) {
    // With no workers, submitted jobs would never run and WaitIdle could block forever.
    if (workers == 0) workers = 1;
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that no worker can test the flag, miss the notification and then
        // sleep through the join.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::size_t ThreadPool::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + running_;
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    // A job must not wait here on its own pool: it counts as running itself, so the condition
    // could never hold.
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to finish
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Counted in the same locked step as the removal; otherwise WaitIdle could see an
            // empty queue and no running job while this one had yet to start.
            ++running_;
        }
        try {
            job();
        } catch (const std::exception& e) {
            // A worker must outlive a faulty job; the job's owner reports its own errors.
            std::fprintf(stderr, "[error] thread pool job threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[error] thread pool job threw\n");
        }
        {
            std::lock_guard lock(mutex_);
            --running_;
            if (jobs_.empty() && running_ == 0) idle_.notify_all();
        }
    }
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(4);
    return pool;
}

}  // namespace engine
