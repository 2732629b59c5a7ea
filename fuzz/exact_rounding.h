// SPDX-License-Identifier: GPL-3.0-or-later
// The exact check of a 15-digit text against the value it was written from, in rational
// arithmetic (GMP), with no floating-point tolerance.
#pragma once

#include <string>
#include <string_view>

#include "core/number/extended.h"

namespace vetrolan::fuzz {

// The text's decimal digits, without sign, separator or exponent, and its value as
// digits × 10^exponent.
struct TWrittenDecimal {
    std::string digits;
    long exponent = 0;
    bool negative = false;
};

// Reads a text in FormatNumber's output form; false when it is not of that form.
bool ReadWritten(std::string_view text, std::string_view separator, TWrittenDecimal& decimal);

// The number of significant digits: the digits without leading and trailing zeros.
std::size_t SignificantDigits(const std::string& digits);

// Whether the decimal lies within the two rounding steps of the exact value of a normal
// number: with 10^(e-1) <= |value| < 10^e, the 18-digit N is off by at most half a unit in its
// last place, 10^(e-18) / 2, and the 15-digit step on N by at most half a unit in the 15th
// digit, 10^(e-15) / 2. So |text - value| <= (10^(e-15) + 10^(e-18)) / 2, exactly.
bool WithinTwoRoundings(const TWrittenDecimal& decimal, Extended value);

}  // namespace vetrolan::fuzz
