#include "extended_parts.h"

#include <cassert>
#include <cmath>

namespace vetrolan {

TBinaryValue DecomposeExtended(Extended magnitude) {
    assert(std::isnormal(magnitude) && magnitude > 0);
    int exponent = 0;
    const Extended fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    return {static_cast<std::uint64_t>(fraction * 0x1p64L), exponent - ExtendedSignificandBits};
}

Extended ComposeExtended(std::uint64_t significand, std::int64_t exponent2) {
    assert(exponent2 <= ExtendedMaxBinaryExponent - (ExtendedSignificandBits - 1));
    assert(exponent2 >= ExtendedDenormalQuantumExponent);
    return std::ldexp(static_cast<Extended>(significand), static_cast<int>(exponent2));
}

Extended ExtendedFromInteger(std::uint64_t value) {
    return static_cast<Extended>(value);
}

bool IsBelowNormalRange(Extended value) {
    return std::fabs(value) < std::numeric_limits<Extended>::min();
}

}  // namespace vetrolan
