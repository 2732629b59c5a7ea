// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/relations.h"

#include "core/arithmetic.h"

namespace vetrolan {

namespace {

constexpr Extended SquareMillimetresPerSquareMetre = 1000000;
constexpr Extended DiameterScale = 2000;  // radius in m to diameter in mm
constexpr Extended HeatBalanceDivisor = 10000;
constexpr Extended FlowHeatDivisor = 10000000;

}  // namespace

Extended RoundArea(Extended dn) {
    const Extended half = Divide(dn, 2);
    Extended s = Multiply(half, half);
    s = Multiply(s, PiNumerator);
    s = Divide(s, PiDenominator);
    return Divide(s, SquareMillimetresPerSquareMetre);
}

Extended RectArea(Extended a, Extended b) {
    return Divide(Multiply(a, b), SquareMillimetresPerSquareMetre);
}

Extended RoundDiameter(Extended s) {
    const Extended ratio = Divide(Multiply(s, PiDenominator), PiNumerator);
    return Multiply(SquareRoot(ratio), DiameterScale);
}

Extended SecondDimension(Extended s, Extended a) {
    return Divide(Multiply(s, SquareMillimetresPerSquareMetre), a);
}

Extended HeatBalancePower(Extended dT, Extended v, Extended s) {
    const Extended product = Multiply(Multiply(Multiply(dT, HeatBalanceFactor), v), s);
    return Divide(product, HeatBalanceDivisor);
}

Extended HeatBalanceTempDiff(Extended q, Extended v, Extended s) {
    const Extended divisor = Multiply(Multiply(v, HeatBalanceFactor), s);
    return Divide(Multiply(q, HeatBalanceDivisor), divisor);
}

Extended HeatBalanceVelocity(Extended q, Extended dT, Extended s) {
    const Extended divisor = Multiply(Multiply(dT, HeatBalanceFactor), s);
    return Divide(Multiply(q, HeatBalanceDivisor), divisor);
}

Extended HeatBalanceArea(Extended q, Extended dT, Extended v) {
    const Extended divisor = Multiply(Multiply(dT, HeatBalanceFactor), v);
    return Divide(Multiply(q, HeatBalanceDivisor), divisor);
}

Extended FlowFormPower(Extended dT, Extended flow) {
    return Multiply(Multiply(dT, FlowHeatFactor), Divide(flow, FlowHeatDivisor));
}

Extended FlowFormTempDiff(Extended q, Extended flow) {
    return Divide(Multiply(q, FlowHeatDivisor), Multiply(flow, FlowHeatFactor));
}

Extended FlowFormFlow(Extended q, Extended dT) {
    return Divide(Multiply(q, FlowHeatDivisor), Multiply(dT, FlowHeatFactor));
}

Extended FlowFromVelocity(Extended v, Extended s) {
    return Multiply(Multiply(v, SecondsPerHour), s);
}

Extended FlowFromVelocityEnteredArea(Extended v, Extended s) {
    return Multiply(v, Multiply(s, SecondsPerHour));
}

Extended VelocityFromFlow(Extended flow, Extended s) {
    return Divide(flow, Multiply(s, SecondsPerHour));
}

Extended AreaFromFlow(Extended flow, Extended v) {
    return Divide(flow, Multiply(v, SecondsPerHour));
}

}  // namespace vetrolan
