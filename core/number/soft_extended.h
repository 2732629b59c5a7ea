// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format computed in integer arithmetic, for platforms whose long double
// is another format: a sign, a 15-bit biased exponent and a 64-bit significand with its
// explicit integer bit, with denormals and signed zeros. Every operation is rounded once to
// nearest, ties to even, exactly as the x87 unit rounds at 64-bit precision. Standard C++
// only; the type implements what the core computes with and nothing more.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace vetrolan {

// A 128-bit unsigned integer as two halves, for the exact intermediate results.
struct TWide {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr bool operator==(TWide a, TWide b) = default;
    friend constexpr std::strong_ordering operator<=>(TWide a, TWide b) {
        if (auto order = a.high <=> b.high; order != 0) {
            return order;
        }
        return a.low <=> b.low;
    }
};

namespace wide {

constexpr int BitLength(TWide value) {
    if (value.high != 0) {
        return 128 - std::countl_zero(value.high);
    }
    return 64 - std::countl_zero(value.low);
}

// value >> count for count in 0 to 128.
constexpr TWide ShiftRight(TWide value, int count) {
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

// The low count bits of value, for count in 1 to 128.
constexpr TWide LowBits(TWide value, int count) {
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
constexpr TWide PowerOfTwo(int bit) {
    return bit >= 64 ? TWide{std::uint64_t{1} << (bit - 64), 0} : TWide{0, std::uint64_t{1} << bit};
}

constexpr TWide Subtract(TWide a, TWide b) {
    return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// The full product of two 64-bit numbers, from 32-bit halves.
constexpr TWide Multiply(std::uint64_t a, std::uint64_t b) {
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
// (rest * 2^32 + digit) / divisor, where rest < divisor.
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

}  // namespace wide

class SoftExtended {
  public:
    static constexpr int ExponentBias = 16383;
    static constexpr std::uint16_t ExponentMask = 0x7FFF;
    static constexpr std::uint16_t SignMask = 0x8000;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    // value = significand * 2^quantum: the quantum of the denormals and the largest one.
    static constexpr int SmallestQuantum = 1 - ExponentBias - 63;                // -16445
    static constexpr int LargestQuantum = ExponentMask - 1 - ExponentBias - 63;  // 16320

    constexpr SoftExtended() = default;  // +0

    // Exact for every integer below 2^64 in magnitude.
    template <std::integral T>
    constexpr SoftExtended(T value) {  // NOLINT: converts implicitly like a built-in type
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        *this = FromBinary(negative, magnitude, 0);
    }

    // The value with the x87 encoding's sign-and-exponent word and significand.
    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // ±significand * 2^exponent2, rounded once.
    static constexpr SoftExtended FromBinary(bool negative, std::uint64_t significand,
                                             int exponent2) {
        return RoundToFormat(negative, {0, significand}, exponent2, false);
    }

    // The nearest value to a long double of any format (test literals on every platform).
    static SoftExtended FromLongDouble(long double value);

    static constexpr SoftExtended Infinity(bool negative) {
        return FromBits(SignWord(negative) | ExponentMask, IntegerBit);
    }
    // The x87 default NaN ("real indefinite").
    static constexpr SoftExtended QuietNaN() {
        return FromBits(SignMask | ExponentMask, IntegerBit | (IntegerBit >> 1));
    }

    constexpr bool SignBit() const { return (signExponent_ & SignMask) != 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != ExponentMask; }
    constexpr bool IsNan() const { return !IsFinite() && (significand_ & ~IntegerBit) != 0; }
    constexpr bool IsInfinite() const { return !IsFinite() && !IsNan(); }
    constexpr bool IsZero() const { return IsFinite() && significand_ == 0; }

    constexpr SoftExtended operator-() const {
        return FromBits(signExponent_ ^ SignMask, significand_);
    }
    constexpr SoftExtended Magnitude() const {
        return FromBits(signExponent_ & ExponentMask, significand_);
    }

    // A finite non-zero value as ±significand * 2^exponent, the significand's top bit set.
    struct TUnpacked {
        bool negative;
        std::uint64_t significand;
        int exponent;
    };
    constexpr TUnpacked Unpack() const {
        const int biased = BiasedExponent() == 0 ? 1 : BiasedExponent();
        const int shift = std::countl_zero(significand_);
        return {SignBit(), significand_ << shift, biased - ExponentBias - 63 - shift};
    }

    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsNan() || b.IsNan() || (a.IsInfinite() && b.IsZero()) ||
            (a.IsZero() && b.IsInfinite())) {
            return QuietNaN();
        }
        if (a.IsInfinite() || b.IsInfinite()) {
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero()) {
            return FromBits(SignWord(negative), 0);
        }
        const TUnpacked x = a.Unpack();
        const TUnpacked y = b.Unpack();
        return RoundToFormat(negative, wide::Multiply(x.significand, y.significand),
                             x.exponent + y.exponent, false);
    }

    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        const bool negative = a.SignBit() != b.SignBit();
        if (a.IsNan() || b.IsNan() || (a.IsInfinite() && b.IsInfinite()) ||
            (a.IsZero() && b.IsZero())) {
            return QuietNaN();
        }
        if (a.IsInfinite() || b.IsZero()) {
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsInfinite()) {
            return FromBits(SignWord(negative), 0);
        }
        return DivideFinite(negative, a.Unpack(), b.Unpack());
    }

    constexpr SoftExtended& operator*=(SoftExtended other) { return *this = *this * other; }
    constexpr SoftExtended& operator/=(SoftExtended other) { return *this = *this / other; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan()) {
            return std::partial_ordering::unordered;
        }
        if (a.IsZero() && b.IsZero()) {
            return std::partial_ordering::equivalent;
        }
        if (a.SignBit() != b.SignBit()) {
            return a.SignBit() ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        const auto magnitudes = a.MagnitudeKey() <=> b.MagnitudeKey();
        return a.SignBit() ? 0 <=> magnitudes : magnitudes <=> 0;
    }

    // √a, correctly rounded; NaN for a negative non-zero a, -0 for -0.
    SoftExtended SquareRoot() const;

    // a * 2^exponent, rounded once.
    constexpr SoftExtended ScaleByPowerOfTwo(int exponent) const {
        if (!IsFinite() || IsZero()) {
            return *this;
        }
        constexpr int BeyondAnyResult = 40000;
        const int bounded = exponent > BeyondAnyResult    ? BeyondAnyResult
                            : exponent < -BeyondAnyResult ? -BeyondAnyResult
                                                          : exponent;
        const TUnpacked x = Unpack();
        return RoundToFormat(x.negative, {0, x.significand}, x.exponent + bounded, false);
    }

    // Rounds ±(magnitude + fraction) * 2^exponent to the format, where sticky tells whether a
    // fraction below the last bit of magnitude is non-zero; with a sticky fraction, magnitude
    // must have at least 65 bits so that its last bit is below the rounding position.
    static constexpr SoftExtended RoundToFormat(bool negative, TWide magnitude, int exponent,
                                                bool sticky) {
        const int length = wide::BitLength(magnitude);
        if (length == 0) {
            return FromBits(SignWord(negative), 0);
        }
        const int leading = exponent + length - 64;
        int quantum = leading > SmallestQuantum ? leading : SmallestQuantum;
        const int shift = quantum - exponent;
        if (shift > 128) {
            return FromBits(SignWord(negative), 0);  // below half the smallest denormal
        }
        std::uint64_t significand = 0;
        if (shift <= 0) {
            significand = magnitude.low << -shift;
        } else {
            significand = wide::ShiftRight(magnitude, shift).low;
            if (RoundsUp(significand, wide::LowBits(magnitude, shift), shift, sticky)) {
                ++significand;
                if (significand == 0) {
                    significand = IntegerBit;
                    ++quantum;
                }
            }
        }
        if (quantum > LargestQuantum) {
            return Infinity(negative);
        }
        const int biased = (significand & IntegerBit) != 0 ? quantum - SmallestQuantum + 1 : 0;
        return FromBits(SignWord(negative) | static_cast<std::uint16_t>(biased), significand);
    }

  private:
    static constexpr std::uint16_t SignWord(bool negative) { return negative ? SignMask : 0; }
    constexpr int BiasedExponent() const { return signExponent_ & ExponentMask; }
    // Orders magnitudes: the exponent field, then the significand. The x87 unit reads a
    // denormal encoding with the integer bit set (which no operation produces) as having the
    // exponent field 1.
    constexpr TWide MagnitudeKey() const {
        const bool pseudoDenormal = BiasedExponent() == 0 && (significand_ & IntegerBit) != 0;
        return {static_cast<std::uint64_t>(pseudoDenormal ? 1 : BiasedExponent()), significand_};
    }

    // Whether the discarded low bits (shift of them, plus the sticky fraction below) round the
    // kept significand up: above half, or exactly half with an odd significand.
    static constexpr bool RoundsUp(std::uint64_t significand, TWide discarded, int shift,
                                   bool sticky) {
        const TWide half = wide::PowerOfTwo(shift - 1);
        if (discarded != half) {
            return discarded > half;
        }
        return sticky || (significand & 1) != 0;
    }

    // x / y for finite non-zero operands: 65 or 66 quotient bits and a sticky remainder.
    static constexpr SoftExtended DivideFinite(bool negative, TUnpacked x, TUnpacked y) {
        const bool integerBit = x.significand >= y.significand;
        const std::uint64_t rest = integerBit ? x.significand - y.significand : x.significand;
        const wide::TDivision fraction = wide::Divide(rest, 0, y.significand);
        // One more quotient bit: is twice the remainder at least the divisor?
        const bool lastBit = fraction.remainder >= y.significand - fraction.remainder;
        const std::uint64_t remainder =
            lastBit ? fraction.remainder - (y.significand - fraction.remainder)
                    : fraction.remainder << 1;
        const TWide quotient{(integerBit ? 2u : 0u) | (fraction.quotient >> 63),
                             (fraction.quotient << 1) | (lastBit ? 1u : 0u)};
        return RoundToFormat(negative, quotient, x.exponent - y.exponent - 65, remainder != 0);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace vetrolan

// The limits of the format, as for the built-in floating-point types.
template <>
struct std::numeric_limits<vetrolan::SoftExtended> {
  private:
    using T = vetrolan::SoftExtended;

  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = false;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr bool has_denorm_loss = false;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr bool is_iec559 = true;
    static constexpr bool is_bounded = true;
    static constexpr bool is_modulo = false;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent = 16384;
    static constexpr int max_exponent10 = 4932;
    static constexpr bool traps = false;
    static constexpr bool tinyness_before = false;

    static constexpr T min() noexcept { return T::FromBits(1, T::IntegerBit); }
    static constexpr T max() noexcept { return T::FromBits(0x7FFE, ~std::uint64_t{0}); }
    static constexpr T lowest() noexcept { return -max(); }
    static constexpr T epsilon() noexcept {
        return T::FromBits(T::ExponentBias - 63, T::IntegerBit);
    }
    static constexpr T round_error() noexcept {
        return T::FromBits(T::ExponentBias - 1, T::IntegerBit);
    }
    static constexpr T infinity() noexcept { return T::Infinity(false); }
    static constexpr T quiet_NaN() noexcept { return T::QuietNaN(); }
    static constexpr T signaling_NaN() noexcept { return T::QuietNaN(); }
    static constexpr T denorm_min() noexcept { return T::FromBits(0, 1); }
};
