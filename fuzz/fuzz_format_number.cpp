// SPDX-License-Identifier: GPL-3.0-or-later
// FormatNumber on every 80-bit pattern that the arithmetic can produce: the text has at most
// 15 significant digits, lies exactly within the two rounding steps of the value, and reads
// back to a value that formats to the same text.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/number/number_text.h"
#include "fuzz/exact_rounding.h"
#include "fuzz/fuzz_check.h"

using namespace vetrolan;
using vetrolan::fuzz::Require;

namespace {

constexpr std::size_t PatternBytes = 10;

// Finite numbers only, with the integer bit as the arithmetic sets it: no infinities, NaNs,
// unnormals or pseudo-denormals.
Extended PatternThatCanArise(const std::uint8_t* bytes) {
    unsigned char pattern[sizeof(Extended)] = {};
    std::memcpy(pattern, bytes, PatternBytes);
    unsigned exponent =
        (static_cast<unsigned>(pattern[8]) | (static_cast<unsigned>(pattern[9]) << 8U)) & 0x7fffU;
    if (exponent == 0x7fffU) {
        exponent = 0x7ffeU;
        pattern[8] = static_cast<unsigned char>(exponent & 0xffU);
        pattern[9] = static_cast<unsigned char>((pattern[9] & 0x80U) | (exponent >> 8));
    }
    pattern[7] =
        static_cast<unsigned char>(exponent == 0 ? pattern[7] & 0x7fU : pattern[7] | 0x80U);
    Extended value = 0;
    std::memcpy(&value, pattern, sizeof value);
    return value;
}

bool BelowNormalRange(Extended value) {
    return std::fabs(value) < LDBL_MIN;
}

}  // namespace

// Ten bytes of the pattern, then one that picks the separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < PatternBytes + 1) {
        return 0;
    }
    const char* const separator = fuzz::SeparatorFor(data[PatternBytes]);
    const Extended value = PatternThatCanArise(data);
    const std::string text = FormatNumber(value, separator);
    Require((text == "0") == BelowNormalRange(value),
            "\"0\" exactly below the normal range: " + text);
    if (!BelowNormalRange(value)) {
        fuzz::TWrittenDecimal decimal;
        Require(fuzz::ReadWritten(text, separator, decimal), "the text is a decimal: " + text);
        Require(decimal.negative == std::signbit(value), "the text has the sign: " + text);
        Require(fuzz::SignificantDigits(decimal.digits) <= 15, "at most 15 digits: " + text);
        Require(fuzz::WithinTwoRoundings(decimal, value),
                "the text is the value to 15 digits: " + text);
    }
    const Extended back = ParseNumber(text, separator);
    const std::string again = FormatNumber(back, separator);
    // A text just above the lower edge of the normal range can read back as a denormal, which
    // is written "0".
    Require(again == text || (BelowNormalRange(back) && again == "0"),
            "formatting the read-back value gives the same text: " + text + " / " + again);
    return 0;
}
