// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/internal/extended_to_decimal.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <optional>

#include "core/number/internal/big_unsigned.h"
#include "core/number/internal/exact_scaling.h"
#include "core/number/internal/extended_parts.h"

// The 18 digits come from the value's binary significand scaled by a power of ten: in 128-bit
// integers when the power is at most 10^27 and the operands fit, in big integers otherwise.

namespace vetrolan {

namespace {

constexpr std::uint64_t LowestRoundingValue = PowersOfTen[RoundingDigits - 1];  // 10^17
constexpr std::uint64_t RoundingLimit = PowersOfTen[RoundingDigits];            // 10^18

// floor(num * 2^shift / den) in 128-bit arithmetic, when every operand fits.
std::optional<TQuotient> DivideShifted128(TUint128 num, TUint128 den, int shift) {
    constexpr int UsableBits = 126;  // room for twice the remainder
    if (shift >= 0) {
        if (uint128::BitLength(num) + shift > UsableBits) {
            return std::nullopt;
        }
        num = uint128::ShiftLeft(num, shift);
    } else {
        if (uint128::BitLength(den) - shift > UsableBits) {
            return std::nullopt;
        }
        den = uint128::ShiftLeft(den, -shift);
    }
    const auto [quotient, remainder] = uint128::DivideWithRemainder(num, den);
    if (quotient.high != 0) {
        return std::nullopt;
    }
    return TQuotient{quotient.low, ClassifyRemainder(remainder, den)};
}

// floor(num / 2^shift) with what it discards, in 128-bit arithmetic.
std::optional<TQuotient> ShiftRight128(TUint128 num, int shift) {
    if (shift >= 127) {
        return std::nullopt;
    }
    const TUint128 half = uint128::PowerOfTwo(shift - 1);
    const TUint128 rest = uint128::LowBits(num, shift);
    const TUint128 quotient = uint128::ShiftRight(num, shift);
    if (quotient.high != 0) {
        return std::nullopt;
    }
    const TRemainder remainder = rest < half    ? TRemainder::rmBelowHalf
                                 : rest == half ? TRemainder::rmHalf
                                                : TRemainder::rmAboveHalf;
    return TQuotient{quotient.low, remainder};
}

// value * 10^power10 = significand * 5^power10 * 2^(exponent2 + power10) in 128 bits.
std::optional<TQuotient> ScaleByPowerOfTen128(TBinaryParts value, int power10) {
    if (power10 > MaxExactPowerOfTen || power10 < -MaxExactPowerOfTen) {
        return std::nullopt;
    }
    const int shift = value.exponent2 + power10;
    if (power10 < 0) {
        return DivideShifted128({0, value.significand},
                                {0, PowersOfFive[static_cast<std::size_t>(-power10)]}, shift);
    }
    const TUint128 num =
        uint128::Multiply(value.significand, PowersOfFive[static_cast<std::size_t>(power10)]);
    return shift < 0 ? ShiftRight128(num, -shift) : DivideShifted128(num, {0, 1}, shift);
}

// Normal values lie in [3.36e-4932, 1.19e4932], so e lies in [-4931, 4933] and the power of
// ten in [18 - 4933, 18 + 4931 + 1] (one more when the estimate of e was one too small): at
// most 5^4950, 11,494 bits, and a shift by at most 16,382 + 63 + 4950 bits.
TQuotient ScaleByPowerOfTenBig(TBinaryParts value, int power10) {
    TBigUnsigned num(value.significand);
    TBigUnsigned den(1);
    if (power10 >= 0) {
        num.MultiplyByPowerOfFive(static_cast<std::size_t>(power10));
    } else {
        den = TBigUnsigned::PowerOfFive(static_cast<std::size_t>(-power10));
    }
    const int shift = value.exponent2 + power10;
    if (shift >= 0) {
        num.ShiftLeft(static_cast<std::size_t>(shift));
    } else {
        den.ShiftLeft(static_cast<std::size_t>(-shift));
    }
    return DivideBig(std::move(num), den);
}

// floor(value * 10^power10) with what it discards; the product must lie below 2^64.
TQuotient ScaleByPowerOfTen(TBinaryParts value, int power10) {
    if (const auto quotient = ScaleByPowerOfTen128(value, power10)) {
        return *quotient;
    }
    return ScaleByPowerOfTenBig(value, power10);
}

// The decimal exponent e with 10^(e-1) <= value < 10^e, or one less. log2(1 + x) for x in
// [0, 1] is replaced by x, which is at most 0.09 too small.
int EstimateDecimalExponent(TBinaryParts value) {
    constexpr double Log10Of2 = 0.30102999566398120;
    const double fraction = static_cast<double>(value.significand) * 0x1p-63 - 1;
    const double log2 = value.exponent2 + (ExtendedSignificandBits - 1) + fraction;
    return static_cast<int>(std::floor(log2 * Log10Of2)) + 1;
}

}  // namespace

TDecimalDigits RoundToDecimalDigits(Extended magnitude) {
    const TBinaryParts value = DecomposeExtended(magnitude);
    int exponent = EstimateDecimalExponent(value);
    TQuotient scaled = ScaleByPowerOfTen(value, RoundingDigits - exponent);
    // The estimate is off by at most one; the floor of the scaled value tells which way.
    if (scaled.value < LowestRoundingValue) {
        --exponent;
        scaled = ScaleByPowerOfTen(value, RoundingDigits - exponent);
    } else if (scaled.value >= RoundingLimit) {
        ++exponent;
        scaled = ScaleByPowerOfTen(value, RoundingDigits - exponent);
    }
    std::uint64_t digits = scaled.value + (RoundsUp(scaled.value, scaled.remainder) ? 1 : 0);
    if (digits == RoundingLimit) {
        digits = LowestRoundingValue;
        ++exponent;
    }
    return {digits, exponent};
}

TSignificantDigits RoundToSignificantDigits(TDecimalDigits decimal) {
    constexpr std::uint64_t DroppedScale = PowersOfTen[RoundingDigits - SignificantDigits];
    std::uint64_t kept = decimal.digits / DroppedScale;
    const std::uint64_t sixteenthDigit = decimal.digits / (DroppedScale / 10) % 10;
    TSignificantDigits result{};
    result.exponent = decimal.exponent;
    if (sixteenthDigit >= 5) {
        ++kept;
        if (kept == PowersOfTen[SignificantDigits]) {
            kept = PowersOfTen[SignificantDigits - 1];
            ++result.exponent;
        }
    }
    result.length = SignificantDigits;
    for (std::size_t i = SignificantDigits; i-- > 0; kept /= 10) {
        result.digits[i] = static_cast<char>('0' + kept % 10);
    }
    while (result.digits[result.length - 1] == '0') {
        --result.length;
    }
    return result;
}

}  // namespace vetrolan
