// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber against MPFR's exactly rounded conversion of the same digits.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "tests/reference/exact_decimal.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

std::string Shown(const std::string& text) {
    constexpr std::size_t limit = 160;
    std::string shown = std::string(1, '"').append(text, 0, limit);
    if (text.size() <= limit) {
        return shown.append(1, '"');
    }
    return shown.append("...\" (").append(std::to_string(text.size())).append(" characters)");
}

class TParseReferenceTest : public TReferenceTest, public testing::WithParamInterface<const char*> {
  protected:
    // Parses with both; reports the first mismatches of the test.
    void Check(const std::string& text) {
        const TOutcome core = CoreOutcome([&] { return ParseNumber(text, separator_); });
        const TOutcome reference = ReferenceOutcome([&] { return RefParse(text, separator_); });
        if (SameOutcome(core, reference)) {
            return;
        }
        if (++mismatches_ <= ReportedMismatches) {
            ADD_FAILURE() << "ParseNumber(" << Shown(text) << ") with separator \"" << separator_
                          << "\"\n  core:      " << Describe(core)
                          << "\n  reference: " << Describe(reference);
        }
    }

    // The decimal with each sign, and with blanks around it.
    void CheckVariants(const TDecimal& decimal) {
        const std::string text = DecimalText(decimal, separator_);
        Check(text);
        Check("-" + text);
        Check(" +" + text + "  ");
    }

    void ExpectNoMismatch() { EXPECT_EQ(mismatches_, 0) << "texts parsed differently"; }

    const std::string separator_ = GetParam();
    int mismatches_ = 0;
};

TEST_P(TParseReferenceTest, RandomTextsAgreeWithTheExactConversion) {
    TGenerator random = testkit::SeededGenerator(std::hash<std::string>{}(separator_));
    for (int run = 0; run < 50000; ++run) {
        Check(NumberText(random, separator_));
    }
    ExpectNoMismatch();
}

class TParseEdgeTest : public TParseReferenceTest {
  protected:
    void CheckAround(Extended value) {
        CheckVariants(ExactDecimal(value));
        const TDecimal midpoint = UpperMidpoint(value);
        for (const TDecimal& near : {midpoint, Nudge(midpoint, 1), Nudge(midpoint, -1)}) {
            CheckVariants(near);
        }
    }
};

TEST_P(TParseEdgeTest, EdgesOfTheRangeAndHalfwayPointsAgree) {
    for (const Extended edge : {Limits::max(), Limits::min(), Limits::denorm_min(), 0.0_x,
                                NextTowardZero(Limits::min()), 2 * Limits::denorm_min(), 1.0_x,
                                18446744073709551616.0_x, 9007199254740992.0_x, 1e27_x, 1e28_x}) {
        CheckAround(edge);
    }
    TGenerator random = testkit::SeededGenerator(std::hash<std::string>{}(separator_) + 1);
    for (int run = 0; run < 100; ++run) {
        CheckAround(Abs(AnyFinite(random)));
        CheckAround(Abs(RelationInput(random)));
    }
    ExpectNoMismatch();
}

// The halfway point with the most significant digits, (2^65 - 1) * 2^-16446, lies between the
// largest number of the lowest normal binade and 2^-16381. Its 11515 digits are exactly the
// digits that parsing keeps: a text a hair above it rounds up only when its last digit is kept.
TEST(ParseLimitTest, TheHalfwayPointWithTheMostDigitsRoundsByItsLastDigit) {
    const Extended below = Compose(~std::uint64_t{0}, -16445);
    const Extended above = ScaleByPowerOfTwo(1.0_x, -16381);
    const TDecimal midpoint = UpperMidpoint(below);
    ASSERT_EQ(midpoint.digits.size(), 11515u);
    ASSERT_EQ(midpoint.digits.back(), '5');
    EXPECT_EQ(ParseNumber(DecimalText(midpoint, "."), "."), above) << "ties to even";
    EXPECT_EQ(ParseNumber(DecimalText(Nudge(midpoint, 1), "."), "."), above);
    EXPECT_EQ(ParseNumber(DecimalText(Nudge(midpoint, -1), "."), "."), below);
}

INSTANTIATE_TEST_SUITE_P(Separators, TParseReferenceTest, testing::Values(".", ",", "\u066b"));
INSTANTIATE_TEST_SUITE_P(Separators, TParseEdgeTest, testing::Values(".", ","));

}  // namespace
}  // namespace vetrolan::reference
