// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/reference_relations.h"

namespace vetrolan::reference {

namespace {

// An exact constant of the formulas.
TRef K(int value) {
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
    const TRef half = dn / K(2);
    return half * half * K(314159) / K(100000) / K(1000000);
}

TRef RefRectArea(const TRef& a, const TRef& b) {
    return a * b / K(1000000);
}

TRef RefRoundDiameter(const TRef& s) {
    return RefSquareRoot(s * K(100000) / K(314159)) * K(2000);
}

TRef RefSecondDimension(const TRef& s, const TRef& a) {
    return s * K(1000000) / a;
}

TRef RefHeatBalancePower(const TRef& dT, const TRef& v, const TRef& s) {
    return dT * K(12726) * v * s / K(10000);
}

TRef RefHeatBalanceTempDiff(const TRef& q, const TRef& v, const TRef& s) {
    const TRef numerator = q * K(10000);
    return numerator / (v * K(12726) * s);
}

TRef RefHeatBalanceVelocity(const TRef& q, const TRef& dT, const TRef& s) {
    const TRef numerator = q * K(10000);
    return numerator / (dT * K(12726) * s);
}

TRef RefHeatBalanceArea(const TRef& q, const TRef& dT, const TRef& v) {
    const TRef numerator = q * K(10000);
    return numerator / (dT * K(12726) * v);
}

TRef RefFlowFormPower(const TRef& dT, const TRef& flow) {
    const TRef left = dT * K(3535);
    return left * (flow / K(10000000));
}

TRef RefFlowFormTempDiff(const TRef& q, const TRef& flow) {
    const TRef numerator = q * K(10000000);
    return numerator / (flow * K(3535));
}

TRef RefFlowFormFlow(const TRef& q, const TRef& dT) {
    const TRef numerator = q * K(10000000);
    return numerator / (dT * K(3535));
}

TRef RefFlowFromVelocity(const TRef& v, const TRef& s) {
    return v * K(3600) * s;
}

TRef RefFlowFromVelocityEnteredArea(const TRef& v, const TRef& s) {
    return v * (s * K(3600));
}

TRef RefVelocityFromFlow(const TRef& flow, const TRef& s) {
    return flow / (s * K(3600));
}

TRef RefAreaFromFlow(const TRef& flow, const TRef& v) {
    return flow / (v * K(3600));
}

}  // namespace vetrolan::reference
