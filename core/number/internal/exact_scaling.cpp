// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/internal/exact_scaling.h"

namespace vetrolan {

namespace {

TRemainder ClassifyRemainder(const TBigUnsigned& remainder, const TBigUnsigned& divisor) {
    TBigUnsigned twice = remainder;
    twice.ShiftLeft(1);
    const auto order = twice <=> divisor;
    if (order < 0) {
        return TRemainder::rmBelowHalf;
    }
    return order == 0 ? TRemainder::rmHalf : TRemainder::rmAboveHalf;
}

}  // namespace

bool RoundsUp(std::uint64_t quotient, TRemainder remainder) {
    return remainder == TRemainder::rmAboveHalf ||
           (remainder == TRemainder::rmHalf && (quotient & 1) != 0);
}

TRemainder ClassifyRemainder(TUint128 remainder, TUint128 divisor) {
    const TUint128 rest = uint128::Subtract(divisor, remainder);
    if (remainder < rest) {
        return TRemainder::rmBelowHalf;
    }
    return remainder == rest ? TRemainder::rmHalf : TRemainder::rmAboveHalf;
}

TQuotient DivideBig(TBigUnsigned dividend, const TBigUnsigned& divisor) {
    const std::uint64_t value = DivideWithSmallQuotient(dividend, divisor);
    return {value, ClassifyRemainder(dividend, divisor)};
}

}  // namespace vetrolan
