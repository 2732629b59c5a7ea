// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to number text, whose public header is number_text.h.
// The few places where number text takes the extended format apart and builds it again: the
// format's limits, a value as an integer significand and a binary exponent, and back.
#pragma once

#include <cassert>
#include <cstdint>
#include <limits>

#include "core/number/extended.h"

namespace vetrolan {

// Significand bits, with the explicit integer bit: 64.
inline constexpr int ExtendedSignificandBits = std::numeric_limits<Extended>::digits;
// The largest binary exponent of a finite value, 2^16383 <= largest < 2^16384.
inline constexpr int ExtendedMaxBinaryExponent = std::numeric_limits<Extended>::max_exponent - 1;
// The exponent of the smallest denormal's unit: 2^(-16382 - 63) = 2^-16445.
inline constexpr int ExtendedDenormalQuantumExponent =
    std::numeric_limits<Extended>::min_exponent - ExtendedSignificandBits;

// Whether |value| is below the smallest normal number (zero and the denormals).
inline bool IsBelowNormalRange(Extended value) {
    return Abs(value) < std::numeric_limits<Extended>::min();
}

// A positive normal value with the significand's top bit set.
inline TBinaryParts DecomposeExtended(Extended magnitude) {
    assert(IsFinite(magnitude) && !IsBelowNormalRange(magnitude) && magnitude > 0);
    return Decompose(magnitude);
}

// significand * 2^exponent2, exact: the caller has rounded the significand to 64 bits and the
// exponent into the format's range (a denormal's significand has its surplus low bits zero).
inline Extended ComposeExtended(std::uint64_t significand, std::int64_t exponent2) {
    assert(exponent2 <= ExtendedMaxBinaryExponent - (ExtendedSignificandBits - 1));
    assert(exponent2 >= ExtendedDenormalQuantumExponent);
    return Compose(significand, static_cast<int>(exponent2));
}

// The integer, exactly: it has at most 64 bits.
inline Extended ExtendedFromInteger(std::uint64_t value) {
    return static_cast<Extended>(value);
}

}  // namespace vetrolan
