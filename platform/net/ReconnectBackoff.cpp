/*
 * Computes the wait from the number of attempts counted since the last reset, then applies the
 * random spread. With a first delay of 1000 ms and a cap of 5000 ms the bases run 1000, 2000,
 * 4000, 5000, 5000.
 */
#include "platform/net/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace engine {

ReconnectBackoff::ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds cap,
                                   double randomization, std::uint64_t seed)
    : first_(std::max(first, std::chrono::milliseconds(1))),
      cap_(std::max(cap, first_)),
      randomization_(std::clamp(randomization, 0.0, 1.0)),
      random_(seed) {}

std::chrono::milliseconds ReconnectBackoff::Next() {
    // Doubling stops at the cap long before the shift could overflow.
    double base = static_cast<double>(first_.count());
    for (int i = 0; i < attempts_ && base < static_cast<double>(cap_.count()); ++i) base *= 2;
    base = std::min(base, static_cast<double>(cap_.count()));
    ++attempts_;
    std::uniform_real_distribution<double> spread(1.0 - randomization_, 1.0 + randomization_);
    // The spread comes after the cap, so a wait may exceed it: 5000 ms at randomization 0.5 gives
    // up to 7500 ms.
    return std::chrono::milliseconds(std::llround(base * spread(random_)));
}

std::chrono::milliseconds ReconnectBackoff::Longest() const {
    return std::chrono::milliseconds(
        std::llround(static_cast<double>(cap_.count()) * (1.0 + randomization_)));
}

}  // namespace engine
