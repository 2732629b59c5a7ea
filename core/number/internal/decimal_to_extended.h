// SPDX-License-Identifier: GPL-3.0-or-later
// Internal to number text, whose public header is number_text.h.
// Decimal to extended: the value of a scanned number text, exactly rounded to the extended format
// (to nearest, ties to even).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/number/extended.h"
#include "core/number/internal/number_grammar.h"

namespace vetrolan {

// Significant digits kept before the rest is folded into one sticky digit. A halfway point
// between neighbouring extended values is m * 2^q with m odd, m < 2^65 and q >= -16446 (half
// the unit of the smallest binary exponent, 2^-16445). For q < 0 its decimal digits are those
// of m * 5^-q, which ends in 5 and so has no trailing zero: at most the 11515 digits of
// (2^65 - 1) * 5^16446; for q >= 0 it is an integer below 2^16384 with at most 4933 digits. A
// kept prefix of 11515 digits and a non-zero sticky digit therefore lie strictly between the
// same two halfway points as the whole text, and round alike.
inline constexpr std::size_t MaxKeptDigits = 11515;

// A magnitude below 10^-4951 lies below half the smallest denormal, 2^-16446 = 1.82e-4951,
// and rounds to zero.
inline constexpr std::int64_t ZeroDecimalExponent = -4951;
// A magnitude of 10^4933 or more lies beyond (2^65 - 1) * 2^16319 = 1.19e4932, the point
// halfway between the largest finite value and the next power of two, and overflows.
inline constexpr std::int64_t OverflowDecimalExponent = 4933;

// The magnitude of the text's value; nothing when it is beyond the largest finite value.
std::optional<Extended> DecimalToExtended(const TNumberParts& parts);

}  // namespace vetrolan
