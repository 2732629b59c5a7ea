// Checks of the MPFR model itself against facts of the extended format that do not depend on
// the core, so that a disagreement in the other tests points at the core.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "exact_decimal.h"
#include "outcome.h"
#include "random_inputs.h"
#include "test_seed.h"

namespace vetrolan::reference {
namespace {

using TModelTest = TReferenceTest;

TEST_F(TModelTest, HoldsEveryFiniteBitPatternUnchanged) {
    TGenerator random = SeededGenerator(1);
    for (int run = 0; run < 100000; ++run) {
        const Extended value = AnyFinite(random);
        ASSERT_TRUE(SameBits(TRefNumber(value).ToExtended(), value)) << Describe(value);
    }
}

TEST_F(TModelTest, RoundsLikeTheHardwareInTheNormalRange) {
    TGenerator random = SeededGenerator(2);
    for (int run = 0; run < 20000; ++run) {
        const Extended a = RelationInput(random);
        const Extended b = RelationInput(random);
        const Extended product = a * b;
        if (std::isfinite(product)) {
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
        {"beyond the largest", LDBL_MAX, 0.5L, TFault::ftOverflow, 0},
        {"half the smallest denormal ties to zero", LDBL_TRUE_MIN, 2, TFault::ftNone, 0},
        {"three halves of it tie to two", 3 * LDBL_TRUE_MIN, 2, TFault::ftNone, 2 * LDBL_TRUE_MIN},
        {"normal to denormal", LDBL_MIN, 4, TFault::ftNone, LDBL_MIN / 4},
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
    EXPECT_TRUE(SameBits(RefSquareRoot(TRefNumber(-0.0L)).ToExtended(), -0.0L));
    EXPECT_TRUE(SameBits(RefSquareRoot(TRefNumber(2)).ToExtended(), std::sqrt(2.0L)));
}

struct TParseFact {
    const char* name;
    std::string text;
    TFault fault;
    Extended value;
};

TEST_F(TModelTest, ReadsTheEdgesOfTheRange) {
    const TParseFact facts[] = {
        {"largest", DecimalText(ExactDecimal(LDBL_MAX), "."), TFault::ftNone, LDBL_MAX},
        {"halfway beyond the largest", DecimalText(UpperMidpoint(LDBL_MAX), "."),
         TFault::ftConvertError, 0},
        {"a hair below that", DecimalText(Nudge(UpperMidpoint(LDBL_MAX), -1), "."), TFault::ftNone,
         LDBL_MAX},
        {"smallest normal", DecimalText(ExactDecimal(LDBL_MIN), ","), TFault::ftNone, LDBL_MIN},
        {"smallest denormal", DecimalText(ExactDecimal(LDBL_TRUE_MIN), ","), TFault::ftNone,
         LDBL_TRUE_MIN},
        {"half of it ties to zero", DecimalText(UpperMidpoint(0), ","), TFault::ftNone, 0},
        {"a hair above half of it", DecimalText(Nudge(UpperMidpoint(0), 1), ","), TFault::ftNone,
         LDBL_TRUE_MIN},
        {"1.5 from its halfway point up", DecimalText(UpperMidpoint(1.5L), "."), TFault::ftNone,
         1.5L},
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
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {100, "100"},
        {1234.5L, "1234,5"},
        {-2.5L, "-2,5"},
        {RefParse("0,0001", ",").ToExtended(), "0,0001"},
        {RefParse("0,00001", ",").ToExtended(), "1E-5"},
        {RefParse("0,000012345", ",").ToExtended(), "1,2345E-5"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {-0.0L, "0"},
        {LDBL_MIN / 2, "0"},
    };
    for (const auto& fact : facts) {
        EXPECT_EQ(RefFormat(fact.value, ","), fact.text) << Describe(fact.value);
    }
}

}  // namespace
}  // namespace vetrolan::reference
