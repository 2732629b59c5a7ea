// SPDX-License-Identifier: GPL-3.0-or-later
// The duct relations evaluated by the MPFR model, one rounding per operation, in the order
// written: left to right, a bracketed term formed before it is used.
#pragma once

#include "tests/reference/extended_reference.h"

namespace vetrolan::reference {

using TRef = TRefNumber;

TRef RefRoundArea(const TRef& dn);
TRef RefRectArea(const TRef& a, const TRef& b);
TRef RefRoundDiameter(const TRef& s);
TRef RefSecondDimension(const TRef& s, const TRef& a);

TRef RefHeatBalancePower(const TRef& dT, const TRef& v, const TRef& s);
TRef RefHeatBalanceTempDiff(const TRef& q, const TRef& v, const TRef& s);
TRef RefHeatBalanceVelocity(const TRef& q, const TRef& dT, const TRef& s);
TRef RefHeatBalanceArea(const TRef& q, const TRef& dT, const TRef& v);

TRef RefFlowFormPower(const TRef& dT, const TRef& flow);
TRef RefFlowFormTempDiff(const TRef& q, const TRef& flow);
TRef RefFlowFormFlow(const TRef& q, const TRef& dT);

TRef RefFlowFromVelocity(const TRef& v, const TRef& s);
TRef RefFlowFromVelocityEnteredArea(const TRef& v, const TRef& s);
TRef RefVelocityFromFlow(const TRef& flow, const TRef& s);
TRef RefAreaFromFlow(const TRef& flow, const TRef& v);

}  // namespace vetrolan::reference
