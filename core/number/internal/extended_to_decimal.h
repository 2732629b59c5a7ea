// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to number text, whose public header is number_text.h.
// Extended to decimal, the two rounding steps of formatting: a value's 18 leading decimal digits
// rounded to nearest, then those digits rounded half up to 15 significant digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/number/extended.h"

namespace vetrolan {

inline constexpr int RoundingDigits = 18;
inline constexpr int SignificantDigits = 15;

// N and e: N = m * 10^(18 - e) rounded to nearest with ties to even, for the magnitude m with
// 10^(e - 1) <= m < 10^e; when N reaches 10^18 it becomes 10^17 and e grows by one. So
// 10^17 <= N < 10^18.
struct TDecimalDigits {
    std::uint64_t digits;
    int exponent;
};

// The first step, for a positive normal magnitude.
TDecimalDigits RoundToDecimalDigits(Extended magnitude);

// D and e: 1 to 15 digits, most significant first, without trailing zeros.
struct TSignificantDigits {
    std::array<char, SignificantDigits> digits;
    std::size_t length;
    int exponent;
    std::string_view View() const { return {digits.data(), length}; }
};

// The second step: N's first 15 digits, plus one when its 16th digit is 5 or more (a carry
// out of the first digit leaves the single digit 1 and adds one to e).
TSignificantDigits RoundToSignificantDigits(TDecimalDigits decimal);

}  // namespace vetrolan
