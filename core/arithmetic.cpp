// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/arithmetic.h"

#include "core/exceptions.h"

namespace vetrolan {

namespace {

// Operands are always finite, so a non-finite result can only be an overflow.
Extended CheckRange(Extended result) {
    if (!IsFinite(result)) {
        throw EOverflow();
    }
    return result;
}

}  // namespace

Extended Add(Extended a, Extended b) {
    return CheckRange(a + b);
}

Extended Subtract(Extended a, Extended b) {
    return CheckRange(a - b);
}

Extended Multiply(Extended a, Extended b) {
    return CheckRange(a * b);
}

Extended Divide(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return CheckRange(a / b);
}

Extended SquareRoot(Extended a) {
    if (a < 0) {
        throw EInvalidOp();
    }
    return Sqrt(a);
}

}  // namespace vetrolan
