// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal texts of binary numbers: the edges of the extended format and the halfway
// points between neighbouring numbers, written within the number grammar.
#pragma once

#include <string>
#include <string_view>

#include "core/number/extended.h"

namespace vetrolan::reference {

// digits × 10^exponent, exactly.
struct TDecimal {
    std::string digits;
    long exponent = 0;
};

// The exact decimal value of a non-negative finite number.
TDecimal ExactDecimal(Extended value);

// The exact point halfway between a non-negative finite number and its upper neighbour (which
// for the largest finite number is 2^16384, beyond the range).
TDecimal UpperMidpoint(Extended value);

// A decimal a hair above (direction +1) or below (-1): one more digit, 1 or -1 in its place.
TDecimal Nudge(const TDecimal& decimal, int direction);

// The decimal as number text: exponent within ±4999, the excess moved into the separator's
// position or into trailing zeros.
std::string DecimalText(const TDecimal& decimal, std::string_view separator);

}  // namespace vetrolan::reference
