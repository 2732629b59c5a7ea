// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to number text, whose public header is number_text.h.
// The grammar of number text: blanks, an optional sign, a mantissa with the decimal separator, an
// optional exponent, blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vetrolan {

// The exponent's digits are read while the exponent read so far is below this; a further
// digit makes the text invalid.
inline constexpr int ExponentReadLimit = 500;

// The parts of a valid number text; the digit groups point into the text.
struct TNumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;  // |exponent| < ExponentReadLimit * 10
};

// The parts of the text, or nothing when it is no number in the grammar.
std::optional<TNumberParts> ScanNumber(std::string_view text, std::string_view separator);

}  // namespace vetrolan
