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

#include "core/number/uint128.h"

namespace vetrolan {

class TSoftExtended {
  public:
    static constexpr int ExponentBias = 16383;
    static constexpr std::uint16_t ExponentMask = 0x7FFF;
    static constexpr std::uint16_t SignMask = 0x8000;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    // value = significand * 2^quantum: the quantum of the denormals and the largest one.
    static constexpr int SmallestQuantum = 1 - ExponentBias - 63;                // -16445
    static constexpr int LargestQuantum = ExponentMask - 1 - ExponentBias - 63;  // 16320

    constexpr TSoftExtended() = default;  // +0

    // Exact for every integer below 2^64 in magnitude.
    template <std::integral T>
    constexpr TSoftExtended(T value) {  // NOLINT: converts implicitly like a built-in type
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
        *this = FromBinary(negative, magnitude, 0);
    }

    // The value with the x87 encoding's sign-and-exponent word and significand.
    static constexpr TSoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        TSoftExtended value;
        value.signExponent_ = signExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // ±significand * 2^exponent2, rounded once.
    static constexpr TSoftExtended FromBinary(bool negative, std::uint64_t significand,
                                              int exponent2) {
        return RoundToFormat(negative, {0, significand}, exponent2, false);
    }

    // The nearest value to a long double of any format (test literals on every platform).
    static TSoftExtended FromLongDouble(long double value);

    static constexpr TSoftExtended Infinity(bool negative) {
        return FromBits(SignWord(negative) | ExponentMask, IntegerBit);
    }
    // The x87 default NaN ("real indefinite").
    static constexpr TSoftExtended QuietNaN() {
        return FromBits(SignMask | ExponentMask, IntegerBit | (IntegerBit >> 1));
    }

    constexpr bool SignBit() const { return (signExponent_ & SignMask) != 0; }
    constexpr bool IsFinite() const { return BiasedExponent() != ExponentMask; }
    constexpr bool IsNan() const { return !IsFinite() && (significand_ & ~IntegerBit) != 0; }
    constexpr bool IsInfinite() const { return !IsFinite() && !IsNan(); }
    constexpr bool IsZero() const { return IsFinite() && significand_ == 0; }

    constexpr TSoftExtended operator-() const {
        return FromBits(signExponent_ ^ SignMask, significand_);
    }
    constexpr TSoftExtended Magnitude() const {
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

    friend constexpr TSoftExtended operator*(const TSoftExtended& a, const TSoftExtended& b) {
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
        return RoundToFormat(negative, uint128::Multiply(x.significand, y.significand),
                             x.exponent + y.exponent, false);
    }

    friend constexpr TSoftExtended operator/(const TSoftExtended& a, const TSoftExtended& b) {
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

    friend constexpr TSoftExtended operator+(const TSoftExtended& a, const TSoftExtended& b) {
        if (a.IsNan() || b.IsNan() ||
            (a.IsInfinite() && b.IsInfinite() && a.SignBit() != b.SignBit())) {
            return QuietNaN();
        }
        if (a.IsInfinite() || b.IsZero()) {
            return a.IsZero() ? FromBits(SignWord(a.SignBit() && b.SignBit()), 0) : a;
        }
        if (b.IsInfinite() || a.IsZero()) {
            return b;
        }
        return AddFinite(a.Unpack(), b.Unpack());
    }

    friend constexpr TSoftExtended operator-(const TSoftExtended& a, const TSoftExtended& b) {
        return a + -b;
    }

    constexpr TSoftExtended& operator+=(const TSoftExtended& other) {
        return *this = *this + other;
    }
    constexpr TSoftExtended& operator-=(const TSoftExtended& other) {
        return *this = *this - other;
    }
    constexpr TSoftExtended& operator*=(const TSoftExtended& other) {
        return *this = *this * other;
    }
    constexpr TSoftExtended& operator/=(const TSoftExtended& other) {
        return *this = *this / other;
    }

    friend constexpr bool operator==(const TSoftExtended& a, const TSoftExtended& b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(const TSoftExtended& a,
                                                       const TSoftExtended& b) {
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
    TSoftExtended SquareRoot() const;

    // a * 2^exponent, rounded once.
    constexpr TSoftExtended ScaleByPowerOfTwo(int exponent) const {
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
    static constexpr TSoftExtended RoundToFormat(bool negative, TUint128 magnitude, int exponent,
                                                 bool sticky) {
        const int length = uint128::BitLength(magnitude);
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
            significand = uint128::ShiftRight(magnitude, shift).low;
            if (RoundsUp(significand, uint128::LowBits(magnitude, shift), shift, sticky)) {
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
    constexpr TUint128 MagnitudeKey() const {
        const bool pseudoDenormal = BiasedExponent() == 0 && (significand_ & IntegerBit) != 0;
        return {static_cast<std::uint64_t>(pseudoDenormal ? 1 : BiasedExponent()), significand_};
    }

    // Whether the discarded low bits (shift of them, plus the sticky fraction below) round the
    // kept significand up: above half, or exactly half with an odd significand.
    static constexpr bool RoundsUp(std::uint64_t significand, TUint128 discarded, int shift,
                                   bool sticky) {
        const TUint128 half = uint128::PowerOfTwo(shift - 1);
        if (discarded != half) {
            return discarded > half;
        }
        return sticky || (significand & 1) != 0;
    }

    // x + y for finite non-zero operands. The larger magnitude's significand sits at bits 126
    // down to 63 of a 128-bit number, the smaller one's below it shifted by the difference of
    // the exponents; bits shifted out beyond bit 0 only make the sum sticky. A difference
    // needs borrowing one unit so that the sticky fraction stays positive: x - (y + f) =
    // (x - y - 1) + (1 - f) for a fraction 0 < f < 1. Exact cancellation gives +0.
    static constexpr TSoftExtended AddFinite(TUnpacked x, TUnpacked y) {
        if (y.exponent > x.exponent ||
            (y.exponent == x.exponent && y.significand > x.significand)) {
            const TUnpacked larger = y;
            y = x;
            x = larger;
        }
        constexpr int Headroom = 63;
        const TUint128 larger{x.significand >> (64 - Headroom), x.significand << Headroom};
        const int difference = x.exponent - y.exponent;
        const TUint128 placed{y.significand >> (64 - Headroom), y.significand << Headroom};
        const int shift = difference < 128 ? difference : 128;
        const TUint128 smaller = uint128::ShiftRight(placed, shift);
        const bool sticky = shift == 0     ? false
                            : shift >= 128 ? true
                                           : uint128::LowBits(placed, shift) != TUint128{};
        const int exponent = x.exponent - Headroom;
        if (x.negative == y.negative) {
            return RoundToFormat(x.negative, uint128::Add(larger, smaller), exponent, sticky);
        }
        TUint128 difference128 = uint128::Subtract(larger, smaller);
        if (sticky) {
            difference128 = uint128::Subtract(difference128, {0, 1});
        }
        if (difference128 == TUint128{} && !sticky) {
            return FromBits(0, 0);
        }
        return RoundToFormat(x.negative, difference128, exponent, sticky);
    }

    // x / y for finite non-zero operands: 65 or 66 quotient bits and a sticky remainder.
    static constexpr TSoftExtended DivideFinite(bool negative, TUnpacked x, TUnpacked y) {
        const bool integerBit = x.significand >= y.significand;
        const std::uint64_t rest = integerBit ? x.significand - y.significand : x.significand;
        const uint128::TDivision fraction = uint128::Divide(rest, 0, y.significand);
        // One more quotient bit: is twice the remainder at least the divisor?
        const bool lastBit = fraction.remainder >= y.significand - fraction.remainder;
        const std::uint64_t remainder =
            lastBit ? fraction.remainder - (y.significand - fraction.remainder)
                    : fraction.remainder << 1;
        const TUint128 quotient{(integerBit ? 2u : 0u) | (fraction.quotient >> 63),
                                (fraction.quotient << 1) | (lastBit ? 1u : 0u)};
        return RoundToFormat(negative, quotient, x.exponent - y.exponent - 65, remainder != 0);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

}  // namespace vetrolan

// The limits of the format, as for the built-in floating-point types.
template <>
struct std::numeric_limits<vetrolan::TSoftExtended> {
  private:
    using T = vetrolan::TSoftExtended;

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
