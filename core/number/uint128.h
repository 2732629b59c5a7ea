// SPDX-License-Identifier: GPL-3.0-or-later
// The one 128-bit unsigned integer of the core, as two 64-bit halves in standard C++ alone,
// so that every compiler builds it (MSVC and 32-bit targets have no 128-bit integer type):
// the exact intermediate results of number text and of the software extended type.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace vetrolan {

struct TUint128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(TUint128 a, TUint128 b) = default;
    friend constexpr std::strong_ordering operator<=>(TUint128 a, TUint128 b) {
        if (auto order = a.high <=> b.high; order != 0) {
            return order;
        }
        return a.low <=> b.low;
    }
};

namespace uint128 {

constexpr int BitLength(TUint128 value) {
    if (value.high != 0) {
        return 128 - std::countl_zero(value.high);
    }
    return 64 - std::countl_zero(value.low);
}

// value >> count for count in 0 to 128.
constexpr TUint128 ShiftRight(TUint128 value, int count) {
    if (count == 0) {
        return value;
    }
    if (count >= 128) {
        return {};
    }
    if (count >= 64) {
        return {0, value.high >> (count - 64)};
    }
    return {value.high >> count, (value.low >> count) | (value.high << (64 - count))};
}

// value << count for count in 0 to 128; the bits shifted out are lost.
constexpr TUint128 ShiftLeft(TUint128 value, int count) {
    if (count == 0) {
        return value;
    }
    if (count >= 128) {
        return {};
    }
    if (count >= 64) {
        return {value.low << (count - 64), 0};
    }
    return {(value.high << count) | (value.low >> (64 - count)), value.low << count};
}

// The low count bits of value, for count in 1 to 128.
constexpr TUint128 LowBits(TUint128 value, int count) {
    if (count >= 128) {
        return value;
    }
    if (count >= 64) {
        const int highBits = count - 64;
        return {highBits == 0 ? 0 : value.high & (~std::uint64_t{0} >> (64 - highBits)), value.low};
    }
    return {0, value.low & (~std::uint64_t{0} >> (64 - count))};
}

// 2^bit for bit in 0 to 127.
constexpr TUint128 PowerOfTwo(int bit) {
    return bit >= 64 ? TUint128{std::uint64_t{1} << (bit - 64), 0}
                     : TUint128{0, std::uint64_t{1} << bit};
}

// a - b modulo 2^128.
constexpr TUint128 Subtract(TUint128 a, TUint128 b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// a + b modulo 2^128.
constexpr TUint128 Add(TUint128 a, TUint128 b) {
    const std::uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

// The full product of two 64-bit numbers, from 32-bit halves.
constexpr TUint128 Multiply(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t HalfMask = 0xFFFFFFFF;
    const std::uint64_t aLow = a & HalfMask;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & HalfMask;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (highLow & HalfMask) + (lowHigh & HalfMask);
    return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & HalfMask)};
}

// A quotient below 2^64 and its remainder.
struct TDivision {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

// Steps one 32-bit digit of the schoolbook division by a divisor with its top bit set:
// (rest * 2^32 + digit) / divisor, where rest < divisor (Knuth, The Art of Computer
// Programming, vol. 2, 4.3.1, algorithm D).
constexpr TDivision DivideStep(std::uint64_t rest, std::uint64_t digit, std::uint64_t divisor) {
    constexpr std::uint64_t Base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & (Base - 1);
    std::uint64_t quotient = rest / divisorHigh;
    std::uint64_t estimateRest = rest - quotient * divisorHigh;
    while (quotient >= Base || quotient * divisorLow > Base * estimateRest + digit) {
        --quotient;
        estimateRest += divisorHigh;
        if (estimateRest >= Base) {
            break;
        }
    }
    // Wraps modulo 2^64 on purpose: the true value is below the divisor.
    return {quotient, rest * Base + digit - quotient * divisor};
}

// (high * 2^64 + low) / divisor for a divisor with its top bit set and high < divisor.
constexpr TDivision Divide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const TDivision upper = DivideStep(high, low >> 32, divisor);
    const TDivision lower = DivideStep(upper.remainder, low & 0xFFFFFFFF, divisor);
    return {(upper.quotient << 32) | lower.quotient, lower.remainder};
}

// A 128-bit quotient and its remainder.
struct TWideDivision {
    TUint128 quotient;
    TUint128 remainder;
};

// dividend / divisor for a divisor below 2^64, not zero: the dividend and the divisor are
// shifted until the divisor's top bit is set, and the three 64-bit digits divided in two
// steps.
constexpr TWideDivision DivideByNarrow(TUint128 dividend, std::uint64_t divisor) {
    const int shift = std::countl_zero(divisor);
    const std::uint64_t normalized = divisor << shift;
    const std::uint64_t top = shift == 0 ? 0 : dividend.high >> (64 - shift);
    const TUint128 rest = ShiftLeft(dividend, shift);
    const TDivision upper = Divide(top, rest.high, normalized);
    const TDivision lower = Divide(upper.remainder, rest.low, normalized);
    return {{upper.quotient, lower.quotient}, {0, lower.remainder >> shift}};
}

// dividend / divisor for a divisor of 2^64 or more: the quotient has at most 64 bits, found
// one bit at a time from the highest.
constexpr TWideDivision DivideByWide(TUint128 dividend, TUint128 divisor) {
    const int steps = BitLength(dividend) - BitLength(divisor);
    TWideDivision result{{}, dividend};
    for (int bit = steps; bit >= 0; --bit) {
        const TUint128 shifted = ShiftLeft(divisor, bit);
        if (result.remainder >= shifted) {
            result.remainder = Subtract(result.remainder, shifted);
            result.quotient.low |= std::uint64_t{1} << bit;
        }
    }
    return result;
}

// floor(dividend / divisor) and dividend mod divisor; the divisor must not be zero.
constexpr TWideDivision DivideWithRemainder(TUint128 dividend, TUint128 divisor) {
    return divisor.high == 0 ? DivideByNarrow(dividend, divisor.low)
                             : DivideByWide(dividend, divisor);
}

}  // namespace uint128

}  // namespace vetrolan
