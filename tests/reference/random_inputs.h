// SPDX-License-Identifier: GPL-3.0-or-later
// Random numbers of the extended format and random number texts for the differential tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/number/extended.h"

namespace vetrolan::reference {

using TGenerator = std::mt19937_64;

// The number with the given sign, 15-bit biased exponent and 64-bit significand.
Extended ExtendedFromBits(bool negative, unsigned exponent, std::uint64_t significand);

// Any finite number: every exponent alike, denormals and zeros included.
Extended AnyFinite(TGenerator& random);

// A mix for the relations: everyday magnitudes mostly, then zeros, denormals, numbers near
// the ends of the range and negative numbers.
Extended RelationInput(TGenerator& random);

// A number text of the grammar: blanks, sign, up to 40 mantissa digits around an optional
// separator, an optional exponent over the whole range, blanks; now and then broken so that
// it is no number.
std::string NumberText(TGenerator& random, std::string_view separator);

// A decimal string of `count` random digits.
std::string RandomDigits(TGenerator& random, std::size_t count);

int UniformInt(TGenerator& random, int low, int high);

}  // namespace vetrolan::reference
