// SPDX-License-Identifier: GPL-3.0-or-later
// The faulting arithmetic and the duct relations: worked values, operation order, faults.
#include "core/relations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/arithmetic.h"
#include "core/number/number_text.h"
#include "tests/support/case_names.h"
#include "tests/support/extended_testing.h"
#include "tests/support/scripted_host.h"

namespace vetrolan {
namespace {

using testkit::FailureOf;

constexpr Extended Largest = std::numeric_limits<Extended>::max();
constexpr Extended SmallestNormal = std::numeric_limits<Extended>::min();

const std::string ZeroDivide = "EZeroDivide: Floating point division by zero";
const std::string InvalidOp = "EInvalidOp: Invalid floating point operation";
const std::string Overflow = "EOverflow: Floating point overflow";

struct TFaultCase {
    const char* name;
    std::function<void()> run;
    std::string failure;
};

void PrintTo(const TFaultCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class FaultTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(FaultTest, RaisesItsClassAndMessage) {
    EXPECT_EQ(FailureOf(GetParam().run), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, FaultTest,
    ::testing::Values(
        TFaultCase{"NonZeroByZero", [] { Divide(1, 0); }, ZeroDivide},
        TFaultCase{"NegativeByZero", [] { Divide(-6.363_x, 0); }, ZeroDivide},
        TFaultCase{"ByNegativeZero", [] { Divide(1, -0.0_x); }, ZeroDivide},
        TFaultCase{"ZeroByZero", [] { Divide(0, 0); }, InvalidOp},
        TFaultCase{"NegativeZeroByZero", [] { Divide(-0.0_x, 0); }, InvalidOp},
        TFaultCase{"RootOfNegative", [] { SquareRoot(-1); }, InvalidOp},
        TFaultCase{"RootOfTinyNegative", [] { SquareRoot(-SmallestNormal / 4); }, InvalidOp},
        TFaultCase{"ProductBeyondLargest", [] { Multiply(Largest, 2); }, Overflow},
        TFaultCase{"NegativeProductBeyondLargest", [] { Multiply(-Largest, 1.5_x); }, Overflow},
        TFaultCase{"QuotientBeyondLargest", [] { Divide(Largest, 0.5_x); }, Overflow},
        TFaultCase{"QuotientOfHugeByTiny", [] { Divide(1e4000_x, 1e-1000_x); }, Overflow}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Relations, FaultTest,
    ::testing::Values(
        TFaultCase{"TempDiffAtZeroVelocity", [] { HeatBalanceTempDiff(6.363_x, 0, 0.1_x); },
                   ZeroDivide},
        TFaultCase{"TempDiffOfZeroAtZeroVelocity", [] { HeatBalanceTempDiff(0, 0, 0.1_x); },
                   InvalidOp},
        TFaultCase{"TempDiffOverZeroArea", [] { HeatBalanceTempDiff(6.363_x, 5, 0); }, ZeroDivide},
        TFaultCase{"VelocityAtZeroTempDiff", [] { HeatBalanceVelocity(10, 0, 0.1_x); }, ZeroDivide},
        TFaultCase{"AreaAtZeroVelocity", [] { HeatBalanceArea(0, 10, 0); }, InvalidOp},
        TFaultCase{"FlowFormTempDiffAtZeroFlow", [] { FlowFormTempDiff(6.363_x, 0); }, ZeroDivide},
        TFaultCase{"FlowFormFlowAtZeroTempDiff", [] { FlowFormFlow(10, 0); }, ZeroDivide},
        TFaultCase{"VelocityOverZeroArea", [] { VelocityFromFlow(565.4862_x, 0); }, ZeroDivide},
        TFaultCase{"AreaFromZeroFlowAtZeroVelocity", [] { AreaFromFlow(0, 0); }, InvalidOp},
        TFaultCase{"DiameterOfNegativeArea", [] { RoundDiameter(-0.1_x); }, InvalidOp},
        TFaultCase{"RoundAreaOfHugeDiameter", [] { RoundArea(1e2467_x); }, Overflow},
        TFaultCase{"RectAreaBeyondLargest", [] { RectArea(500, 1e4930_x); }, Overflow},
        TFaultCase{"PowerFirstProductOverflows", [] { HeatBalancePower(1e4930_x, 0, 0); },
                   Overflow},
        TFaultCase{"TempDiffDividendOverflows", [] { HeatBalanceTempDiff(1e4930_x, 1, 1); },
                   Overflow},
        TFaultCase{"VelocityQuotientOverflows", [] { VelocityFromFlow(1e4900_x, 1e-40_x); },
                   Overflow},
        TFaultCase{"DiameterOfHugeArea", [] { RoundDiameter(1e4930_x); }, Overflow}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ArithmeticTest, ResultsAreRoundedOnceInTheExtendedFormat) {
    EXPECT_EQ(Multiply(0.1_x, 3), 0.1_x * 3);
    EXPECT_EQ(Divide(1, 3), 1.0_x / 3);
    EXPECT_EQ(SquareRoot(2), 1.41421356237309504880168872420969808_x);
    EXPECT_EQ(Multiply(Largest, 1), Largest);
    EXPECT_EQ(Divide(-Largest, 1), -Largest);
}

TEST(ArithmeticTest, RootOfNegativeZeroIsNoFault) {
    const Extended root = SquareRoot(-0.0_x);
    EXPECT_EQ(root, 0);
    EXPECT_TRUE(SignBit(root));
}

TEST(ArithmeticTest, UnderflowGivesDenormalOrZeroWithoutFault) {
    EXPECT_EQ(Multiply(SmallestNormal, 0.5_x), ScaleByPowerOfTwo(1.0_x, -16383));
    EXPECT_TRUE(IsDenormal(Multiply(SmallestNormal, 0.5_x)));
    const Extended smallestDenormal = std::numeric_limits<Extended>::denorm_min();
    EXPECT_EQ(Divide(smallestDenormal, 2), 0);  // the tie rounds to the even zero
    EXPECT_EQ(Multiply(1e-3000_x, 1e-3000_x), 0);
}

TEST(ArithmeticTest, FaultLeavesLaterOperationsExact) {
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    EXPECT_THROW(Multiply(Largest, Largest), EOverflow);
    EXPECT_THROW(SquareRoot(-2), EInvalidOp);
    EXPECT_EQ(Divide(2, 3), 2.0_x / 3);
    EXPECT_EQ(Multiply(Largest, 0.5_x), Largest / 2);
    EXPECT_EQ(Divide(SmallestNormal, 4), ScaleByPowerOfTwo(1.0_x, -16384));
}

TEST(ArithmeticTest, FaultClassesShareTheMathBase) {
    EXPECT_THROW(Divide(1, 0), EMathError);
    EXPECT_THROW(Divide(0, 0), EMathError);
    EXPECT_THROW(Multiply(Largest, 2), EMathError);
    EXPECT_THROW(SquareRoot(-1), Exception);
}

struct TWorkedCase {
    const char* name;
    std::function<Extended()> compute;
    const char* text;
};

void PrintTo(const TWorkedCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class WorkedValueTest : public ::testing::TestWithParam<TWorkedCase> {};

TEST_P(WorkedValueTest, ShowsTheExpectedText) {
    EXPECT_EQ(FormatNumber(GetParam().compute()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Relations, WorkedValueTest,
    ::testing::Values(
        TWorkedCase{"RoundArea200", [] { return RoundArea(200); }, "0.0314159"},
        TWorkedCase{"RoundArea160", [] { return RoundArea(160); }, "0.020106176"},
        TWorkedCase{"RoundArea0", [] { return RoundArea(0); }, "0"},
        TWorkedCase{"RoundAreaMinus200", [] { return RoundArea(-200); }, "0.0314159"},
        TWorkedCase{"RoundDiameter", [] { return RoundDiameter(0.0314159_x); }, "200"},
        TWorkedCase{"RectArea", [] { return RectArea(200, 500); }, "0.1"},
        TWorkedCase{"SecondDimension", [] { return SecondDimension(0.1_x, 200); }, "500"},
        TWorkedCase{"HeatBalancePower", [] { return HeatBalancePower(10, 5, 0.1_x); }, "6.363"},
        TWorkedCase{"HeatBalanceTempDiff", [] { return HeatBalanceTempDiff(6.363_x, 5, 0.1_x); },
                    "10"},
        TWorkedCase{"HeatBalanceVelocity", [] { return HeatBalanceVelocity(6.363_x, 10, 0.1_x); },
                    "5"},
        TWorkedCase{"HeatBalanceArea", [] { return HeatBalanceArea(6.363_x, 10, 5); }, "0.1"},
        TWorkedCase{"FlowFormPower", [] { return FlowFormPower(10, 1800); }, "6.363"},
        TWorkedCase{"FlowFormTempDiff", [] { return FlowFormTempDiff(6.363_x, 1800); }, "10"},
        TWorkedCase{"FlowFormFlow", [] { return FlowFormFlow(6.363_x, 10); }, "1800"},
        TWorkedCase{"FlowFromVelocity", [] { return FlowFromVelocity(5, 0.1_x); }, "1800"},
        TWorkedCase{"FlowFromVelocityEnteredArea",
                    [] { return FlowFromVelocityEnteredArea(5, 0.1_x); }, "1800"},
        TWorkedCase{"VelocityFromFlow", [] { return VelocityFromFlow(1800, 0.1_x); }, "5"},
        TWorkedCase{"AreaFromFlow", [] { return AreaFromFlow(1800, 5); }, "0.1"},
        TWorkedCase{"HeatBalanceOverRoundArea",
                    [] { return HeatBalancePower(10, 5, RoundArea(200)); }, "1.998993717"},
        TWorkedCase{"FlowFormFlowOfTenKilowatts", [] { return FlowFormFlow(10, 10); },
                    "2828.85431400283"},
        TWorkedCase{"VelocityOverRoundArea",
                    [] { return HeatBalanceVelocity(10, 10, RoundArea(200)); }, "25.0125848694701"},
        TWorkedCase{"HeatBalanceAreaOfTenKilowatts", [] { return HeatBalanceArea(10, 10, 5); },
                    "0.157158573000157"},
        TWorkedCase{"DiameterOfHeatBalanceArea",
                    [] { return RoundDiameter(HeatBalanceArea(10, 10, 5)); }, "447.326143832172"},
        TWorkedCase{"DiameterOfTwoHundredths", [] { return RoundDiameter(0.02_x); },
                    "159.576979555041"},
        TWorkedCase{"SecondDimensionOnSmallestSize", [] { return SecondDimension(0.02_x, 80); },
                    "250"},
        TWorkedCase{"FlowOverRoundArea", [] { return FlowFromVelocity(5, RoundArea(200)); },
                    "565.4862"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(RelationsTest, SignOfDiameterVanishesInTheSquare) {
    EXPECT_EQ(RoundArea(-200), RoundArea(200));
    EXPECT_EQ(RoundArea(-0.0_x), 0);
}

TEST(RelationsTest, RectAreaIsTheCorrectlyRoundedTenth) {
    EXPECT_EQ(RectArea(200, 500), 0.1_x);
}

TEST(RelationsTest, DiameterRoundTripShowsTheSameDiameter) {
    for (const Extended dn :
         {0.0_x, 0.5_x, 1.0_x, 7.0_x, 80.0_x, 100.0_x, 159.576979555041_x, 200.0_x,
          447.326143832172_x, 999.999_x, 12345.678_x, 1e6_x, 3.1e100_x, 1e-3_x}) {
        EXPECT_EQ(FormatNumber(RoundDiameter(RoundArea(dn))), FormatNumber(dn)) << FormatNumber(dn);
    }
}

TEST(RelationsTest, SecondDimensionRoundTripShowsTheSameDimension) {
    for (const int a : DuctSizes) {
        for (const Extended b : {1.0_x, 333.3_x, 500.0_x, 2782.2511896695105_x}) {
            EXPECT_EQ(FormatNumber(SecondDimension(RectArea(a, b), a)), FormatNumber(b)) << a;
        }
    }
}

TEST(RelationsTest, TinyDiameterUnderflowsWithoutFault) {
    EXPECT_TRUE(IsDenormal(RoundArea(1e-2466_x)));
    EXPECT_EQ(RoundArea(1e-4000_x), 0);
    EXPECT_EQ(FormatNumber(RoundArea(1e-2466_x)), "0");
}

// The bracketing of every relation is checked against MPFR evaluating the written order
// (tests/reference/relations_reference_test.cpp); here the one pair whose bracketing alone
// tells two results apart.
TEST(RelationsTest, EnteredAreaFlowDiffersFromTheGeometryFlowInTheLastBit) {
    EXPECT_NE(FlowFromVelocity(1.3_x, 0.1_x), FlowFromVelocityEnteredArea(1.3_x, 0.1_x));
    EXPECT_EQ(FormatNumber(FlowFromVelocity(4.1_x, 0.5564502379339021_x)), "8213.2055119044");
    EXPECT_EQ(FormatNumber(FlowFromVelocityEnteredArea(4.1_x, 0.5564502379339021_x)),
              "8213.20551190439");
}

}  // namespace
}  // namespace vetrolan
