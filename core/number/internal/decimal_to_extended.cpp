// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/internal/decimal_to_extended.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <string>

#include "core/number/internal/big_unsigned.h"
#include "core/number/internal/exact_scaling.h"
#include "core/number/internal/extended_parts.h"

// Two paths: a mantissa of at most 19 significant digits with a power of ten up to 10^27
// becomes one correctly rounded extended multiplication or division of two exact operands;
// everything else goes through big integers.

namespace vetrolan {

namespace {

// The largest power of five that the big-integer path forms: the denominator 5^-scale of a
// mantissa of MaxKeptDigits + 1 digits (the sticky one included) just above the zero limit,
// -scale < MaxKeptDigits + 1 - ZeroDecimalExponent.
constexpr std::size_t LargestPowerOfFive =
    MaxKeptDigits + 1 + static_cast<std::size_t>(-ZeroDecimalExponent);
static_assert(LargestPowerOfFive <= TBigUnsigned::PowerOfFiveTableReach,
              "the table of powers of five reaches every power that parsing forms");

constexpr auto ExtendedPowersOfTen = Powers<Extended, MaxExactPowerOfTen + 1>(10);

template <typename Visit>
void ForEachMantissaDigit(const TNumberParts& parts, Visit visit) {
    for (std::string_view group : {parts.integerDigits, parts.fractionDigits}) {
        for (char digit : group) {
            visit(digit);
        }
    }
}

// The mantissa's significant digits as a 64-bit integer with its trailing zeros counted
// apart, when it has at most 19 digits without them.
struct TShortMantissa {
    std::uint64_t value = 0;
    std::size_t digitCount = 0;
    std::int64_t trailingZeros = 0;
    bool fits = true;
};

TShortMantissa ReadShortMantissa(const TNumberParts& parts) {
    TShortMantissa mantissa;
    ForEachMantissaDigit(parts, [&mantissa](char digit) {
        if (!mantissa.fits) {
            return;
        }
        if (digit == '0') {
            mantissa.trailingZeros += mantissa.digitCount > 0 ? 1 : 0;
            return;
        }
        const auto zeros = static_cast<std::size_t>(mantissa.trailingZeros);
        if (mantissa.digitCount + zeros + 1 > MaxUint64Digits) {
            mantissa.fits = false;
            return;
        }
        mantissa.value =
            mantissa.value * PowersOfTen[zeros + 1] + static_cast<std::uint64_t>(digit - '0');
        mantissa.digitCount += zeros + 1;
        mantissa.trailingZeros = 0;
    });
    return mantissa;
}

std::int64_t ScaleOfMantissa(const TNumberParts& parts) {
    return parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
}

// value * 10^scale in one correctly rounded operation: both operands are exact.
std::optional<Extended> ScaleShortMantissa(TShortMantissa mantissa, std::int64_t scale) {
    if (scale > MaxExactPowerOfTen) {
        const auto extraZeros = static_cast<std::size_t>(scale - MaxExactPowerOfTen);
        if (mantissa.digitCount + extraZeros > MaxUint64Digits) {
            return std::nullopt;
        }
        mantissa.value *= PowersOfTen[extraZeros];
        scale = MaxExactPowerOfTen;
    }
    if (scale < -MaxExactPowerOfTen) {
        return std::nullopt;
    }
    const Extended value = ExtendedFromInteger(mantissa.value);
    return scale >= 0 ? value * ExtendedPowersOfTen[static_cast<std::size_t>(scale)]
                      : value / ExtendedPowersOfTen[static_cast<std::size_t>(-scale)];
}

// The significant digits of the mantissa, at most MaxKeptDigits of them plus a sticky "1"
// for a dropped non-zero tail, without trailing zeros; value = digits * 10^scale.
struct TLongMantissa {
    std::string digits;
    std::int64_t scale = 0;
};

TLongMantissa ReadLongMantissa(const TNumberParts& parts) {
    TLongMantissa mantissa;
    mantissa.scale = ScaleOfMantissa(parts);
    bool droppedNonZero = false;
    ForEachMantissaDigit(parts, [&](char digit) {
        if (mantissa.digits.empty() && digit == '0') {
            return;
        }
        if (mantissa.digits.size() < MaxKeptDigits) {
            mantissa.digits.push_back(digit);
            return;
        }
        ++mantissa.scale;
        droppedNonZero = droppedNonZero || digit != '0';
    });
    if (droppedNonZero) {
        mantissa.digits.push_back('1');
        --mantissa.scale;
    }
    while (!mantissa.digits.empty() && mantissa.digits.back() == '0') {
        mantissa.digits.pop_back();
        ++mantissa.scale;
    }
    return mantissa;
}

// Scales num / den * 2^scale2 to a 64-bit significand and rounds it to the extended format;
// nothing when the rounded value is beyond the largest finite value. With at most
// MaxKeptDigits + 1 digits, num has at most 38,256 bits (11516 * log2(10)) and den, a power of
// five up to 5^LargestPowerOfFive, at most 38,236; the shifts add at most the 16,445 bits of
// the denormal range and 65 bits of significand, and the quotient has 64 bits.
std::optional<Extended> RoundQuotient(TBigUnsigned num, TBigUnsigned den, std::int64_t scale2) {
    // num / den lies in [2^(e - 1), 2^(e + 1)) with e the difference of the bit lengths.
    const auto lengthDifference =
        static_cast<std::int64_t>(num.BitLength()) - static_cast<std::int64_t>(den.BitLength());
    TBigUnsigned numScaled = num;
    TBigUnsigned denScaled = den;
    if (lengthDifference >= 0) {
        denScaled.ShiftLeft(static_cast<std::size_t>(lengthDifference));
    } else {
        numScaled.ShiftLeft(static_cast<std::size_t>(-lengthDifference));
    }
    const std::int64_t binaryExponent = lengthDifference - (numScaled < denScaled ? 1 : 0) + scale2;
    if (binaryExponent > ExtendedMaxBinaryExponent) {
        return std::nullopt;
    }
    std::int64_t quantum = std::max<std::int64_t>(binaryExponent - (ExtendedSignificandBits - 1),
                                                  ExtendedDenormalQuantumExponent);
    const std::int64_t shift = scale2 - quantum;
    if (shift >= 0) {
        num.ShiftLeft(static_cast<std::size_t>(shift));
    } else {
        den.ShiftLeft(static_cast<std::size_t>(-shift));
    }
    const TQuotient quotient = DivideBig(std::move(num), den);
    std::uint64_t significand = quotient.value;
    if (RoundsUp(significand, quotient.remainder)) {
        if (significand == std::numeric_limits<std::uint64_t>::max()) {
            significand = std::uint64_t{1} << (ExtendedSignificandBits - 1);
            ++quantum;
        } else {
            ++significand;
        }
    }
    if (quantum > ExtendedMaxBinaryExponent - (ExtendedSignificandBits - 1)) {
        return std::nullopt;
    }
    return ComposeExtended(significand, quantum);
}

// The exactly rounded magnitude of digits * 10^scale, by big-integer arithmetic. The digits
// are not empty: a mantissa of zeros only takes the short path.
std::optional<Extended> RoundLongMantissa(const TLongMantissa& mantissa) {
    assert(!mantissa.digits.empty());
    const auto digitCount = static_cast<std::int64_t>(mantissa.digits.size());
    if (digitCount + mantissa.scale <= ZeroDecimalExponent) {
        return Extended{0};
    }
    if (digitCount - 1 + mantissa.scale >= OverflowDecimalExponent) {
        return std::nullopt;
    }
    // 10^scale = 5^scale * 2^scale: the powers of two go into the binary exponent.
    TBigUnsigned num = TBigUnsigned::FromDecimalDigits(mantissa.digits);
    TBigUnsigned den(1);
    if (mantissa.scale >= 0) {
        num.MultiplyByPowerOfFive(static_cast<std::size_t>(mantissa.scale));
    } else {
        den = TBigUnsigned::PowerOfFive(static_cast<std::size_t>(-mantissa.scale));
    }
    return RoundQuotient(std::move(num), std::move(den), mantissa.scale);
}

}  // namespace

std::optional<Extended> DecimalToExtended(const TNumberParts& parts) {
    const TShortMantissa shortMantissa = ReadShortMantissa(parts);
    if (shortMantissa.fits) {
        if (shortMantissa.value == 0) {
            return Extended{0};
        }
        const std::int64_t scale = ScaleOfMantissa(parts) + shortMantissa.trailingZeros;
        if (const auto value = ScaleShortMantissa(shortMantissa, scale)) {
            return value;
        }
    }
    return RoundLongMantissa(ReadLongMantissa(parts));
}

}  // namespace vetrolan
