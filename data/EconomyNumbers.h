#pragma once
// The number rules every grant and price shares: amounts arrive as designer floats, boosts and
// sums, and must never reach undefined behaviour or put a non-number into the wallet.
#include <cmath>
#include <cstdint>
#include <limits>

namespace economy {

// Truncated toward zero and clamped to the integer's range; not a number gives 0.
template <class Int>
Int TruncClamped(double value) {
    if (std::isnan(value)) return 0;
    // The largest double below the range's top is exact for 32 bits; for 64 bits the top itself
    // rounds up to 2^63, so compare with >=.
    constexpr double top = static_cast<double>(std::numeric_limits<Int>::max());
    constexpr double bottom = static_cast<double>(std::numeric_limits<Int>::min());
    if (value >= top) return std::numeric_limits<Int>::max();
    if (value <= bottom) return std::numeric_limits<Int>::min();
    return static_cast<Int>(value);
}

inline int64_t TruncToInt64(double value) {
    return TruncClamped<int64_t>(value);
}
inline int32_t TruncToInt32(double value) {
    return TruncClamped<int32_t>(value);
}
inline int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) + b);
}

// An amount a grant or a price may carry: finite and not negative.
inline bool IsValidAmount(double value) {
    return std::isfinite(value) && value >= 0;
}

}  // namespace economy
