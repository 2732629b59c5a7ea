// SPDX-License-Identifier: GPL-3.0-or-later
// FormatNumber against the MPFR model: the correctly rounded 18-digit integer N, then the
// 15-digit step on N as written.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/number/number_text.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

class TFormatReferenceTest : public TReferenceTest,
                             public testing::WithParamInterface<const char*> {
  protected:
    void Check(Extended value) {
        const std::string core = FormatNumber(value, separator_);
        const std::string reference = RefFormat(value, separator_);
        if (core != reference && ++mismatches_ <= ReportedMismatches) {
            long exponent = 0;
            const std::string digits = RefDigits18(value, exponent);
            ADD_FAILURE() << "FormatNumber(" << Describe(value) << ") with separator \""
                          << separator_ << "\"\n  N = " << digits << ", e = " << exponent
                          << "\n  core:      \"" << core << "\"\n  reference: \"" << reference
                          << "\"";
        }
    }

    // The value and its two neighbours, with both signs.
    void CheckAround(Extended value) {
        for (const Extended near : {NextTowardZero(value), value, NextAwayFromZero(value)}) {
            if (IsFinite(near)) {
                Check(near);
                Check(-near);
            }
        }
    }

    void ExpectNoMismatch() { EXPECT_EQ(mismatches_, 0) << "values formatted differently"; }

    TGenerator Random(std::uint64_t stream) {
        return testkit::SeededGenerator(std::hash<std::string>{}(separator_) + stream);
    }

    const std::string separator_ = GetParam();
    int mismatches_ = 0;
};

TEST_P(TFormatReferenceTest, RandomValuesOverTheWholeRangeAgree) {
    TGenerator random = Random(0);
    for (int run = 0; run < 20000; ++run) {
        Check(AnyFinite(random));
        Check(RelationInput(random));
    }
    ExpectNoMismatch();
}

// A decimal exponent that keeps a 20-digit value inside the normal range: now and then the
// everyday range, otherwise anywhere.
long TieExponent(TGenerator& random) {
    return UniformInt(random, 0, 3) == 0 ? UniformInt(random, -26, 0)
                                         : UniformInt(random, -4930, 4910);
}

// Digits 16 to 18 of 499, 500 and 501, each with every 19th digit: the 19th digit decides the
// rounding of N, and N's 16th digit the 15-digit step.
TEST_P(TFormatReferenceTest, TiesOfBothRoundingStepsAgree) {
    TGenerator random = Random(1);
    for (const char* tail : {"499", "500", "501"}) {
        for (char nineteenth = '0'; nineteenth <= '9'; ++nineteenth) {
            for (int run = 0; run < 150; ++run) {
                const std::string digits =
                    std::to_string(UniformInt(random, 1, 9)) + RandomDigits(random, 14) + tail +
                    nineteenth +
                    RandomDigits(random, static_cast<std::size_t>(UniformInt(random, 0, 3)));
                CheckAround(RefDecimal(digits, TieExponent(random), false).ToExtended());
            }
        }
    }
    ExpectNoMismatch();
}

// Nineteen-digit integers are exact in the extended format: those ending in 5 are exact ties
// of the rounding to 18 digits.
TEST_P(TFormatReferenceTest, ExactTiesOfTheEighteenDigitRoundingAgree) {
    TGenerator random = Random(2);
    for (const char* tail : {"4995", "5005", "5015", "0005", "9995"}) {
        for (int run = 0; run < 500; ++run) {
            const std::string digits =
                std::to_string(UniformInt(random, 1, 9)) + RandomDigits(random, 14) + tail;
            Check(RefDecimal(digits, 0, false).ToExtended());
            Check(RefDecimal(digits, 0, true).ToExtended());
        }
    }
    ExpectNoMismatch();
}

// Around the switches between fixed and scientific notation and the carries into a new digit.
TEST_P(TFormatReferenceTest, NotationBoundariesAndCarriesAgree) {
    for (int power = -8; power <= 20; ++power) {
        for (const std::string digits :
             {"1", "9999999999999994", "9999999999999995", "99999999999999949",
              "999999999999999499", "999999999999999500", "9999999999999995001"}) {
            const long exponent = power - static_cast<long>(digits.size());
            CheckAround(RefDecimal(digits, exponent, false).ToExtended());
        }
    }
    // The largest finite number, the smallest normal number and a denormal.
    CheckAround(RefDecimal("118973149535723176", 4915, false).ToExtended());
    CheckAround(RefDecimal("336210314311209350", -4949, false).ToExtended());
    CheckAround(RefDecimal("1", -4949, false).ToExtended());
    ExpectNoMismatch();
}

INSTANTIATE_TEST_SUITE_P(Separators, TFormatReferenceTest, testing::Values(".", ","));

}  // namespace
}  // namespace vetrolan::reference
