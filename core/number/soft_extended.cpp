// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/soft_extended.h"

#include <cmath>

namespace vetrolan {

namespace {

// floor(√n) for 2^126 <= n < 2^128. A double estimate raised above the root by more than its
// error, one integer Newton step from above (which stays at or above the floor of the root and
// lands within one of it), then an exact correction.
std::uint64_t IntegerSquareRoot(TUint128 n) {
    constexpr double Margin = 0x1p14;  // the estimate is within 2^12 of the root
    const double estimate =
        std::sqrt(std::ldexp(static_cast<double>(n.high), 64) + static_cast<double>(n.low)) +
        Margin;
    const std::uint64_t above =
        estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    // above >= √n > n / 2^64, so n.high < above and the quotient fits into 64 bits.
    const std::uint64_t quotient = uint128::Divide(n.high, n.low, above).quotient;
    std::uint64_t root = (above >> 1) + (quotient >> 1) + (above & quotient & 1);
    if (uint128::Multiply(root, root) > n) {
        --root;
    }
    return root;
}

}  // namespace

TSoftExtended TSoftExtended::SquareRoot() const {
    if (IsNan() || IsZero() || (IsInfinite() && !SignBit())) {
        return *this;
    }
    if (SignBit()) {
        return QuietNaN();
    }
    const TUnpacked x = Unpack();
    // n = significand * 2^64 or 2^63, whichever leaves an even exponent: 2^126 <= n < 2^128.
    const bool oddExponent = (x.exponent & 1) != 0;
    const TUint128 n = oddExponent ? TUint128{x.significand >> 1, x.significand << 63}
                                   : TUint128{x.significand, 0};
    const int exponent = x.exponent - (oddExponent ? 63 : 64);
    const std::uint64_t root = IntegerSquareRoot(n);
    const TUint128 remainder = uint128::Subtract(n, uint128::Multiply(root, root));
    // √n lies in [root, root + 1) and is never exactly root + 1/2: it lies above the half
    // exactly when n > root² + root.
    const bool roundBit = remainder > TUint128{0, root};
    const TUint128 twiceRoot{root >> 63, (root << 1) | (roundBit ? 1u : 0u)};
    const bool sticky = remainder != TUint128{};
    return RoundToFormat(false, twiceRoot, exponent / 2 - 1, sticky);
}

TSoftExtended TSoftExtended::FromLongDouble(long double value) {
    if (std::isnan(value)) {
        return QuietNaN();
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        return Infinity(negative);
    }
    if (value == 0) {
        return FromBits(SignWord(negative), 0);
    }
    int exponent = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    const auto leading = static_cast<std::uint64_t>(scaled);  // 64 leading bits
    // The rest is exact: the fraction bits of scaled, in [0, 1).
    const long double twiceRest = (scaled - static_cast<long double>(leading)) * 2;
    const bool roundBit = twiceRest >= 1;
    const bool sticky = twiceRest != (roundBit ? 1 : 0);
    const TUint128 magnitude{leading >> 63, (leading << 1) | (roundBit ? 1u : 0u)};
    return RoundToFormat(negative, magnitude, exponent - 65, sticky);
}

}  // namespace vetrolan
