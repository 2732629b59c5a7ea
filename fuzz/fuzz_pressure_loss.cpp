// SPDX-License-Identifier: GPL-3.0-or-later
// log10, the air state, the pressure loss and the sizing driven by arbitrary numbers, typed or
// as raw encodings. Every call ends normally with finite results, or with one of the core's
// failure classes; a turbulent λ solves the Colebrook–White equation; a size found meets its target
// and the next smaller standard size does not.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "core/arithmetic.h"
#include "core/exceptions.h"
#include "core/logarithm.h"
#include "core/number/number_text.h"
#include "core/pressure_loss.h"
#include "core/standard_sizes.h"
#include "fuzz/fuzz_check.h"

using namespace vetrolan;
using vetrolan::fuzz::Require;
using vetrolan::fuzz::TByteReader;

namespace {

// A number: mostly a typed text (0 when it is no number), else ten raw bytes of an encoding.
Extended ReadNumber(TByteReader& input) {
    if (input.Next() % 4 != 0) {
        try {
            return ParseNumber(input.Text());
        } catch (const EConvertError&) {
            return 0;
        }
    }
    TExtendedBits bits{};
    for (int byte = 0; byte < 8; ++byte) {
        bits.significand |= static_cast<std::uint64_t>(input.Next()) << (8 * byte);
    }
    bits.signExponent = static_cast<std::uint16_t>(input.Next() | (input.Next() << 8));
    return FromBits(bits);
}

void RequireFinite(Extended value, const char* what) {
    Require(IsFinite(value), std::string(what) + " is finite");
}

// Runs a computation; a failure must be one of the core's own classes.
bool Completes(const std::function<void()>& computation) {
    try {
        computation();
        return true;
    } catch (const EMathError& failure) {
        Require(dynamic_cast<const EZeroDivide*>(&failure) != nullptr ||
                    dynamic_cast<const EInvalidOp*>(&failure) != nullptr ||
                    dynamic_cast<const EOverflow*>(&failure) != nullptr,
                "an arithmetic fault is one of the three classes");
    } catch (const ENoStandardSize&) {
    }
    return false;
}

void CheckLog10(Extended x) {
    Completes([x] {
        const Extended result = Log10(x);
        RequireFinite(result, "log10");
        Require(IsFinite(x) && x > 0, "log10 of a positive finite number only");
        Require((result > 0) == (x > 1) && (result < 0) == (x < 1), "log10 has the sign of x − 1");
    });
}

// 1/√λ + 2 log10(k / (3.71 Dh) + 2.51 / (Re √λ)), relative to 1/√λ.
Extended ColebrookResidual(Extended lambda, Extended re, Extended k, Extended dh) {
    const Extended x = Divide(1, SquareRoot(lambda));
    const Extended a = Divide(Multiply(k, 100), Multiply(371, dh));
    const Extended b = Divide(Multiply(251, x), Multiply(re, 100));
    return Abs(Divide(Add(x, Multiply(2, Log10(Add(a, b)))), x));
}

void CheckFrictionFactor(Extended re, Extended k, Extended dh) {
    Completes([=] {
        const Extended lambda = FrictionFactor(re, k, dh);
        Require(lambda > 0 && IsFinite(lambda), "λ is positive and finite");
        if (re >= LaminarReynoldsLimit) {
            Require(lambda <= 1, "a turbulent λ is at most 1");
            const Extended tolerance = Divide(1, 1000000000000000LL);
            Completes([&] {
                Require(ColebrookResidual(lambda, re, k, dh) < tolerance, "λ solves Colebrook");
            });
        }
    });
}

void CheckFlow(const TDuctFlow& flow) {
    for (const Extended value : {flow.velocity, flow.hydraulicDiameter, flow.reynoldsNumber,
                                 flow.frictionFactor, flow.velocityPressure, flow.lossPerMetre}) {
        RequireFinite(value, "a quantity of the flow");
        Require(value >= 0, "a quantity of the flow is not negative");
    }
}

bool Meets(const TDuctFlow& flow, const TSizingTarget& target) {
    return (!target.maxVelocity || flow.velocity <= *target.maxVelocity) &&
           (!target.maxLossPerMetre || flow.lossPerMetre <= *target.maxLossPerMetre);
}

void CheckSizing(Extended flow, Extended a, const TSizingTarget& target, Extended k,
                 const TAirState& air) {
    Completes([&] {
        const TSizingResult result = SizeRoundDuct(flow, target, k, air);
        const TDuctFlow duct = RoundDuctFlow(flow, result.size, k, air);
        Require(Meets(duct, target), "the round size meets the target");
        const auto sizes = RoundSizes();
        for (std::size_t at = 1; at < sizes.size(); ++at) {
            if (sizes[at].diameter == result.size) {
                Completes([&] {
                    Require(!Meets(RoundDuctFlow(flow, sizes[at - 1].diameter, k, air), target),
                            "the next smaller round size does not meet the target");
                });
            }
        }
    });
    Completes([&] {
        const TSizingResult result = SizeRectDuct(flow, a, target, k, air);
        Require(Meets(RectDuctFlow(flow, a, result.size, k, air), target),
                "the second side meets the target");
        RequireFinite(result.aspectRatio, "the aspect ratio");
        Require(result.aspectRatio >= 1, "the aspect ratio is at least 1");
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TByteReader input(data, size);
    const Extended temperature = ReadNumber(input);
    TAirState air = AirStateAt(DefaultAirTemperature);
    Completes([&] {
        air = AirStateAt(temperature);
        RequireFinite(air.density, "ρ");
        RequireFinite(air.kinematicViscosity, "ν");
        Require(air.density > 0 && air.dynamicViscosity > 0, "ρ and μ are positive");
    });
    while (!input.AtEnd()) {
        const unsigned choice = input.Next() % 5;
        const Extended x = ReadNumber(input);
        const Extended y = ReadNumber(input);
        const Extended z = ReadNumber(input);
        switch (choice) {
            case 0:
                CheckLog10(x);
                break;
            case 1:
                CheckFrictionFactor(x, y, z);
                break;
            case 2:
                Completes([&] { CheckFlow(RoundDuctFlow(x, y, z, air)); });
                Completes([&] { RequireFinite(EquivalentDiameter(x, y), "De"); });
                break;
            case 3:
                Completes([&] { CheckFlow(RectDuctFlow(x, y, z, Divide(15, 100), air)); });
                Completes([&] { RequireFinite(SectionLoss(x, y, z, x), "Δp"); });
                break;
            default: {
                const unsigned limits = input.Next() % 4;
                const Extended limit = ReadNumber(input);
                TSizingTarget target;
                if ((limits & 1) != 0) {
                    target.maxVelocity = y;
                }
                if ((limits & 2) != 0) {
                    target.maxLossPerMetre = limit;
                }
                CheckSizing(x, z, target, Divide(15, 100), air);
            }
        }
    }
    return 0;
}
