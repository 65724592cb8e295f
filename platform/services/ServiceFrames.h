#pragma once
// Answers of the platform stand-ins arrive on a later frame, the way a real ad network or store
// answers: a pending answer waits a number of frames of the running application, then runs on
// the main thread. An answer whose owner has gone (the service was replaced) is dropped.
#include <functional>
#include <memory>

namespace engine {

class ServiceFrames {
public:
    // Runs `answer` after `frames` frames (at least the next one); 0 runs it at once. Without a
    // running application the answer is kept until one runs.
    static void After(int frames, std::weak_ptr<const void> owner, std::function<void()> answer);
    // Runs `tick` once a frame (with the frame's unscaled delta) while `owner` lives; `tick`
    // returns false to stop.
    static void EveryFrame(std::weak_ptr<const void> owner, std::function<bool(double unscaledDelta)> tick);
    // How many answers and ticks are waiting.
    static int Pending();
};

}  // namespace engine
