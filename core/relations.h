// SPDX-License-Identifier: GPL-3.0-or-later
// The air's constants and the relations between the quantities of a duct. Every relation is
// evaluated in the order written, left to right, with each operation rounded once.
#pragma once

#include "core/number/extended.h"

namespace vetrolan {

// 10 × ρ × c, paired with the divisor 10000: 1.2726 kJ/(m³·K).
inline constexpr int HeatBalanceFactor = 12726;
// ρ × c ÷ 3600 × 10000, paired with the divisor 10000000: 0.0003535 kW·h/(m³·K).
inline constexpr int FlowHeatFactor = 3535;
// m³/s to m³/h.
inline constexpr int SecondsPerHour = 3600;
// π as the exact fraction 314159 / 100000.
inline constexpr int PiNumerator = 314159;
inline constexpr int PiDenominator = 100000;

// Cross-section relations (S in m², DN, A and B in mm).
Extended RoundArea(Extended dn);                   // ((DN/2)·(DN/2)·314159 / 100000) / 1000000
Extended RectArea(Extended a, Extended b);         // A·B / 1000000
Extended RoundDiameter(Extended s);                // √(S·100000 / 314159) · 2000
Extended SecondDimension(Extended s, Extended a);  // S·1000000 / A

// Heat balance Q = dT × 12726 × v × S ÷ 10000, solved for each quantity.
Extended HeatBalancePower(Extended dT, Extended v, Extended s);     // dT·12726·v·S / 10000
Extended HeatBalanceTempDiff(Extended q, Extended v, Extended s);   // Q·10000 / (v·12726·S)
Extended HeatBalanceVelocity(Extended q, Extended dT, Extended s);  // Q·10000 / (dT·12726·S)
Extended HeatBalanceArea(Extended q, Extended dT, Extended v);      // Q·10000 / (dT·12726·v)

// Flow form Q = dT × 3535 × (V ÷ 10000000), solved for each quantity.
Extended FlowFormPower(Extended dT, Extended flow);    // dT·3535 · (V / 10000000)
Extended FlowFormTempDiff(Extended q, Extended flow);  // Q·10000000 / (V·3535)
Extended FlowFormFlow(Extended q, Extended dT);        // Q·10000000 / (dT·3535)

// Flow–velocity relation V = v × 3600 × S.
Extended FlowFromVelocity(Extended v, Extended s);             // (v·3600) · S
Extended FlowFromVelocityEnteredArea(Extended v, Extended s);  // v · (S·3600)
Extended VelocityFromFlow(Extended flow, Extended s);          // V / (S·3600)
Extended AreaFromFlow(Extended flow, Extended v);              // V / (v·3600)

}  // namespace vetrolan
