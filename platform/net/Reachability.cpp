/*
 * Tells whether the device has a network. An override set by tests wins; otherwise the network
 * interfaces are walked, and a poll object keeps that answer for the interval. The cached answer
 * and the time it was asked are two separate atomics, tied together by the order of their stores.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "platform/core/FreshGame.h"

namespace engine {
namespace {

// -1 means no override; 0 is already NotReachable.
std::atomic<int> g_override{-1};

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        if (!i->ifa_addr) continue;
        unsigned flags = i->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

NetworkReachability AskTheSystem() {
    return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability ReachabilityPoll::Answer(Clock::time_point now, const std::function<NetworkReachability()>& ask) {
    // Tick 0 marks "never asked", so a clock that reads exactly 0 counts from 1.
    const std::int64_t ticks = std::max<std::int64_t>(1, now.time_since_epoch().count());
    const std::int64_t asked = askedAt_.load(std::memory_order_acquire);
    // A now earlier than the stored time counts as stale. With a 1000 ms interval, an answer from
    // 5000 ms still serves 5999 ms and is renewed at 6000 ms.
    if (asked != 0 && ticks >= asked && ticks - asked < interval_.count())
        return static_cast<NetworkReachability>(answer_.load(std::memory_order_relaxed));
    const NetworkReachability fresh = ask();
    answer_.store(static_cast<int>(fresh), std::memory_order_relaxed);
    // Released last, so a thread that acquires this time also sees the answer.
    askedAt_.store(ticks, std::memory_order_release);
    return fresh;
}

NetworkReachability Reachability::internetReachability() {
    int fixed = g_override.load();
    if (fixed >= 0) return static_cast<NetworkReachability>(fixed);
    static ReachabilityPoll poll(kPollInterval);
    return poll.Answer(ReachabilityPoll::Clock::now(), AskTheSystem);
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    g_override.store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine

namespace {
// A fresh game asks the network itself.
const engine::FreshGame::Entry freshGame{[] { engine::Reachability::SetOverride(std::nullopt); }};
}  // namespace
