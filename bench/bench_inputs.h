// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers and texts that the benchmarks convert: the same for the calculator's conversions
// and for their C library baselines.
#pragma once

#include <string>
#include <vector>

#include "core/number/extended.h"

namespace vetrolan::bench {

// Everyday field values: 0.001 to 100000 with up to 15 significant digits.
const std::vector<Extended>& EverydayValues();
// Values from anywhere in the range of the extended format.
const std::vector<Extended>& WholeRangeValues();

// The values as FormatNumber writes them, with "." as the separator, which strtold reads in
// the C locale.
std::vector<std::string> TextsOf(const std::vector<Extended>& values);

}  // namespace vetrolan::bench
