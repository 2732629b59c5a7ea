// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_relations.h"

namespace vetrolan::reference {

namespace {

// An exact constant of the formulas.
TRef Integer(int value) {
    return TRef(value);
}

TRef operator*(const TRef& a, const TRef& b) {
    return RefMultiply(a, b);
}

TRef operator/(const TRef& a, const TRef& b) {
    return RefDivide(a, b);
}

}  // namespace

TRef RefRoundArea(const TRef& dn) {
    const TRef half = dn / Integer(2);
    return half * half * Integer(314159) / Integer(100000) / Integer(1000000);
}

TRef RefRectArea(const TRef& a, const TRef& b) {
    return a * b / Integer(1000000);
}

TRef RefRoundDiameter(const TRef& s) {
    return RefSquareRoot(s * Integer(100000) / Integer(314159)) * Integer(2000);
}

TRef RefSecondDimension(const TRef& s, const TRef& a) {
    return s * Integer(1000000) / a;
}

TRef RefHeatBalancePower(const TRef& dT, const TRef& v, const TRef& s) {
    return dT * Integer(12726) * v * s / Integer(10000);
}

TRef RefHeatBalanceTempDiff(const TRef& q, const TRef& v, const TRef& s) {
    const TRef numerator = q * Integer(10000);
    return numerator / (v * Integer(12726) * s);
}

TRef RefHeatBalanceVelocity(const TRef& q, const TRef& dT, const TRef& s) {
    const TRef numerator = q * Integer(10000);
    return numerator / (dT * Integer(12726) * s);
}

TRef RefHeatBalanceArea(const TRef& q, const TRef& dT, const TRef& v) {
    const TRef numerator = q * Integer(10000);
    return numerator / (dT * Integer(12726) * v);
}

TRef RefFlowFormPower(const TRef& dT, const TRef& flow) {
    const TRef left = dT * Integer(3535);
    return left * (flow / Integer(10000000));
}

TRef RefFlowFormTempDiff(const TRef& q, const TRef& flow) {
    const TRef numerator = q * Integer(10000000);
    return numerator / (flow * Integer(3535));
}

TRef RefFlowFormFlow(const TRef& q, const TRef& dT) {
    const TRef numerator = q * Integer(10000000);
    return numerator / (dT * Integer(3535));
}

TRef RefFlowFromVelocity(const TRef& v, const TRef& s) {
    return v * Integer(3600) * s;
}

TRef RefFlowFromVelocityEnteredArea(const TRef& v, const TRef& s) {
    return v * (s * Integer(3600));
}

TRef RefVelocityFromFlow(const TRef& flow, const TRef& s) {
    return flow / (s * Integer(3600));
}

TRef RefAreaFromFlow(const TRef& flow, const TRef& v) {
    return flow / (v * Integer(3600));
}

}  // namespace vetrolan::reference
