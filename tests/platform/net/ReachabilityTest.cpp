#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/net/Reachability.h"

namespace {

using engine::NetworkReachability;
using engine::ReachabilityPoll;
using namespace std::chrono_literals;

// A stepped clock and a system whose answer the test sets, counting how often it is asked.
struct SteppedSystem {
    ReachabilityPoll::Clock::time_point now{1h};
    NetworkReachability answer = NetworkReachability::NotReachable;
    int asked = 0;
    NetworkReachability Ask(ReachabilityPoll& poll) {
        return poll.Answer(now, [this] {
            ++asked;
            return answer;
        });
    }
};

TEST(ReachabilityPoll, AsksTheSystemOncePerIntervalAndSeesAChangeAtTheNextAsk) {
    ReachabilityPoll poll(1s);
    SteppedSystem system;
    // A minute of frames at 60 a second.
    // The frame each change is first seen on.
    std::vector<std::pair<int, NetworkReachability>> seen;
    for (int frame = 0; frame < 3600; ++frame) {
        if (frame == 1530) system.answer = NetworkReachability::ReachableViaLocalAreaNetwork;
        if (frame == 2410) system.answer = NetworkReachability::NotReachable;
        const NetworkReachability now = system.Ask(poll);
        if (seen.empty() || seen.back().second != now) seen.emplace_back(frame, now);
        system.now += 16'666'667ns;  // 1/60 s, rounded up: every 60th frame is a second on
    }
    EXPECT_EQ(system.asked, 60);
    EXPECT_EQ(seen, (std::vector<std::pair<int, NetworkReachability>>{
                        {0, NetworkReachability::NotReachable},
                        {1560, NetworkReachability::ReachableViaLocalAreaNetwork},
                        {2460, NetworkReachability::NotReachable}}));
}

TEST(ReachabilityPoll, FirstCallAsksAndAClockThatGoesBackAsksAgain) {
    ReachabilityPoll poll(1s);
    SteppedSystem system;
    system.answer = NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_EQ(system.Ask(poll), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(system.asked, 1);
    system.now += 999ms;
    system.Ask(poll);
    EXPECT_EQ(system.asked, 1);
    system.now += 1ms;
    system.Ask(poll);
    EXPECT_EQ(system.asked, 2);
    system.now -= 10s;
    system.Ask(poll);
    EXPECT_EQ(system.asked, 3);
}

}  // namespace
