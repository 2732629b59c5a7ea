// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to number text, whose public header is number_text.h.
// What both conversions between decimal and binary share: tables of exact powers, and floor
// quotients that keep where the discarded remainder lies, for rounding to nearest with ties to
// even.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/number/internal/big_unsigned.h"
#include "core/number/uint128.h"

namespace vetrolan {

// 10^19 < 2^64 < 10^20: every 19-digit number fits into 64 bits.
inline constexpr std::size_t MaxUint64Digits = 19;

// base^0 to base^(Count - 1), each exact in T.
template <typename T, std::size_t Count>
constexpr std::array<T, Count> Powers(T base) {
    std::array<T, Count> powers{};
    T power = 1;
    for (T& entry : powers) {
        entry = power;
        power *= base;
    }
    return powers;
}

inline constexpr auto PowersOfTen = Powers<std::uint64_t, MaxUint64Digits + 1>(10);

// 10^27 = 5^27 * 2^27 with 5^27 < 2^63 < 5^28: 5^27 and, in the extended format, 10^27 are
// exact (10^27 needs the 63 bits of 5^27 in a 64-bit significand).
inline constexpr int MaxExactPowerOfTen = 27;
inline constexpr auto PowersOfFive = Powers<std::uint64_t, MaxExactPowerOfTen + 1>(5);

// Where a discarded remainder lies relative to half a unit of the quotient.
enum class TRemainder { rmBelowHalf, rmHalf, rmAboveHalf };

// A floor quotient with the position of what it discarded.
struct TQuotient {
    std::uint64_t value;
    TRemainder remainder;
};

// Whether the quotient rounds up to nearest, ties to even.
bool RoundsUp(std::uint64_t quotient, TRemainder remainder);

TRemainder ClassifyRemainder(TUint128 remainder, TUint128 divisor);

// floor(dividend / divisor) with what it discards; the quotient must lie below 2^64.
TQuotient DivideBig(TBigUnsigned dividend, const TBigUnsigned& divisor);

}  // namespace vetrolan
