#include "online/sdk/FRoutine.h"

namespace {

// An engine wait made from a stored recipe at the moment it is awaited.
struct MadeWait : engine::WaitAwaiter<MadeWait> {
    std::function<engine::WaitState()> make;
    engine::WaitState Make() const { return make(); }
};

// Not inline: coroutines are kept out of headers (the sanitizer builds' compiler cannot lay out
// the frames of inline ones).
engine::Routine AwaitThenFlag(std::function<engine::WaitState()> make, std::shared_ptr<bool> flag) {
    co_await MadeWait{.make = std::move(make)};
    *flag = true;
}

}  // namespace

engine::Routine YieldInstruction::Await(std::shared_ptr<bool> flag) const {
    return AwaitThenFlag(make_, std::move(flag));
}
