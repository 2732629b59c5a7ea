// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_relations.h"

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

TRef operator+(const TRef& a, const TRef& b) {
    return RefAdd(a, b);
}

TRef Positive(const TRef& value) {
    if (!mpfr_number_p(value.Raw()) || mpfr_sgn(value.Raw()) < 0) {
        throw EReferenceFault{TFault::ftInvalidOp};
    }
    if (mpfr_zero_p(value.Raw())) {
        throw EReferenceFault{TFault::ftZeroDivide};
    }
    return value;
}

// The absolute temperature (100 t + 27315) / 100, which must be above zero.
TRef Kelvin(const TRef& temperature) {
    const TRef kelvin = (temperature * K(100) + K(27315)) / K(100);
    if (mpfr_sgn(kelvin.Raw()) <= 0) {
        throw EReferenceFault{TFault::ftInvalidOp};
    }
    return kelvin;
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

TRefAirState RefAirState(const TRef& temperature) {
    const TRef kelvin = Kelvin(temperature);
    const TRef density = K(101325) * K(289644) / (K(831432) * K(100) * kelvin);
    const TRef threeHalves = kelvin * RefSquareRoot(kelvin);
    const TRef viscosity = K(1458) * threeHalves / (kelvin + K(1104) / K(10)) / K(1000000000);
    return {density, viscosity, viscosity / density};
}

TRef RefRectHydraulicDiameter(const TRef& a, const TRef& b) {
    Positive(a);
    Positive(b);
    return a * b * K(2) / (a + b);
}

TRef RefEquivalentDiameter(const TRef& a, const TRef& b) {
    Positive(a);
    Positive(b);
    const TRef root = RefSquareRoot(a * b);
    const TRef fiveEighths = root * RefSquareRoot(RefSquareRoot(root));
    const TRef quarterOfSum = RefSquareRoot(RefSquareRoot(a + b));
    return K(130) * fiveEighths / quarterOfSum / K(100);
}

TRef RefVelocityPressure(const TRef& density, const TRef& v) {
    return density * v * v / K(2);
}

TRef RefReynoldsNumber(const TRef& v, const TRef& dh, const TRef& kinematicViscosity) {
    Positive(v);
    Positive(dh);
    return v * dh / K(1000) / kinematicViscosity;
}

TRef RefLaminarFrictionFactor(const TRef& re) {
    return K(64) / Positive(re);
}

TRef RefLossPerMetre(const TRef& frictionFactor, const TRef& dh, const TRef& velocityPressure) {
    Positive(dh);
    return frictionFactor * K(1000) / dh * velocityPressure;
}

TRef RefSectionLoss(const TRef& lossPerMetre, const TRef& length, const TRef& zetaSum,
                    const TRef& velocityPressure) {
    Positive(length);
    return lossPerMetre * length + zetaSum * velocityPressure;
}

}  // namespace vetrolan::reference
