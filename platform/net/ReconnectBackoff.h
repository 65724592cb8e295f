#pragma once
// The waits between reconnection attempts: the first delay doubles with each failed attempt up to
// a cap, and each wait is spread by a random factor so that many clients do not return to a
// restarted server at the same instant. Seedable, so a test knows the waits in advance.
// Owned by the Socket.IO client.
#include <chrono>
#include <cstdint>
#include <random>

namespace engine {

class ReconnectBackoff {
public:
    // randomization r spreads each wait over [base * (1 - r), base * (1 + r)]; clamped to [0, 1].
    ReconnectBackoff(std::chrono::milliseconds first, std::chrono::milliseconds cap, double randomization,
                     std::uint64_t seed);

    // The wait before the next attempt; counts the attempt.
    std::chrono::milliseconds Next();
    // After a successful connection the next wait is the first one again.
    void Reset() { attempts_ = 0; }
    int Attempts() const { return attempts_; }

    // The longest wait Next can return.
    std::chrono::milliseconds Longest() const;

private:
    std::chrono::milliseconds first_;
    std::chrono::milliseconds cap_;
    double randomization_;
    int attempts_ = 0;
    std::mt19937_64 random_;
};

}  // namespace engine
