// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers with a fixed count of decimals: the value times 10^decimals rounded exactly to an
// integer, in 128-bit arithmetic, then written with the separator before its last digits.
#include <algorithm>
#include <cassert>

#include "exact_scaling.h"
#include "number_text.h"

namespace vetrolan {

namespace {

// Below 10^15 a value times 10^9 stays below 2^80, so every product fits into 128 bits.
constexpr Extended FixedLimit = 1000000000000000;
constexpr int NegligibleShift = 100;  // a significand times 5^9 is below 2^99

// round(magnitude * 10^decimals), half away from zero, for 0 < magnitude < 10^15.
Uint128 ScaledAndRounded(Extended magnitude, int decimals) {
    const TBinaryParts parts = Decompose(magnitude);
    const Uint128 product =
        Uint128{parts.significand} * PowersOfFive[static_cast<std::size_t>(decimals)];
    const int exponent = parts.exponent2 + decimals;  // the twos of 10^decimals
    if (exponent >= 0) {
        return product << exponent;
    }
    const int shift = -exponent;
    if (shift >= NegligibleShift) {
        return 0;
    }
    const Uint128 quotient = product >> shift;
    const Uint128 remainder = product - (quotient << shift);
    const Uint128 half = Uint128{1} << (shift - 1);
    return remainder >= half ? quotient + 1 : quotient;
}

std::string DecimalDigits(Uint128 value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string FixedText(Extended value, int decimals, std::string_view separator) {
    assert(decimals >= 0 && decimals <= MaxFixedDecimals);
    const Uint128 scaled = value == 0 ? 0 : ScaledAndRounded(Abs(value), decimals);
    std::string digits = DecimalDigits(scaled);
    const auto fractionLength = static_cast<std::size_t>(decimals);
    if (digits.size() <= fractionLength) {
        digits.insert(0, fractionLength + 1 - digits.size(), '0');
    }
    std::string text = value < 0 && scaled != 0 ? "-" : "";
    text.append(digits, 0, digits.size() - fractionLength);
    if (decimals > 0) {
        text.append(separator).append(digits, digits.size() - fractionLength);
    }
    return text;
}

}  // namespace

std::string FormatFixed(Extended value, int decimals, std::string_view separator) {
    if (Abs(value) >= FixedLimit) {
        return FormatNumber(value, separator);
    }
    return FixedText(value, decimals, IsUsableSeparator(separator) ? separator : ".");
}

std::string FormatFixed(Extended value, int decimals) {
    return FormatFixed(value, decimals, DecimalSeparator());
}

}  // namespace vetrolan
