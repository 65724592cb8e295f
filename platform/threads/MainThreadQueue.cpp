/*
 * Collects jobs from any thread under one mutex and runs them in batches on the thread that calls
 * Drain, while WaitForJob lets a thread sleep until Post signals.
 */
#include "platform/threads/MainThreadQueue.h"

#include <cstdio>
#include <exception>

namespace engine {

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    // Without a waiter this is a load and a branch, not a system call.
    posted_.notify_all();
}

// The condition is tested before sleeping, so a job already queued returns at once. The job stays
// queued for Drain.
bool MainThreadQueue::WaitForJob(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return posted_.wait_until(lock, deadline, [this] { return !jobs_.empty(); });
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping lets jobs run unlocked, so a job may itself call Post. If one of three jobs
        // posts a fourth, Drain returns 3 and the fourth waits.
        batch.swap(jobs_);
    }
    for (auto& job : batch) {
        // An exception let through would lose the rest of the batch.
        try {
            job();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[error] main-thread job threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[error] main-thread job threw\n");
        }
    }
    return static_cast<int>(batch.size());
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

MainThreadQueue& MainThreadQueue::Main() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace engine
