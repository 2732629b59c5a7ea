// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/standard_sizes.h"

#include "core/arithmetic.h"
#include "core/exceptions.h"
#include "core/relations.h"

namespace vetrolan {

namespace {

// EN 1506:2007, "Ventilation for buildings — Sheet metal air ducts and fittings with circular
// cross-section — Dimensions": the nominal diameters 63 to 1250 mm and the additional sizes
// 150, 300, 355, 450, 560, 710, 900 and 1120 mm, as the standard is quoted in published
// manufacturers' documents: Luka, "Quality standards for air ducts", 2.1.3 "Circular ducts
// made of galvanised steel" (the main sizes, and 150, 300, 355, 450), and the round duct
// catalogue of KMW (the additional sizes 355 to 1120 marked as such).
constexpr std::array<TRoundSize, 22> RoundSeries = {{
    {63, false},  {80, false},   {100, false}, {125, false},  {150, true}, {160, false},
    {200, false}, {250, false},  {300, true},  {315, false},  {355, true}, {400, false},
    {450, true},  {500, false},  {560, true},  {630, false},  {710, true}, {800, false},
    {900, true},  {1000, false}, {1120, true}, {1250, false},
}};

// No public source gives the sides of EN 1505; these are the sides that manufacturers' catalogues
// of rectangular ducts list: 50 mm steps to 500 mm and 100 mm steps to 1000 mm, then 200 mm
// steps to 2000 mm.
constexpr std::array<int, 19> RectSeries = {100, 150, 200, 250,  300,  350,  400,  450,  500, 600,
                                            700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};

void CheckLimit(const std::optional<Extended>& limit) {
    if (limit.has_value()) {
        if (!IsFinite(*limit) || *limit < 0) {
            throw EInvalidOp();
        }
        if (*limit == 0) {
            throw EZeroDivide();
        }
    }
}

void CheckTarget(const TSizingTarget& target) {
    if (!target.maxVelocity && !target.maxLossPerMetre) {
        throw EInvalidOp();
    }
    CheckLimit(target.maxVelocity);
    CheckLimit(target.maxLossPerMetre);
}

// A size whose velocity alone exceeds the limit is passed over before its loss is solved for.
bool TooFast(Extended velocity, const TSizingTarget& target) {
    return target.maxVelocity && velocity > *target.maxVelocity;
}

bool Meets(const TDuctFlow& flow, const TSizingTarget& target) {
    return (!target.maxVelocity || flow.velocity <= *target.maxVelocity) &&
           (!target.maxLossPerMetre || flow.lossPerMetre <= *target.maxLossPerMetre);
}

TSizingResult ResultOf(Extended size, const TDuctFlow& flow, Extended aspectRatio) {
    return {size, flow.velocity, flow.lossPerMetre, flow.velocityPressure, aspectRatio};
}

// The larger side over the smaller.
Extended AspectRatio(Extended a, Extended b) {
    return a >= b ? Divide(a, b) : Divide(b, a);
}

}  // namespace

std::span<const TRoundSize> RoundSizes() {
    return RoundSeries;
}

std::span<const int> RectSides() {
    return RectSeries;
}

TSizingResult SizeRoundDuct(Extended flow, const TSizingTarget& target, Extended roughness,
                            const TAirState& air) {
    CheckTarget(target);
    for (const TRoundSize& size : RoundSeries) {
        if (TooFast(VelocityFromFlow(flow, RoundArea(size.diameter)), target)) {
            continue;
        }
        const TDuctFlow duct = RoundDuctFlow(flow, size.diameter, roughness, air);
        if (Meets(duct, target)) {
            return ResultOf(size.diameter, duct, 1);
        }
    }
    throw ENoStandardSize();
}

TSizingResult SizeRectDuct(Extended flow, Extended a, const TSizingTarget& target,
                           Extended roughness, const TAirState& air) {
    CheckTarget(target);
    for (const int side : RectSeries) {
        if (TooFast(VelocityFromFlow(flow, RectArea(a, side)), target)) {
            continue;
        }
        const TDuctFlow duct = RectDuctFlow(flow, a, side, roughness, air);
        if (Meets(duct, target)) {
            return ResultOf(side, duct, AspectRatio(a, side));
        }
    }
    throw ENoStandardSize();
}

}  // namespace vetrolan
