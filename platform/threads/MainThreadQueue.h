#pragma once
// Work handed to the main thread from any thread; the frame loop drains it once a frame, in the
// order it was posted. This is the only way results of other threads reach game code.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    MainThreadQueue();

    void Post(std::function<void()> job);
    // Runs what was posted before the call; jobs posted while draining wait for the next drain.
    // Returns how many jobs ran.
    int Drain();
    std::size_t Pending() const;
    // Blocks, using no processor time, until a job is waiting or the deadline has passed; true
    // when one is waiting. For a thread that has nothing to do but wait for an answer (a
    // benchmark's round trip, a tool): the frame loop drains once a frame instead.
    bool WaitForJob(std::chrono::steady_clock::time_point deadline);

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    void BindToCurrentThread() { mainThread_ = std::this_thread::get_id(); }

    // The queue of the running application (see Application); one per process.
    static MainThreadQueue& Main();

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> jobs_;
    std::thread::id mainThread_;
};

}  // namespace engine
