// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers with a fixed count of decimals: the value times 10^decimals rounded exactly to an
// integer, then written with the separator before its last digits. A value in range is
// significand × 2^exponent with a negative exponent, so the integer is significand × 5^d
// shifted right by -(exponent + d): the product needs 86 bits, held in two 64-bit halves; the
// rounded integer stays below 10^19 and fits into 64 bits.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

#include "core/number/number_text.h"

namespace vetrolan {

namespace {

constexpr std::array<std::uint64_t, MaxFixedDecimals + 1> PowersOfFive = {
    1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125};

// The written integer stays below 10^19: the value below 10^(19 - decimals), and below 10^15
// for the fixed notation's sake.
constexpr int LargestFixedDigits = 15;
constexpr int IntegerDigits = 19;

Extended PowerOfTen(int exponent) {
    Extended power = 1;
    for (int step = 0; step < exponent; ++step) {
        power = power * 10;
    }
    return power;
}

bool WrittenFixed(Extended magnitude, int decimals) {
    return magnitude < PowerOfTen(std::min(LargestFixedDigits, IntegerDigits - decimals));
}

// high × 2^64 + low.
struct TProduct {
    std::uint64_t high;
    std::uint64_t low;

    bool Bit(int index) const {
        return index < 64 ? ((low >> index) & 1) != 0 : ((high >> (index - 64)) & 1) != 0;
    }
    // The product shifted right by 1 to 127 bits, where the result fits into 64 bits.
    std::uint64_t ShiftedRight(int count) const {
        if (count >= 64) {
            return high >> (count - 64);
        }
        return (high << (64 - count)) | (low >> count);
    }
};

// significand × factor for a factor below 2^32, from the significand's 32-bit halves.
TProduct Multiply(std::uint64_t significand, std::uint64_t factor) {
    constexpr std::uint64_t HalfMask = 0xFFFFFFFF;
    const std::uint64_t lowPart = (significand & HalfMask) * factor;
    const std::uint64_t highPart = (significand >> 32) * factor;
    const std::uint64_t low = ((highPart & HalfMask) << 32) + lowPart;
    const std::uint64_t carry = low < lowPart ? 1 : 0;
    return {(highPart >> 32) + carry, low};
}

// round(magnitude × 10^decimals), half away from zero, for a positive magnitude in range.
std::uint64_t ScaledAndRounded(Extended magnitude, int decimals) {
    const TBinaryParts parts = Decompose(magnitude);
    const int shift = -(parts.exponent2 + decimals);  // the twos of 10^decimals taken out
    assert(shift > 0);
    constexpr int ProductBits = 128;  // a significand times 5^9 has fewer than 86 bits
    if (shift >= ProductBits) {
        return 0;
    }
    const TProduct product =
        Multiply(parts.significand, PowersOfFive[static_cast<std::size_t>(decimals)]);
    // The discarded part is half a unit or more where its highest bit is set.
    return product.ShiftedRight(shift) + (product.Bit(shift - 1) ? 1 : 0);
}

std::string DecimalDigits(std::uint64_t value) {
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + value % 10));
        value /= 10;
    } while (value != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string FixedText(Extended value, int decimals, std::string_view separator) {
    const std::uint64_t scaled = value == 0 ? 0 : ScaledAndRounded(Abs(value), decimals);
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
    assert(decimals >= 0 && decimals <= MaxFixedDecimals);
    if (!WrittenFixed(Abs(value), decimals)) {
        return FormatNumber(value, separator);
    }
    return FixedText(value, decimals, IsUsableSeparator(separator) ? separator : ".");
}

std::string FormatFixed(Extended value, int decimals) {
    return FormatFixed(value, decimals, DecimalSeparator());
}

}  // namespace vetrolan
