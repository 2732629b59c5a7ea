// SPDX-License-Identifier: GPL-3.0-or-later
// Operand generators for comparing the software extended type with the x87 unit: uniform
// encodings, and the cases where rounding is hard (results at or within a hair of halfway
// between two neighbours, at the overflow edge, in and around the denormal range, signed
// zeros). Operands are long double values of the x87 format.
#pragma once

#include <cstdint>
#include <random>

namespace vetrolan::soft_test {

using TGenerator = std::mt19937_64;

struct TPair {
    long double a;
    long double b;
};

TPair MultiplyOperands(TGenerator& random);
TPair DivideOperands(TGenerator& random);
TPair AddOperands(TGenerator& random);
long double SquareRootOperand(TGenerator& random);

// The number with the given sign, biased exponent (0 to 0x7FFE) and significand.
long double FromFields(bool negative, int biasedExponent, std::uint64_t significand);

}  // namespace vetrolan::soft_test
