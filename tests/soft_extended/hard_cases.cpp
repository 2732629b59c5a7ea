// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soft_extended/hard_cases.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/number/uint128.h"

namespace vetrolan::soft_test {

namespace {

constexpr int MaxBiased = 0x7FFE;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
// value = significand * 2^exponent with a 64-bit significand: the exponents of the normal range.
constexpr int LowestExponent = -16445;
constexpr int HighestExponent = 16320;
// Binary exponents (floor of log2) of the results: normal range and denormal range.
constexpr int LargestResult = 16383;
constexpr int SmallestNormalResult = -16382;
constexpr int SmallestDenormalResult = -16445;

int Uniform(TGenerator& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool Chance(TGenerator& random, double probability) {
    return std::bernoulli_distribution(probability)(random);
}

std::uint64_t Normalized(TGenerator& random) {
    return random() | IntegerBit;
}

// A random odd integer of exactly `bits` bits (1 to 64).
std::uint64_t OddOfLength(TGenerator& random, int bits) {
    const std::uint64_t top = std::uint64_t{1} << (bits - 1);
    const std::uint64_t mask = top == IntegerBit ? ~std::uint64_t{0} : (top << 1) - 1;
    return (random() & mask) | top | 1;
}

long double Scaled(bool negative, std::uint64_t significand, int exponent) {
    const long double magnitude = std::ldexp(static_cast<long double>(significand), exponent);
    return negative ? -magnitude : magnitude;
}

bool RandomSign(TGenerator& random) {
    return Chance(random, 0.5);
}

// Any encoding of a finite number, every exponent field alike, denormals and zeros included.
long double AnyEncoding(TGenerator& random) {
    const int biased = Uniform(random, 0, MaxBiased);
    const std::uint64_t significand =
        biased == 0 ? random() >> Uniform(random, 1, 63) : Normalized(random);
    return FromFields(RandomSign(random), biased, significand);
}

// Two operand exponents within the normal range that add up to total.
std::pair<int, int> SplitSum(TGenerator& random, int total) {
    const int low = std::max(LowestExponent, total - HighestExponent);
    const int high = std::min(HighestExponent, total - LowestExponent);
    const int first = Uniform(random, low, high);
    return {first, total - first};
}

// Two operand exponents within the normal range that differ by difference.
std::pair<int, int> SplitDifference(TGenerator& random, int difference) {
    const int low = std::max(LowestExponent, LowestExponent + difference);
    const int high = std::min(HighestExponent, HighestExponent + difference);
    const int first = Uniform(random, low, high);
    return {first, first - difference};
}

// A result exponent: anywhere in the normal range, at its top, at its bottom, or denormal.
int ResultExponent(TGenerator& random) {
    switch (Uniform(random, 0, 3)) {
        case 0:
            return Uniform(random, LargestResult - 2, LargestResult + 1);
        case 1:
            return Uniform(random, SmallestDenormalResult - 2, SmallestNormalResult + 1);
        default:
            return Uniform(random, SmallestNormalResult, LargestResult);
    }
}

std::uint64_t InverseModulo2To64(std::uint64_t odd) {
    std::uint64_t inverse = odd;  // right in the lowest three bits
    for (int step = 0; step < 5; ++step) {
        inverse *= 2 - odd * inverse;
    }
    return inverse;
}

// Significands x, y whose 128-bit product's discarded part at 64-bit precision is half a unit
// plus a small offset (0 is the exact tie).
std::pair<std::uint64_t, std::uint64_t> HalfwayProduct(TGenerator& random) {
    for (;;) {
        const std::uint64_t x = Normalized(random) | 1;
        const std::int64_t offset = Uniform(random, -3, 3);
        const bool wideProduct = Chance(random, 0.5);  // product >= 2^127: 64 discarded bits
        const int discarded = wideProduct ? 64 : 63;
        const std::uint64_t mask = wideProduct ? ~std::uint64_t{0} : IntegerBit - 1;
        const std::uint64_t target =
            ((std::uint64_t{1} << (discarded - 1)) + static_cast<std::uint64_t>(offset)) & mask;
        std::uint64_t y = (target * InverseModulo2To64(x)) & mask;
        if (!wideProduct) {
            y |= IntegerBit;
        }
        const TUint128 product = uint128::Multiply(x, y);
        if ((y & IntegerBit) != 0 && (product.high >> 63 != 0) == wideProduct) {
            return {x, y};
        }
    }
}

TPair RandomProduct(TGenerator& random, int resultExponent) {
    const auto [ea, eb] = SplitSum(random, resultExponent - 126);
    return {Scaled(RandomSign(random), Normalized(random), ea),
            Scaled(RandomSign(random), Normalized(random), eb)};
}

TPair HalfwayProductAt(TGenerator& random, int resultExponent) {
    const auto [x, y] = HalfwayProduct(random);
    const auto [ea, eb] = SplitSum(random, resultExponent - 126);
    return {Scaled(RandomSign(random), x, ea), Scaled(RandomSign(random), y, eb)};
}

// Small odd integers whose product's last bit lies half or a quarter of the denormal quantum
// below it: exact ties and near ties of denormal results.
TPair DenormalTieProduct(TGenerator& random) {
    const int bitsA = Uniform(random, 1, 40);
    const int bitsB = Uniform(random, 1, 64 - bitsA);
    const int below = Uniform(random, 1, 3);
    const int ea = Uniform(random, LowestExponent, -1 - below);
    const int eb = LowestExponent - below - ea;
    return {Scaled(RandomSign(random), OddOfLength(random, bitsA), ea),
            Scaled(RandomSign(random), OddOfLength(random, bitsB), eb)};
}

long double SignedZero(TGenerator& random) {
    return RandomSign(random) ? -0.0L : 0.0L;
}

// The largest numbers times numbers next to one, and the smallest normal ones times numbers
// next to one half.
TPair NearRangeEnds(TGenerator& random) {
    const std::uint64_t nearTop =
        ~std::uint64_t{0} - static_cast<std::uint64_t>(Uniform(random, 0, 3));
    const std::uint64_t nearOne = IntegerBit + static_cast<std::uint64_t>(Uniform(random, 0, 3));
    const std::uint64_t belowOne =
        ~std::uint64_t{0} - static_cast<std::uint64_t>(Uniform(random, 0, 3));
    if (Chance(random, 0.5)) {
        return {Scaled(RandomSign(random), nearTop, HighestExponent),
                Scaled(RandomSign(random), Chance(random, 0.5) ? nearOne : belowOne, -63)};
    }
    return {
        Scaled(RandomSign(random), Normalized(random), LowestExponent + 63 + Uniform(random, 0, 2)),
        Scaled(RandomSign(random), Chance(random, 0.5) ? nearOne : belowOne, -64)};
}

// Significands a, b whose quotient's significand is q + 1/2 within about 2^-64 of a unit, or
// pushed a few units of a's last bit off it.
std::pair<std::uint64_t, std::uint64_t> HalfwayQuotient(TGenerator& random) {
    const std::uint64_t q = Normalized(random);
    const std::uint64_t b = Normalized(random);
    const TUint128 dividend =
        uint128::Add(uint128::Multiply(b, q), {0, b >> 1});  // about b * (q + 1/2)
    std::uint64_t a = uint128::ShiftRight(dividend, uint128::BitLength(dividend) - 64).low;
    const std::int64_t offset = Chance(random, 0.5) ? 0 : Uniform(random, -2, 2);
    const std::uint64_t moved = a + static_cast<std::uint64_t>(offset);
    if ((moved & IntegerBit) != 0) {
        a = moved;
    }
    return {a, b};
}

TPair RandomQuotient(TGenerator& random, int resultExponent) {
    const auto [ea, eb] = SplitDifference(random, resultExponent);
    return {Scaled(RandomSign(random), Normalized(random), ea),
            Scaled(RandomSign(random), Normalized(random), eb)};
}

TPair HalfwayQuotientAt(TGenerator& random, int resultExponent) {
    const auto [a, b] = HalfwayQuotient(random);
    const auto [ea, eb] = SplitDifference(random, resultExponent);
    return {Scaled(RandomSign(random), a, ea), Scaled(RandomSign(random), b, eb)};
}

// (m * d) / d with the quotient m's last bit half or a quarter of the denormal quantum below
// it: exact ties and near ties of denormal quotients.
TPair DenormalTieQuotient(TGenerator& random) {
    const int bitsM = Uniform(random, 1, 40);
    const int bitsD = Uniform(random, 1, 64 - bitsM);
    const std::uint64_t m = OddOfLength(random, bitsM);
    const std::uint64_t d = OddOfLength(random, bitsD);
    const int below = Uniform(random, 1, 3);
    const int ea = Uniform(random, LowestExponent, -200);
    const int eb = ea - (LowestExponent - below);
    return {Scaled(RandomSign(random), m * d, ea), Scaled(RandomSign(random), d, eb)};
}

// Exact quotients: (x * y) / y with a short y.
TPair ExactQuotient(TGenerator& random) {
    const int bitsY = Uniform(random, 1, 32);
    const std::uint64_t y = OddOfLength(random, bitsY);
    const std::uint64_t x = OddOfLength(random, Uniform(random, 1, 64 - bitsY));
    const int ea = Uniform(random, -16000, 16000);
    const int eb = ea - Uniform(random, -300, 300);
    return {Scaled(RandomSign(random), x * y, ea), Scaled(RandomSign(random), y, eb)};
}

// A significand and even scale whose root's significand is q + 1/2 within a hair, or a few
// units of the operand's last bit off it.
long double HalfwayRoot(TGenerator& random) {
    const std::uint64_t q = Normalized(random);
    const TUint128 square = uint128::Add(uint128::Multiply(q, q), {0, q});  // (q + 1/2)^2 - 1/4
    const int shift = uint128::BitLength(square) - 64;
    std::uint64_t a = uint128::ShiftRight(square, shift).low;
    const std::int64_t offset = Chance(random, 0.5) ? 0 : Uniform(random, -2, 2);
    const std::uint64_t moved = a + static_cast<std::uint64_t>(offset);
    if ((moved & IntegerBit) != 0) {
        a = moved;
    }
    const int half =
        Uniform(random, (LowestExponent - shift) / 2 + 1, (HighestExponent - shift) / 2);
    return Scaled(false, a, shift + 2 * half);
}

// The square of a short number: exact roots, denormal squares included.
long double ExactSquare(TGenerator& random) {
    const std::uint64_t root = OddOfLength(random, Uniform(random, 1, 32));
    const int half = Uniform(random, -8222, 8100);
    return std::ldexp(static_cast<long double>(root * root), 2 * half);
}

long double DenormalOperand(TGenerator& random) {
    return FromFields(false, 0, random() >> Uniform(random, 1, 63));
}

// Operands of a sum at exponent distance difference: the larger one's exponent anywhere the
// smaller one stays in the normal range.
TPair RandomSum(TGenerator& random, int difference) {
    const auto [ea, eb] = SplitDifference(random, difference);
    return {Scaled(RandomSign(random), Normalized(random), ea),
            Scaled(RandomSign(random), Normalized(random), eb)};
}

// a and an odd multiple of half a's last unit, short or long, or half a unit with bits far
// below it: sums at an exact tie or a hair off it, with the sign of b against a differences at
// one, carries and borrows across a power of two included.
TPair HalfwaySum(TGenerator& random) {
    const int ea = Uniform(random, LowestExponent + 70, HighestExponent);
    const std::uint64_t significand =
        Chance(random, 0.25) ? IntegerBit + static_cast<std::uint64_t>(Uniform(random, 0, 2))
        : Chance(random, 0.25)
            ? ~std::uint64_t{0} - static_cast<std::uint64_t>(Uniform(random, 0, 2))
            : Normalized(random);
    const int below = Chance(random, 0.5) ? 1 : Uniform(random, 2, 4);
    if (Chance(random, 0.5)) {
        // Half a unit (or a quarter, an eighth) and a few bits far below it that only the
        // sticky bit keeps: the tie broken one way or, for a difference, with a borrow.
        const std::uint64_t tail = random() >> Uniform(random, 1, 63);
        return {Scaled(RandomSign(random), significand, ea),
                Scaled(RandomSign(random), IntegerBit | tail, ea - below - 63)};
    }
    const int bits = Uniform(random, 1, 64);
    return {Scaled(RandomSign(random), significand, ea),
            Scaled(RandomSign(random), OddOfLength(random, bits), ea - below)};
}

// Nearly equal magnitudes of opposite signs: the difference cancels most or all of the bits,
// at the same exponent or across a power of two, denormal differences included.
TPair CancellingSum(TGenerator& random) {
    const int ea = Chance(random, 0.2) ? Uniform(random, LowestExponent, LowestExponent + 70)
                                       : Uniform(random, LowestExponent, HighestExponent);
    const std::uint64_t a = Normalized(random);
    const bool negative = RandomSign(random);
    if (Chance(random, 0.3)) {  // 2^k against a number just below it
        const std::uint64_t below = ~std::uint64_t{0} - (random() >> Uniform(random, 1, 63));
        return {Scaled(negative, IntegerBit, ea), Scaled(!negative, below, ea - 1)};
    }
    const std::uint64_t offset = random() >> Uniform(random, 0, 63);
    const std::uint64_t b = (a - offset) | IntegerBit;
    return {Scaled(negative, a, ea), Scaled(!negative, b, ea)};
}

// The smallest numbers: denormal and near-normal operands whose sums and differences cross
// between the denormal and the normal range.
TPair DenormalSum(TGenerator& random) {
    const auto small = [&random] {
        return Chance(random, 0.5)
                   ? FromFields(RandomSign(random), 0, random() >> Uniform(random, 0, 63))
                   : FromFields(RandomSign(random), Uniform(random, 1, 3), Normalized(random));
    };
    return {small(), small()};
}

// A number against one far below it, beyond the significand: only the sticky bit is left of
// the smaller one, and a borrow can take the result below a power of two.
TPair StickySum(TGenerator& random) {
    const int difference = Uniform(random, 64, 200);
    const auto [ea, eb] = SplitDifference(random, difference);
    const std::uint64_t significand = Chance(random, 0.5) ? IntegerBit : Normalized(random);
    return {Scaled(RandomSign(random), significand, ea),
            Scaled(RandomSign(random), Normalized(random), eb)};
}

// The largest numbers against numbers close to them or to their last unit: overflow of sums.
TPair NearOverflowSum(TGenerator& random) {
    const std::uint64_t nearTop =
        ~std::uint64_t{0} - static_cast<std::uint64_t>(Uniform(random, 0, 3));
    const bool negative = RandomSign(random);
    return {Scaled(negative, nearTop, HighestExponent),
            Scaled(Chance(random, 0.8) ? negative : !negative, Normalized(random),
                   HighestExponent - Uniform(random, 0, 66))};
}

}  // namespace

long double FromFields(bool negative, int biasedExponent, std::uint64_t significand) {
    if (biasedExponent == 0) {
        return Scaled(negative, significand, LowestExponent);
    }
    return Scaled(negative, significand | IntegerBit, biasedExponent - 16383 - 63);
}

TPair MultiplyOperands(TGenerator& random) {
    switch (Uniform(random, 0, 9)) {
        case 0:
            return {AnyEncoding(random), AnyEncoding(random)};
        case 1:
            return RandomProduct(random, ResultExponent(random));
        case 2:
        case 3:
        case 4:
            return HalfwayProductAt(random, ResultExponent(random));
        case 5:
            return DenormalTieProduct(random);
        case 6:
            return {SignedZero(random),
                    Chance(random, 0.8) ? AnyEncoding(random) : SignedZero(random)};
        case 7:
            return NearRangeEnds(random);
        case 8:
            return {DenormalOperand(random), AnyEncoding(random)};
        default:
            return RandomProduct(
                random, Uniform(random, SmallestDenormalResult - 70, SmallestNormalResult));
    }
}

TPair DivideOperands(TGenerator& random) {
    switch (Uniform(random, 0, 9)) {
        case 0:
            return {AnyEncoding(random), AnyEncoding(random)};
        case 1:
            return RandomQuotient(random, ResultExponent(random));
        case 2:
        case 3:
        case 4:
            return HalfwayQuotientAt(random, ResultExponent(random));
        case 5:
            return DenormalTieQuotient(random);
        case 6: {
            const bool zeroDividend = Chance(random, 0.5);
            const long double other =
                Chance(random, 0.8) ? AnyEncoding(random) : SignedZero(random);
            return zeroDividend ? TPair{SignedZero(random), other}
                                : TPair{other, SignedZero(random)};
        }
        case 7:
            return ExactQuotient(random);
        case 8:
            return {AnyEncoding(random), DenormalOperand(random)};
        default:
            return RandomQuotient(
                random, Uniform(random, SmallestDenormalResult - 70, SmallestNormalResult));
    }
}

TPair AddOperands(TGenerator& random) {
    switch (Uniform(random, 0, 9)) {
        case 0:
            return {AnyEncoding(random), AnyEncoding(random)};
        case 1:
            return RandomSum(random, Uniform(random, 0, 70));
        case 2:
        case 3:
            return HalfwaySum(random);
        case 4:
        case 5:
            return CancellingSum(random);
        case 6:
            return DenormalSum(random);
        case 7:
            return StickySum(random);
        case 8:
            return NearOverflowSum(random);
        default: {
            const long double zero = SignedZero(random);
            const long double other =
                Chance(random, 0.7) ? AnyEncoding(random) : SignedZero(random);
            return Chance(random, 0.5) ? TPair{zero, other} : TPair{other, zero};
        }
    }
}

long double SquareRootOperand(TGenerator& random) {
    switch (Uniform(random, 0, 7)) {
        case 0:
            return AnyEncoding(random);
        case 1:
        case 2:
        case 3:
            return HalfwayRoot(random);
        case 4:
            return ExactSquare(random);
        case 5:
            return DenormalOperand(random);
        case 6:
            return SignedZero(random);
        default:
            return FromFields(false, Uniform(random, 1, MaxBiased), Normalized(random));
    }
}

}  // namespace vetrolan::soft_test
