// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and showing Extended values in tests the same way on every platform: literals with
// the suffix _x are the nearest Extended to the literal (exact for hexadecimal literals of
// the format), and values print as their encoding.
#pragma once

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

#include "core/number/extended.h"

namespace vetrolan {

using Limits = std::numeric_limits<Extended>;

inline Extended operator""_x(long double value) {
    return FromLongDouble(value);
}

// The encoding as sign-and-exponent word and significand, e.g. "3fff:8000000000000000".
inline std::string EncodingText(TExtendedBits bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, bits.signExponent, bits.significand);
    return text;
}

inline std::string EncodingText(Extended value) {
    return EncodingText(BitsOf(value));
}

inline std::ostream& operator<<(std::ostream& out, TSoftExtended value) {
    return out << EncodingText(BitsOf(value));
}

inline bool IsDenormal(Extended value) {
    return value != 0 && Abs(value) < std::numeric_limits<Extended>::min();
}

// The neighbour of a finite non-zero value towards zero, or away from it.
inline Extended NextTowardZero(Extended value) {
    TExtendedBits bits = BitsOf(value);
    if (bits.significand == (std::uint64_t{1} << 63) && (bits.signExponent & 0x7FFF) > 1) {
        bits.significand = ~std::uint64_t{0};
        --bits.signExponent;
    } else {
        --bits.significand;
        if ((bits.signExponent & 0x7FFF) == 1 && bits.significand >> 63 == 0) {
            --bits.signExponent;  // into the denormals
        }
    }
    return FromBits(bits);
}

inline Extended NextAwayFromZero(Extended value) {
    TExtendedBits bits = BitsOf(value);
    if (bits.significand == ~std::uint64_t{0}) {
        bits.significand = std::uint64_t{1} << 63;
        ++bits.signExponent;
    } else {
        ++bits.significand;
        if ((bits.signExponent & 0x7FFF) == 0 && bits.significand >> 63 != 0) {
            ++bits.signExponent;  // out of the denormals
        }
    }
    return FromBits(bits);
}

}  // namespace vetrolan
