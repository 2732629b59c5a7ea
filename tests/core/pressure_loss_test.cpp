// SPDX-License-Identifier: GPL-3.0-or-later
// Pressure loss, the decimal logarithm and sizing to standard sizes: published values, the
// properties that every result must have, and the failures.
#include "core/pressure_loss.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/arithmetic.h"
#include "core/logarithm.h"
#include "core/standard_sizes.h"
#include "tests/support/extended_testing.h"
#include "tests/support/scripted_host.h"

namespace vetrolan {
namespace {

using testkit::FailureOf;

const std::string ZeroDivide = "EZeroDivide: Floating point division by zero";
const std::string InvalidOp = "EInvalidOp: Invalid floating point operation";
const std::string Overflow = "EOverflow: Floating point overflow";
const std::string NoStandardSize = "ENoStandardSize: Žádný normový rozměr nevyhovuje!";

// |actual / expected − 1| ≤ tolerance, for values read from published tables and charts.
::testing::AssertionResult WithinRelative(Extended actual, Extended expected, Extended tolerance) {
    const Extended deviation = Abs(actual / expected - 1);
    if (deviation <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "actual " << EncodingText(actual) << " deviates by more than the tolerance from "
           << EncodingText(expected);
}

Extended Decimal(long long numerator, long long denominator) {
    return Extended(numerator) / Extended(denominator);
}

TEST(Log10Test, PowersOfTenGiveTheirExponentExactly) {
    Extended power = 1;
    for (int exponent = 0; exponent <= 27; ++exponent) {  // 10^27 is the last exact one
        EXPECT_EQ(Log10(power), exponent) << "10^" << exponent;
        power = power * 10;
    }
}

TEST(Log10Test, FailsForWhatHasNoFiniteLogarithm) {
    const struct {
        Extended x;
        const std::string& failure;
    } cases[] = {
        {0, ZeroDivide},
        {-Extended(0), ZeroDivide},
        {-1, InvalidOp},
        {-std::numeric_limits<Extended>::denorm_min(), InvalidOp},
        {std::numeric_limits<Extended>::infinity(), InvalidOp},
        {std::numeric_limits<Extended>::quiet_NaN(), InvalidOp},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(FailureOf([&] { Log10(entry.x); }), entry.failure) << EncodingText(entry.x);
    }
}

// Points read off the Moody diagram: Moody, L. F., "Friction factors for pipe flow", Trans.
// ASME 66 (1944) 671–684, figure 1; chart readings, two to three digits.
TEST(FrictionFactorTest, AgreesWithTheMoodyDiagram) {
    const struct {
        Extended reynolds;
        Extended relativeRoughness;
        Extended lambda;
    } points[] = {
        {4000, 0, Decimal(40, 1000)},
        {100000, 0, Decimal(180, 10000)},
        {1000000, 0, Decimal(117, 10000)},
        {100000, Decimal(1, 10000), Decimal(185, 10000)},
        {100000, Decimal(1, 1000), Decimal(222, 10000)},
        {1000000, Decimal(1, 1000), Decimal(200, 10000)},
        {10000000, Decimal(2, 10000), Decimal(140, 10000)},
        {100000000, Decimal(1, 100), Decimal(380, 10000)},
        {100000000, Decimal(5, 100), Decimal(720, 10000)},
    };
    const Extended dh = 500;
    for (const auto& point : points) {
        const Extended lambda = FrictionFactor(point.reynolds, point.relativeRoughness * dh, dh);
        EXPECT_TRUE(WithinRelative(lambda, point.lambda, Decimal(2, 100)))
            << "Re " << EncodingText(point.reynolds) << ", k/D "
            << EncodingText(point.relativeRoughness);
    }
}

TEST(FrictionFactorTest, IsLaminarBelowTheLimitAndColebrookFromIt) {
    for (const Extended re : {Extended(1), Extended(640), Extended(2299)}) {
        EXPECT_EQ(FrictionFactor(re, Decimal(15, 100), 200), Divide(64, re));
    }
    // At the limit the turbulent law takes over: about 0.049 instead of 64 / 2300 = 0.0278.
    EXPECT_GT(FrictionFactor(LaminarReynoldsLimit, 0, 200), Decimal(45, 1000));
}

// Çengel, Y. A., Cimbala, J. M., "Fluid Mechanics: Fundamentals and Applications", example
// 8–4 "Determining the diameter of an air duct" (SI): air at 35 °C (ρ = 1.145 kg/m³,
// ν = 1.655 × 10⁻⁵ m²/s), 0.35 m³/s through a smooth plastic duct of D = 0.267 m, 150 m long:
// V = 6.24 m/s, Re = 100 800, f = 0.0180 and a head loss of 20 m, ρ g hL = 224.6 Pa.
TEST(PressureLossTest, ReproducesTheAirDuctExampleOfCengelAndCimbala) {
    const TAirState air{35, Decimal(1145, 1000), Decimal(1895, 100000000),
                        Decimal(1655, 100000000)};
    const TDuctFlow flow = RoundDuctFlow(350 * 3600 / 1000, 267, 0, air);
    EXPECT_TRUE(WithinRelative(flow.velocity, Decimal(624, 100), Decimal(5, 1000)));
    EXPECT_TRUE(WithinRelative(flow.reynoldsNumber, 100800, Decimal(5, 1000)));
    EXPECT_TRUE(WithinRelative(flow.frictionFactor, Decimal(180, 10000), Decimal(5, 1000)));
    const Extended loss = SectionLoss(flow.lossPerMetre, 150, 0, flow.velocityPressure);
    EXPECT_TRUE(WithinRelative(loss, Decimal(2246, 10), Decimal(1, 100)));
}

// U.S. Standard Atmosphere, 1976, table I, sea level (15 °C, 101 325 Pa): ρ = 1.2250 kg/m³,
// μ = 1.7894 × 10⁻⁵ Pa·s, ν = 1.4607 × 10⁻⁵ m²/s, each to its five published digits.
TEST(AirStateTest, GivesTheStandardAtmosphereAtSeaLevel) {
    const TAirState air = AirStateAt(15);
    EXPECT_TRUE(WithinRelative(air.density, Decimal(12250, 10000), Decimal(5, 120000)));
    EXPECT_TRUE(
        WithinRelative(air.dynamicViscosity, Decimal(17894, 1000000000), Decimal(5, 178940)));
    EXPECT_TRUE(
        WithinRelative(air.kinematicViscosity, Decimal(14607, 1000000000), Decimal(5, 146070)));
}

TEST(AirStateTest, ThinsAndThickensWithTemperature) {
    TAirState colder = AirStateAt(-40);
    for (int t = -30; t <= 200; t += 10) {
        const TAirState warmer = AirStateAt(t);
        EXPECT_LT(warmer.density, colder.density) << t;
        EXPECT_GT(warmer.dynamicViscosity, colder.dynamicViscosity) << t;
        EXPECT_GT(warmer.kinematicViscosity, colder.kinematicViscosity) << t;
        colder = warmer;
    }
}

const std::vector<Extended>& Flows() {
    static const std::vector<Extended> flows = {10, 100, 500, 1000, 3000, 10000, 50000};
    return flows;
}

// R grows with the flow (so with v) and falls with the diameter; it grows with k in turbulent
// flow and does not depend on k in laminar flow.
TEST(PressureLossTest, LossGrowsWithVelocityAndRoughnessAndFallsWithDiameter) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    const std::vector<Extended> roughnesses = {0, Decimal(3, 100), Decimal(15, 100), Decimal(9, 10),
                                               3};
    int laminar = 0;
    for (const TRoundSize& size : RoundSizes()) {
        for (std::size_t f = 0; f < Flows().size(); ++f) {
            for (std::size_t k = 0; k < roughnesses.size(); ++k) {
                const auto duct = [&](std::size_t flow, std::size_t wall, int dn) {
                    return RoundDuctFlow(Flows()[flow], dn, roughnesses[wall], air);
                };
                const TDuctFlow here = duct(f, k, size.diameter);
                if (f + 1 < Flows().size()) {
                    EXPECT_LT(here.lossPerMetre, duct(f + 1, k, size.diameter).lossPerMetre)
                        << size.diameter;
                }
                if (k + 1 < roughnesses.size()) {
                    const Extended rougher = duct(f, k + 1, size.diameter).lossPerMetre;
                    if (here.reynoldsNumber < LaminarReynoldsLimit) {
                        ++laminar;
                        EXPECT_EQ(here.lossPerMetre, rougher) << size.diameter;
                    } else {
                        EXPECT_LT(here.lossPerMetre, rougher) << size.diameter;
                    }
                }
                EXPECT_GT(here.lossPerMetre, duct(f, k, size.diameter + 1).lossPerMetre)
                    << size.diameter;
            }
        }
    }
    EXPECT_GT(laminar, 0) << "the grid should reach laminar flow too";
}

TEST(DiameterTest, RoundAndSquareDuctsHaveTheirSideAsHydraulicDiameter) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    for (const TRoundSize& size : RoundSizes()) {
        EXPECT_EQ(RoundDuctFlow(1000, size.diameter, 0, air).hydraulicDiameter, size.diameter);
        EXPECT_EQ(RoundHydraulicDiameter(size.diameter), size.diameter);
        EXPECT_EQ(RectHydraulicDiameter(size.diameter, size.diameter), size.diameter);
    }
}

// Huebscher's De is the round duct with the same loss at the same flow. His fit and the loss of
// the rectangular duct itself (by its hydraulic diameter and its own velocity) agree within 4 %
// up to the aspect ratio 4, within 6 % up to 10; they part with the aspect ratio.
TEST(DiameterTest, EquivalentDiameterCarriesTheFlowWithTheSameLoss) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    for (const int b : {100, 250, 500}) {
        for (const int a : {100, 200, 400, 800, 1000}) {
            for (const Extended flow : {Extended(500), Extended(3000), Extended(20000)}) {
                const Extended de = EquivalentDiameter(a, b);
                const Extended rect = RectDuctFlow(flow, a, b, Decimal(15, 100), air).lossPerMetre;
                const Extended round = RoundDuctFlow(flow, de, Decimal(15, 100), air).lossPerMetre;
                const bool flat = a > 4 * b || b > 4 * a;
                EXPECT_TRUE(WithinRelative(rect, round, Decimal(flat ? 6 : 4, 100)))
                    << a << " x " << b;
            }
        }
    }
}

TEST(PressureLossTest, SectionLossAddsFrictionAndFittings) {
    EXPECT_EQ(SectionLoss(2, 10, Decimal(3, 2), 40), 80);
    EXPECT_EQ(SectionLoss(2, 10, Decimal(-1, 2), 40), 0);
}

struct TFaultCase {
    const char* name;
    std::function<void()> run;
    const std::string& failure;
};

class PressureLossFaultTest : public ::testing::TestWithParam<TFaultCase> {};

TEST_P(PressureLossFaultTest, RaisesItsClassAndMessage) {
    EXPECT_EQ(FailureOf(GetParam().run), GetParam().failure);
}

const TAirState Air = AirStateAt(DefaultAirTemperature);
const Extended Galvanised = Decimal(15, 100);
const Extended Largest = std::numeric_limits<Extended>::max();

TSizingTarget VelocityTarget(Extended v) {
    return {v, std::nullopt};
}

const TFaultCase FaultCases[] = {
    {"AbsoluteZero", [] { AirStateAt(Decimal(-27315, 100)); }, InvalidOp},
    {"BelowAbsoluteZero", [] { AirStateAt(-300); }, InvalidOp},
    {"ZeroDiameter", [] { RoundDuctFlow(1000, 0, Galvanised, Air); }, ZeroDivide},
    {"NegativeDiameter", [] { RoundDuctFlow(1000, -200, Galvanised, Air); }, InvalidOp},
    {"ZeroSide", [] { RectDuctFlow(1000, 300, 0, Galvanised, Air); }, ZeroDivide},
    {"NegativeSide", [] { RectDuctFlow(1000, -300, 200, Galvanised, Air); }, InvalidOp},
    {"NegativeSideOfDe", [] { EquivalentDiameter(300, -200); }, InvalidOp},
    {"ZeroFlow", [] { RoundDuctFlow(0, 200, Galvanised, Air); }, ZeroDivide},
    {"NegativeFlow", [] { RoundDuctFlow(-1000, 200, Galvanised, Air); }, InvalidOp},
    {"NegativeRoughness", [] { RoundDuctFlow(1000, 200, -1, Air); }, InvalidOp},
    {"ZeroLength", [] { SectionLoss(2, 0, 1, 40); }, ZeroDivide},
    {"NegativeLength", [] { SectionLoss(2, -5, 1, 40); }, InvalidOp},
    {"ZeroReynolds", [] { FrictionFactor(0, 0, 200); }, ZeroDivide},
    // k / (3.71 D) beyond 10^-1/2: the equation's root would be λ > 1.
    {"WallRougherThanColebrookReaches", [] { FrictionFactor(100000, 120, 100); }, InvalidOp},
    {"VelocityPressureOverflows", [] { RoundDuctFlow(Largest, 200, Galvanised, Air); }, Overflow},
    {"SectionLossOverflows", [] { SectionLoss(Largest, 2, 0, 1); }, Overflow},
    {"NoLimit", [] { SizeRoundDuct(1000, {}, Galvanised, Air); }, InvalidOp},
    {"ZeroLimit", [] { SizeRoundDuct(1000, VelocityTarget(0), Galvanised, Air); }, ZeroDivide},
    {"NegativeLimit",
     [] {
         SizeRoundDuct(1000, {std::nullopt, -1}, Galvanised, Air);
     },
     InvalidOp},
    {"NoRoundSizeIsLargeEnough", [] { SizeRoundDuct(1000000, VelocityTarget(2), Galvanised, Air); },
     NoStandardSize},
    {"NoSecondSideIsLargeEnough",
     [] { SizeRectDuct(100000, 100, VelocityTarget(2), Galvanised, Air); }, NoStandardSize},
    {"NegativeFirstSide", [] { SizeRectDuct(1000, -100, VelocityTarget(2), Galvanised, Air); },
     InvalidOp},
};

INSTANTIATE_TEST_SUITE_P(Faults, PressureLossFaultTest, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<TFaultCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(MaterialTest, TableListsEveryMaterialInOrderWithItsRoughness) {
    const auto& table = MaterialRoughnesses();
    for (std::size_t at = 0; at < table.size(); ++at) {
        EXPECT_EQ(table[at].material, static_cast<TDuctMaterial>(at));
        EXPECT_FALSE(table[at].name.empty());
        EXPECT_EQ(WallRoughness(table[at].material),
                  Divide(table[at].numerator, table[at].divisor));
    }
    EXPECT_LT(WallRoughness(TDuctMaterial::dmPlastic),
              WallRoughness(TDuctMaterial::dmSpiralGalvanisedSteel));
    EXPECT_LT(WallRoughness(TDuctMaterial::dmSpiralGalvanisedSteel),
              WallRoughness(TDuctMaterial::dmGalvanisedSteel));
    EXPECT_LT(WallRoughness(TDuctMaterial::dmGalvanisedSteel),
              WallRoughness(TDuctMaterial::dmFlexible));
}

}  // namespace
}  // namespace vetrolan
