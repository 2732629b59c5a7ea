// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the relations: every operation that can fault raises its failure class
// before its result is used anywhere. Underflow and inexact results are no faults.
#pragma once

#include "core/number/extended.h"

namespace vetrolan {

// a + b and a − b; EOverflow when the result is beyond the largest finite number.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);

// a × b; EOverflow when the product is beyond the largest finite number.
Extended Multiply(Extended a, Extended b);

// a ÷ b; EZeroDivide for a non-zero a and a zero b, EInvalidOp for 0 ÷ 0, EOverflow when the
// quotient is beyond the largest finite number.
Extended Divide(Extended a, Extended b);

// √a; EInvalidOp for a negative a.
Extended SquareRoot(Extended a);

}  // namespace vetrolan
