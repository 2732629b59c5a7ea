// SPDX-License-Identifier: GPL-3.0-or-later
// FormatFixed against MPFR: the value times 10^decimals, exact at a precision wide enough for
// any significand times a power of ten up to 10^9, rounded to an integer half away from zero
// (mpfr_round), written with the separator before its last digits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/number/number_text.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

constexpr mpfr_prec_t WidePrecision = 256;

std::string RefFixed(Extended value, int decimals, std::string_view separator) {
    const TRefNumber exact(value);
    mpfr_t scaled;
    mpfr_init2(scaled, WidePrecision);
    mpfr_set(scaled, exact.Raw(), MPFR_RNDN);  // exact: 64 bits into 256
    for (int step = 0; step < decimals; ++step) {
        mpfr_mul_ui(scaled, scaled, 10, MPFR_RNDN);  // exact: the product stays below 2^256
    }
    mpfr_round(scaled, scaled);
    const bool negative = mpfr_sgn(scaled) < 0;
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    mpfr_exp_t exponent = 0;
    char* raw = mpfr_get_str(nullptr, &exponent, 10, 0, scaled, MPFR_RNDN);
    // An integer: its digits up to the decimal exponent, zeros beyond what MPFR wrote.
    std::string digits = "0";
    if (!mpfr_zero_p(scaled)) {
        digits = std::string(raw).substr(0, static_cast<std::size_t>(exponent));
        digits.resize(static_cast<std::size_t>(exponent), '0');
    }
    mpfr_free_str(raw);
    mpfr_clear(scaled);
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = negative && digits.find_first_not_of('0') != std::string::npos ? "-" : "";
    text += digits.substr(0, integerLength);
    if (decimals > 0) {
        text.append(separator).append(digits.substr(integerLength));
    }
    return text;
}

class TFixedFormatReferenceTest : public TReferenceTest {
  protected:
    void Check(Extended value, int decimals) {
        const Extended limit =
            decimals > 4 ? FromLongDouble(std::pow(10.0L, 19 - decimals)) : 1e15_x;
        if (!(Abs(value) < limit)) {
            return;  // written by FormatNumber, which its own tests check
        }
        const std::string core = FormatFixed(value, decimals, ",");
        const std::string reference = RefFixed(value, decimals, ",");
        if (core != reference && ++mismatches_ <= ReportedMismatches) {
            ADD_FAILURE() << "FormatFixed(" << Describe(value) << ", " << decimals
                          << ")\n  core:      \"" << core << "\"\n  reference: \"" << reference
                          << "\"";
        }
    }

    int mismatches_ = 0;
};

TEST_F(TFixedFormatReferenceTest, RandomValuesAgree) {
    TGenerator random = testkit::SeededGenerator(0xF1CED);
    for (int run = 0; run < 50000; ++run) {
        const int decimals = UniformInt(random, 0, MaxFixedDecimals);
        Check(RelationInput(random), decimals);
    }
    EXPECT_EQ(mismatches_, 0);
}

// Ties and their neighbours. A tie of d decimals, (2k + 1) / (2 · 10^d), is exact in binary
// where 5^d divides 2k + 1: it is then j / 2^(d + 1) for an odd j.
TEST_F(TFixedFormatReferenceTest, TiesAndTheirNeighboursAgree) {
    TGenerator random = testkit::SeededGenerator(0x7135);
    for (int run = 0; run < 20000; ++run) {
        const int decimals = UniformInt(random, 0, MaxFixedDecimals);
        const int odd = 2 * UniformInt(random, 0, 1 << 20) + 1;
        const Extended tie = Extended(odd) / Extended(2 << decimals);
        for (const Extended near : {NextTowardZero(tie), tie, NextAwayFromZero(tie)}) {
            Check(near, decimals);
            Check(-near, decimals);
        }
    }
    EXPECT_EQ(mismatches_, 0);
}

}  // namespace
}  // namespace vetrolan::reference
