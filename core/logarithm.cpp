// SPDX-License-Identifier: GPL-3.0-or-later
// log10(x) = E log10(2) + 2 log10(e) atanh(s), where x = m 2^E with m in [√2/2, √2] and
// s = (m − 1) / (m + 1), |s| ≤ 0.1716, so that atanh(s) = s (1 + s²/3 + s⁴/5 + …). The leading
// terms are carried in pairs of extended numbers (a value and its rounding error, after Dekker,
// "A floating-point technique for extending the available precision", Numer. Math. 18 (1971)
// 224–242), so that only the last addition rounds at the result's precision. The series' tail,
// at most 1/100 of atanh(s), is summed in single extended numbers; its roundings add less than
// 0.1 units in the last place to the half unit of the last addition.
#include "core/logarithm.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/exceptions.h"

namespace vetrolan {

namespace {

// A value and the rounding error below it.
struct TDoubleWord {
    Extended high;
    Extended low;
};

// a + b exactly (Knuth's two-sum).
TDoubleWord TwoSum(Extended a, Extended b) {
    const Extended sum = a + b;
    const Extended bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a + b exactly where |a| ≥ |b|.
TDoubleWord FastTwoSum(Extended a, Extended b) {
    const Extended sum = a + b;
    return {sum, b - (sum - a)};
}

// a as two halves of 32 significant bits each (Veltkamp's splitting).
TDoubleWord Split(Extended a) {
    const Extended SplitFactor = 4294967297;  // 2^32 + 1
    const Extended scaled = a * SplitFactor;
    const Extended high = scaled - (scaled - a);
    return {high, a - high};
}

// a × b exactly (Dekker's product).
TDoubleWord TwoProduct(Extended a, Extended b) {
    const Extended product = a * b;
    const TDoubleWord x = Split(a);
    const TDoubleWord y = Split(b);
    const Extended error =
        ((x.high * y.high - product) + x.high * y.low + x.low * y.high) + x.low * y.low;
    return {product, error};
}

// log10(2): a leading part of 49 bits, so that its product with any binary exponent is exact,
// and the next 64 bits; 2 log10(e) in two parts of 64 bits. Computed with GNU MPFR at 400 bits.
const Extended Log10Of2High = Compose(0x9a209a84fbd00000, -65);
const Extended Log10Of2Low = -Compose(0x8677076a653f4837, -117);
const Extended TwiceLog10OfEHigh = Compose(0xde5bd8a937287195, -64);
const Extended TwiceLog10OfELow = Compose(0xd56eaabeb4cf70c9, -130);
// ⌊√2 · 2^63⌋: significands above it are halved, so that m ≤ √2.
constexpr std::uint64_t SqrtTwoSignificand = 0xb504f333f9de6484;

// s² (1/3 + s²/5 + … + s²⁴/27) by Horner's rule; the series' remainder is below 2^-76 of 1.
// The coefficients 1/3 to 1/27, each rounded once, are divided out once at start-up.
constexpr int TailTerms = 13;

std::array<Extended, TailTerms> TailCoefficients() {
    std::array<Extended, TailTerms> coefficients{};
    for (int term = 0; term < TailTerms; ++term) {
        coefficients[static_cast<std::size_t>(term)] = Extended(1) / (2 * term + 3);
    }
    return coefficients;
}

const std::array<Extended, TailTerms> Coefficients = TailCoefficients();

Extended AtanhTail(Extended t) {
    Extended sum = Coefficients.back();
    for (std::size_t term = TailTerms - 1; term-- > 0;) {
        sum = Coefficients[term] + t * sum;
    }
    return t * sum;
}

// The binary exponent E and m = x / 2^E in [√2/2, √2].
struct TReduced {
    Extended m;
    int exponent;
};

// Read from the encoding where x is normal (the exponent field and the significand as they
// stand), through Decompose for the denormals.
TReduced Reduce(Extended x) {
    constexpr int ExponentBias = 16383;
    constexpr int SignificandBits = 63;
    const TExtendedBits bits = BitsOf(x);
    const int biased = bits.signExponent & 0x7FFF;
    const TBinaryParts parts =
        biased != 0 ? TBinaryParts{bits.significand, biased - ExponentBias - SignificandBits}
                    : Decompose(x);
    const bool halve = parts.significand > SqrtTwoSignificand;
    // m = significand · 2^-63 in [1, 2), or half of it: exponent field 0x3FFF or 0x3FFE.
    const auto mExponent = static_cast<std::uint16_t>(halve ? ExponentBias - 1 : ExponentBias);
    return {FromBits(TExtendedBits{mExponent, parts.significand}),
            parts.exponent2 + SignificandBits + (halve ? 1 : 0)};
}

// (m − 1) / (m + 1) as a double word: the quotient and its remainder divided once more.
TDoubleWord AtanhArgument(Extended m) {
    const Extended numerator = m - 1;  // exact for m in [1/2, 2]
    const TDoubleWord denominator = TwoSum(m, 1);
    const Extended quotient = numerator / denominator.high;
    const TDoubleWord product = TwoProduct(quotient, denominator.high);
    const Extended remainder =
        ((numerator - product.high) - product.low) - quotient * denominator.low;
    return {quotient, remainder / denominator.high};
}

// log10(m) = 2 log10(e) atanh(s) as a double word.
TDoubleWord Log10OfReduced(Extended m) {
    const TDoubleWord s = AtanhArgument(m);
    const Extended tail = s.high * AtanhTail(s.high * s.high);
    const TDoubleWord atanh = FastTwoSum(s.high, s.low + tail);
    TDoubleWord product = TwoProduct(atanh.high, TwiceLog10OfEHigh);
    product.low = product.low + (atanh.high * TwiceLog10OfELow + atanh.low * TwiceLog10OfEHigh);
    return product;
}

}  // namespace

Extended Log10(Extended x) {
    if (x == 0) {
        throw EZeroDivide();
    }
    if (!(x > 0) || !IsFinite(x)) {
        throw EInvalidOp();
    }
    const TReduced reduced = Reduce(x);
    const TDoubleWord mantissaPart = Log10OfReduced(reduced.m);
    const Extended exponent = reduced.exponent;
    const TDoubleWord sum = TwoSum(exponent * Log10Of2High, mantissaPart.high);
    return sum.high + (sum.low + (mantissaPart.low + exponent * Log10Of2Low));
}

}  // namespace vetrolan
