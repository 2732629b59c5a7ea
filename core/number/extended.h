// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one number type: the 80-bit extended floating-point format. Where long
// double is that format, the hardware computes; elsewhere (and wherever VETROLAN_SOFT_EXTENDED
// is defined) TSoftExtended computes the same bits in integer arithmetic. This is the only
// place that chooses; the rest of the core uses Extended and the functions below.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/number/soft_extended.h"

namespace vetrolan {

// Where long double is the 80-bit extended format: x86 and x86-64 with g++ or clang, MinGW-w64.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381
#define VETROLAN_LONG_DOUBLE_IS_EXTENDED 1
#else
#define VETROLAN_LONG_DOUBLE_IS_EXTENDED 0
#endif

#if VETROLAN_LONG_DOUBLE_IS_EXTENDED && !defined(VETROLAN_SOFT_EXTENDED)
inline constexpr bool HardwareExtended = true;
#else
inline constexpr bool HardwareExtended = false;
#endif

using Extended = std::conditional_t<HardwareExtended, long double, TSoftExtended>;

// A positive finite value as significand * 2^exponent2, the significand's top bit set.
struct TBinaryParts {
    std::uint64_t significand;
    int exponent2;
};

// The value's encoding: the sign-and-exponent word and the 64-bit significand.
struct TExtendedBits {
    std::uint16_t signExponent;
    std::uint64_t significand;
    friend bool operator==(const TExtendedBits&, const TExtendedBits&) = default;
};

// The same operations on both representations.

#if VETROLAN_LONG_DOUBLE_IS_EXTENDED
inline bool IsFinite(long double value) {
    return std::isfinite(value);
}
inline bool IsNan(long double value) {
    return std::isnan(value);
}
inline bool SignBit(long double value) {
    return std::signbit(value);
}
inline long double Abs(long double value) {
    return std::fabs(value);
}
inline long double Sqrt(long double value) {
    return std::sqrt(value);
}
inline long double ScaleByPowerOfTwo(long double value, int exponent) {
    return std::ldexp(value, exponent);
}
inline TBinaryParts Decompose(long double magnitude) {
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}
inline TExtendedBits BitsOf(long double value) {
    TExtendedBits bits{};
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::memcpy(&bits.significand, bytes, 8);  // little-endian x87 layout
    bits.signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
    return bits;
}
#endif

inline bool IsFinite(TSoftExtended value) {
    return value.IsFinite();
}
inline bool IsNan(TSoftExtended value) {
    return value.IsNan();
}
inline bool SignBit(TSoftExtended value) {
    return value.SignBit();
}
inline TSoftExtended Abs(TSoftExtended value) {
    return value.Magnitude();
}
inline TSoftExtended Sqrt(TSoftExtended value) {
    return value.SquareRoot();
}
inline TSoftExtended ScaleByPowerOfTwo(TSoftExtended value, int exponent) {
    return value.ScaleByPowerOfTwo(exponent);
}
inline TBinaryParts Decompose(TSoftExtended magnitude) {
    const TSoftExtended::TUnpacked parts = magnitude.Unpack();
    return {parts.significand, parts.exponent};
}
inline TExtendedBits BitsOf(TSoftExtended value) {
    return {value.SignExponent(), value.Significand()};
}

// significand * 2^exponent2, rounded once (exact wherever the result is representable).
template <typename T = Extended>
T Compose(std::uint64_t significand, int exponent2) {
    if constexpr (std::is_same_v<T, long double>) {
        return std::ldexp(static_cast<long double>(significand), exponent2);
    } else {
        return T::FromBinary(false, significand, exponent2);
    }
}

// The value with the given encoding.
template <typename T = Extended>
T FromBits(TExtendedBits bits) {
    if constexpr (std::is_same_v<T, long double>) {
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &bits.significand, 8);  // little-endian x87 layout
        bytes[8] = static_cast<unsigned char>(bits.signExponent & 0xFF);
        bytes[9] = static_cast<unsigned char>(bits.signExponent >> 8);
        long double value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    } else {
        return T::FromBits(bits.signExponent, bits.significand);
    }
}

// The nearest Extended to a long double of this platform's format.
template <typename T = Extended>
T FromLongDouble(long double value) {
    if constexpr (std::is_same_v<T, long double>) {
        return value;
    } else {
        return T::FromLongDouble(value);
    }
}

}  // namespace vetrolan
