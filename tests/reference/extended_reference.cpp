// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/extended_reference.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vetrolan::reference {

namespace {

constexpr mpfr_prec_t ExtendedPrecision = 64;
// MPFR writes x = m · 2^e with 0.5 <= m < 1: the smallest denormal 2^-16445 has e = -16444,
// the largest finite number (1 - 2^-64) · 2^16384 has e = 16384.
constexpr mpfr_exp_t ExtendedMinExponent = -16444;
constexpr mpfr_exp_t ExtendedMaxExponent = 16384;

// Brings a freshly rounded result into the extended format: the exponent range, then the
// reduced precision of the denormals, without rounding twice.
void Settle(mpfr_ptr result, int ternary) {
    ternary = mpfr_check_range(result, ternary, MPFR_RNDN);
    mpfr_subnormalize(result, ternary, MPFR_RNDN);
}

void RaiseIfOverflow(const TRefNumber& result) {
    if (mpfr_inf_p(result.Raw())) {
        throw EReferenceFault{TFault::ftOverflow};
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && text[at] == ' ') {
        ++at;
    }
}

[[noreturn]] void RaiseConvertError() {
    throw EReferenceFault{TFault::ftConvertError};
}

// Reads the exponent digits; a digit arriving once the exponent has reached 500 is invalid.
long ReadExponentDigits(std::string_view text, std::size_t& at) {
    long exponent = 0;
    while (at < text.size() && IsDigit(text[at])) {
        if (exponent >= 500) {
            RaiseConvertError();
        }
        exponent = exponent * 10 + (text[at] - '0');
        ++at;
    }
    return exponent;
}

// Reads an optional exponent part "E" / "e", sign, digits; 0 when there is none.
long ReadExponent(std::string_view text, std::size_t& at) {
    if (at >= text.size() || (text[at] != 'E' && text[at] != 'e')) {
        return 0;
    }
    ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const long exponent = ReadExponentDigits(text, at);
    return negative ? -exponent : exponent;
}

std::string RoundTo15Digits(const std::string& digits18, long& exponent) {
    std::string digits = digits18.substr(0, 15);
    if (digits18[15] < '5') {
        return digits;
    }
    for (std::size_t at = digits.size(); at-- > 0;) {
        if (digits[at] != '9') {
            ++digits[at];
            return digits;
        }
        digits[at] = '0';
    }
    ++exponent;
    return "1";
}

void DropTrailingZeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
}

std::string Scientific(const std::string& digits, long exponent, std::string_view separator) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text.append(separator).append(digits, 1);
    }
    text += 'E';
    const long shown = exponent - 1;
    if (shown < 0) {
        text += '-';
    }
    return text + std::to_string(std::labs(shown));
}

std::string Fixed(const std::string& digits, long exponent, std::string_view separator) {
    if (exponent <= 0) {
        return std::string("0")
            .append(separator)
            .append(static_cast<std::size_t>(-exponent), '0')
            .append(digits);
    }
    const auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + std::string(separator) + digits.substr(whole);
}

// The grammar of number text; the value by RefDecimal.
TRefNumber ParseGrammar(std::string_view text, std::string_view separator) {
    std::size_t at = 0;
    SkipBlanks(text, at);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::string digits;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        digits += text[at];
    }
    long fractionDigits = 0;
    const bool hasSeparator = text.substr(at).starts_with(separator);
    if (hasSeparator) {
        for (at += separator.size(); at < text.size() && IsDigit(text[at]); ++at) {
            digits += text[at];
            ++fractionDigits;
        }
    }
    if (digits.empty() && !hasSeparator) {
        RaiseConvertError();
    }
    const long exponent = ReadExponent(text, at);
    SkipBlanks(text, at);
    if (at != text.size()) {
        RaiseConvertError();
    }
    return RefDecimal(digits.empty() ? "0" : digits, exponent - fractionDigits, negative);
}

}  // namespace

const char* FaultName(TFault fault) {
    switch (fault) {
        case TFault::ftNone:
            return "none";
        case TFault::ftConvertError:
            return "EConvertError";
        case TFault::ftZeroDivide:
            return "EZeroDivide";
        case TFault::ftInvalidOp:
            return "EInvalidOp";
        case TFault::ftOverflow:
            return "EOverflow";
    }
    return "?";
}

TExtendedRange::TExtendedRange() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(ExtendedMinExponent);
    mpfr_set_emax(ExtendedMaxExponent);
}

TExtendedRange::~TExtendedRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
}

TRefNumber::TRefNumber() {
    mpfr_init2(value_, ExtendedPrecision);
    mpfr_set_zero(value_, 1);
}

TRefNumber::TRefNumber(Extended value) {
    mpfr_init2(value_, ExtendedPrecision);
    if (value == 0) {
        mpfr_set_zero(value_, SignBit(value) ? -1 : 1);
        return;
    }
    // Exact: 64 bits, and the exponent is within the range set by TExtendedRange.
    const TBinaryParts parts = Decompose(Abs(value));
    mpfr_set_uj_2exp(value_, parts.significand, parts.exponent2, MPFR_RNDN);
    if (SignBit(value)) {
        mpfr_neg(value_, value_, MPFR_RNDN);
    }
}

TRefNumber::TRefNumber(const TRefNumber& other) {
    mpfr_init2(value_, ExtendedPrecision);
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

TRefNumber& TRefNumber::operator=(const TRefNumber& other) {
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

TRefNumber::~TRefNumber() {
    mpfr_clear(value_);
}

Extended TRefNumber::ToExtended() const {
    const bool negative = mpfr_signbit(value_) != 0;
    if (mpfr_inf_p(value_)) {
        return negative ? -Limits::infinity() : Limits::infinity();
    }
    if (mpfr_zero_p(value_)) {
        return negative ? -Extended{0} : Extended{0};
    }
    // |value| = significand × 2^(exponent - 64) with a 64-bit significand.
    const mpfr_exp_t exponent = mpfr_get_exp(value_);
    mpfr_t significand;
    mpfr_init2(significand, ExtendedPrecision);
    mpfr_abs(significand, value_, MPFR_RNDN);
    mpfr_set_exp(significand, 64);
    const std::uint64_t bits = mpfr_get_uj(significand, MPFR_RNDN);
    mpfr_clear(significand);
    const Extended magnitude = Compose(bits, static_cast<int>(exponent - 64));
    return negative ? -magnitude : magnitude;
}

namespace {

// One operation of MPFR, rounded once into the format; ftOverflow beyond its range.
using TMpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

TRefNumber RoundedOnce(TMpfrOperation operation, const TRefNumber& a, const TRefNumber& b) {
    TRefNumber result;
    Settle(result.Raw(), operation(result.Raw(), a.Raw(), b.Raw(), MPFR_RNDN));
    RaiseIfOverflow(result);
    return result;
}

}  // namespace

TRefNumber RefAdd(const TRefNumber& a, const TRefNumber& b) {
    return RoundedOnce(mpfr_add, a, b);
}

TRefNumber RefSubtract(const TRefNumber& a, const TRefNumber& b) {
    return RoundedOnce(mpfr_sub, a, b);
}

TRefNumber RefMultiply(const TRefNumber& a, const TRefNumber& b) {
    return RoundedOnce(mpfr_mul, a, b);
}

TRefNumber RefDivide(const TRefNumber& a, const TRefNumber& b) {
    if (mpfr_zero_p(b.Raw())) {
        throw EReferenceFault{mpfr_zero_p(a.Raw()) ? TFault::ftInvalidOp : TFault::ftZeroDivide};
    }
    TRefNumber result;
    Settle(result.Raw(), mpfr_div(result.Raw(), a.Raw(), b.Raw(), MPFR_RNDN));
    RaiseIfOverflow(result);
    return result;
}

TRefNumber RefSquareRoot(const TRefNumber& a) {
    if (mpfr_sgn(a.Raw()) < 0) {
        throw EReferenceFault{TFault::ftInvalidOp};
    }
    TRefNumber result;
    Settle(result.Raw(), mpfr_sqrt(result.Raw(), a.Raw(), MPFR_RNDN));
    return result;
}

TRefNumber RefDecimal(std::string_view digits, long exponent, bool negative) {
    const std::string text = std::string(digits) + "e" + std::to_string(exponent);
    TRefNumber result;
    Settle(result.Raw(), mpfr_strtofr(result.Raw(), text.c_str(), nullptr, 10, MPFR_RNDN));
    if (mpfr_inf_p(result.Raw())) {
        RaiseConvertError();
    }
    if (negative) {
        mpfr_neg(result.Raw(), result.Raw(), MPFR_RNDN);
    }
    return result;
}

TRefNumber RefParse(std::string_view text, std::string_view separator) {
    try {
        return ParseGrammar(text, separator);
    } catch (EReferenceFault& fault) {
        fault.text = text;
        throw;
    }
}

std::string RefDigits18(Extended value, long& exponent) {
    const TRefNumber magnitude(Abs(value));
    mpfr_exp_t decimalExponent = 0;
    char* raw = mpfr_get_str(nullptr, &decimalExponent, 10, 18, magnitude.Raw(), MPFR_RNDN);
    std::string digits(raw);
    mpfr_free_str(raw);
    exponent = decimalExponent;
    return digits;
}

std::string RefFormat(Extended value, std::string_view separator) {
    if (value == 0 || Abs(value) < Limits::min()) {
        return "0";
    }
    long exponent = 0;
    std::string digits = RoundTo15Digits(RefDigits18(value, exponent), exponent);
    DropTrailingZeros(digits);
    const bool scientific = exponent > 15 || exponent < -3;
    std::string text =
        scientific ? Scientific(digits, exponent, separator) : Fixed(digits, exponent, separator);
    return SignBit(value) ? "-" + text : text;
}

bool SameBits(Extended a, Extended b) {
    return BitsOf(a) == BitsOf(b);
}

std::string Describe(Extended value) {
    const TRefNumber number(value);
    char text[96];
    mpfr_snprintf(text, sizeof text, "%.21Rg (%Ra) bits ", number.Raw(), number.Raw());
    return text + EncodingText(value);
}

}  // namespace vetrolan::reference
