// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/exact_rounding.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace vetrolan::fuzz {
namespace {

mpq_class PowerOf(unsigned long base, long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, static_cast<unsigned long>(std::labs(exponent)));
    if (exponent >= 0) {
        return mpq_class(power);
    }
    mpq_class reciprocal(mpz_class(1), power);
    reciprocal.canonicalize();
    return reciprocal;
}

// |value| exactly: its 64-bit significand times a power of two.
mpq_class Magnitude(Extended value) {
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exponent);  // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    mpz_class integer;
    mpz_import(integer.get_mpz_t(), 1, 1, sizeof significand, 0, 0, &significand);
    return mpq_class(integer) * PowerOf(2, exponent - 64);
}

// The e with 10^(e-1) <= magnitude < 10^e, from an estimate corrected exactly.
long DecimalExponent(const mpq_class& magnitude, Extended value) {
    long e = static_cast<long>(std::floor(std::log10(std::fabs(value)))) + 1;
    while (magnitude < PowerOf(10, e - 1)) {
        --e;
    }
    while (magnitude >= PowerOf(10, e)) {
        ++e;
    }
    return e;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadWritten(std::string_view text, std::string_view separator, TWrittenDecimal& decimal) {
    decimal = {};
    if (text.starts_with('-')) {
        decimal.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('E');
    if (e != std::string_view::npos) {
        std::string_view power = text.substr(e + 1);
        const bool negative = power.starts_with('-');
        power.remove_prefix(negative ? 1 : 0);
        if (!AllDigits(power) || power.size() > 5) {
            return false;
        }
        decimal.exponent = std::atol(std::string(power).c_str()) * (negative ? -1 : 1);
        text = text.substr(0, e);
    }
    const std::size_t point = text.find(separator);
    std::string_view whole = text.substr(0, point);
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = text.substr(point + separator.size());
        if (!AllDigits(fraction)) {
            return false;
        }
    }
    if (!AllDigits(whole)) {
        return false;
    }
    decimal.digits = std::string(whole).append(fraction);
    decimal.exponent -= static_cast<long>(fraction.size());
    return true;
}

std::size_t SignificantDigits(const std::string& digits) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    return digits.find_last_not_of('0') - first + 1;
}

bool WithinTwoRoundings(const TWrittenDecimal& decimal, Extended value) {
    const mpq_class magnitude = Magnitude(value);
    const long e = DecimalExponent(magnitude, value);
    const mpq_class written =
        mpq_class(mpz_class(decimal.digits, 10)) * PowerOf(10, decimal.exponent);
    const mpq_class error = abs(written - magnitude);
    return error * 2 <= PowerOf(10, e - 15) + PowerOf(10, e - 18);
}

}  // namespace vetrolan::fuzz
