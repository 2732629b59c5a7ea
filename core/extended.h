// The calculator's one number type: the 80-bit extended floating-point format.
#pragma once

#include <limits>

namespace vetrolan {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::is_iec559 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384 &&
                  std::numeric_limits<Extended>::min_exponent == -16381,
              "Vetrolan computes in the 80-bit extended format: this platform's long double is "
              "not that format (build on x86 or x86-64 with the System V ABI)");

}  // namespace vetrolan
