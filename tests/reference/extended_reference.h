// SPDX-License-Identifier: GPL-3.0-or-later
// An independent model of the calculator's number type and number text, built on GNU MPFR:
// precision 64, the exponent range and the denormals of the 80-bit extended format, every
// operation rounded once to nearest with ties to even.
#pragma once

#include <cstdint>
// mpfr_set_uj_2exp and mpfr_get_uj
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

#include <string>
#include <string_view>

#include "core/number/extended.h"
#include "tests/support/extended_testing.h"

namespace vetrolan::reference {

// The outcome classes of an operation, a parse or a whole command.
enum class TFault { ftNone, ftConvertError, ftZeroDivide, ftInvalidOp, ftOverflow };

const char* FaultName(TFault fault);

// Raised by the reference operations where the calculator raises a failure.
struct EReferenceFault {
    TFault fault;
    std::string text = {};  // for ftConvertError: the text that is no number
};

// Gives MPFR the exponent range of the extended format while it lives.
class TExtendedRange {
  public:
    TExtendedRange();
    ~TExtendedRange();
    TExtendedRange(const TExtendedRange&) = delete;
    TExtendedRange& operator=(const TExtendedRange&) = delete;

  private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// One number of the extended format held by MPFR.
class TRefNumber {
  public:
    TRefNumber();  // +0
    explicit TRefNumber(Extended value);
    TRefNumber(const TRefNumber& other);
    TRefNumber& operator=(const TRefNumber& other);
    ~TRefNumber();

    Extended ToExtended() const;
    mpfr_ptr Raw() { return value_; }
    mpfr_srcptr Raw() const { return value_; }

  private:
    mpfr_t value_;
};

// The faulting arithmetic: each result rounded once; EReferenceFault as the calculator faults.
TRefNumber RefAdd(const TRefNumber& a, const TRefNumber& b);
TRefNumber RefSubtract(const TRefNumber& a, const TRefNumber& b);
TRefNumber RefMultiply(const TRefNumber& a, const TRefNumber& b);
TRefNumber RefDivide(const TRefNumber& a, const TRefNumber& b);
TRefNumber RefSquareRoot(const TRefNumber& a);

// The decimal integer `digits` times ten to the power `exponent`, exactly rounded, negated when
// asked. A value that rounds beyond the largest finite number raises ftConvertError.
TRefNumber RefDecimal(std::string_view digits, long exponent, bool negative);

// Number text read by its grammar with the given separator; ftConvertError for a text that is
// no number.
TRefNumber RefParse(std::string_view text, std::string_view separator);

// The general format with 15 significant digits: correctly rounded 18 digits, then the
// 15-digit step on those digits.
std::string RefFormat(Extended value, std::string_view separator);

// The 18 correctly rounded significant digits of a non-zero value and its decimal exponent e
// (10^(e-1) <= |rounded value| < 10^e).
std::string RefDigits18(Extended value, long& exponent);

// Bitwise equality of the ten significant bytes: tells -0 from +0.
bool SameBits(Extended a, Extended b);

// The value's bit pattern and a hexadecimal rendering, for failure messages.
std::string Describe(Extended value);

}  // namespace vetrolan::reference
