// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the MPFR model itself against facts of the extended format that do not depend on
// the core, so that a disagreement in the other tests points at the core.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "tests/reference/exact_decimal.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

using TModelTest = TReferenceTest;

TEST_F(TModelTest, HoldsEveryFiniteBitPatternUnchanged) {
    TGenerator random = testkit::SeededGenerator(1);
    for (int run = 0; run < 100000; ++run) {
        const Extended value = AnyFinite(random);
        ASSERT_TRUE(SameBits(TRefNumber(value).ToExtended(), value)) << Describe(value);
    }
}

TEST_F(TModelTest, RoundsLikeTheHardwareInTheNormalRange) {
    TGenerator random = testkit::SeededGenerator(2);
    for (int run = 0; run < 20000; ++run) {
        const Extended a = RelationInput(random);
        const Extended b = RelationInput(random);
        const Extended product = a * b;
        if (IsFinite(product)) {
            ASSERT_TRUE(SameBits(RefMultiply(TRefNumber(a), TRefNumber(b)).ToExtended(), product))
                << Describe(a) << " * " << Describe(b);
        }
    }
}

struct TArithmeticFact {
    const char* name;
    Extended a;
    Extended b;
    TFault fault;
    Extended quotient;
};

TEST_F(TModelTest, DividesWithTheFaultClassesAndDenormalRounding) {
    const TArithmeticFact facts[] = {
        {"one by zero", 1, 0, TFault::ftZeroDivide, 0},
        {"zero by zero", 0, 0, TFault::ftInvalidOp, 0},
        {"beyond the largest", Limits::max(), 0.5_x, TFault::ftOverflow, 0},
        {"half the smallest denormal ties to zero", Limits::denorm_min(), 2, TFault::ftNone, 0},
        {"three halves of it tie to two", 3 * Limits::denorm_min(), 2, TFault::ftNone,
         2 * Limits::denorm_min()},
        {"normal to denormal", Limits::min(), 4, TFault::ftNone, Limits::min() / 4},
    };
    for (const auto& fact : facts) {
        const TOutcome outcome =
            ReferenceOutcome([&] { return RefDivide(TRefNumber(fact.a), TRefNumber(fact.b)); });
        EXPECT_EQ(outcome.fault, fact.fault) << fact.name;
        EXPECT_TRUE(SameBits(outcome.value, fact.quotient))
            << fact.name << ": " << Describe(outcome.value);
    }
}

TEST_F(TModelTest, TakesSquareRootsButNotOfNegativeNumbers) {
    EXPECT_EQ(ReferenceOutcome([] { return RefSquareRoot(TRefNumber(-1)); }).fault,
              TFault::ftInvalidOp);
    EXPECT_TRUE(SameBits(RefSquareRoot(TRefNumber(-0.0_x)).ToExtended(), -0.0_x));
    EXPECT_TRUE(SameBits(RefSquareRoot(TRefNumber(2)).ToExtended(), Sqrt(Extended{2})));
}

struct TParseFact {
    const char* name;
    std::string text;
    TFault fault;
    Extended value;
};

TEST_F(TModelTest, ReadsTheEdgesOfTheRange) {
    const TParseFact facts[] = {
        {"largest", DecimalText(ExactDecimal(Limits::max()), "."), TFault::ftNone, Limits::max()},
        {"halfway beyond the largest", DecimalText(UpperMidpoint(Limits::max()), "."),
         TFault::ftConvertError, 0},
        {"a hair below that", DecimalText(Nudge(UpperMidpoint(Limits::max()), -1), "."),
         TFault::ftNone, Limits::max()},
        {"smallest normal", DecimalText(ExactDecimal(Limits::min()), ","), TFault::ftNone,
         Limits::min()},
        {"smallest denormal", DecimalText(ExactDecimal(Limits::denorm_min()), ","), TFault::ftNone,
         Limits::denorm_min()},
        {"half of it ties to zero", DecimalText(UpperMidpoint(0), ","), TFault::ftNone, 0},
        {"a hair above half of it", DecimalText(Nudge(UpperMidpoint(0), 1), ","), TFault::ftNone,
         Limits::denorm_min()},
        {"1.5 from its halfway point up", DecimalText(UpperMidpoint(1.5_x), "."), TFault::ftNone,
         1.5_x},
    };
    for (const auto& fact : facts) {
        const std::string separator = fact.text.find(',') != std::string::npos ? "," : ".";
        const TOutcome outcome = ReferenceOutcome([&] { return RefParse(fact.text, separator); });
        EXPECT_EQ(outcome.fault, fact.fault) << fact.name;
        EXPECT_TRUE(SameBits(outcome.value, fact.value))
            << fact.name << ": " << Describe(outcome.value);
    }
}

struct TFormatFact {
    Extended value;
    const char* text;
};

// The format's own examples, with the comma as separator.
TEST_F(TModelTest, WritesTheFormatExamples) {
    const TFormatFact facts[] = {
        {1.0_x / 3, "0,333333333333333"},
        {2.0_x / 3, "0,666666666666667"},
        {100, "100"},
        {1234.5_x, "1234,5"},
        {-2.5_x, "-2,5"},
        {RefParse("0,0001", ",").ToExtended(), "0,0001"},
        {RefParse("0,00001", ",").ToExtended(), "1E-5"},
        {RefParse("0,000012345", ",").ToExtended(), "1,2345E-5"},
        {999999999999999.0_x, "999999999999999"},
        {999999999999999.5_x, "1E15"},
        {1e15_x, "1E15"},
        {123456789012345678.0_x, "1,23456789012346E17"},
        {-0.0_x, "0"},
        {Limits::min() / 2, "0"},
    };
    for (const auto& fact : facts) {
        EXPECT_EQ(RefFormat(fact.value, ","), fact.text) << Describe(fact.value);
    }
}

}  // namespace
}  // namespace vetrolan::reference
