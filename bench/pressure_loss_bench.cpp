// SPDX-License-Identifier: GPL-3.0-or-later
// The friction factor and the sizing of round ducts in the extended type with the core's own
// log10, each beside the same computation in double with the C library's log10: the same
// Newton iteration with the same stopping rule, the same series and the same passing over of
// sizes that are too fast, without fault checks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/pressure_loss.h"
#include "core/relations.h"
#include "core/standard_sizes.h"

namespace vetrolan::bench {

namespace {

// The duct of the examples: 1000 m³/h through DN 200 of galvanised steel at 20 °C.
constexpr double Flow = 1000;
constexpr double Diameter = 200;
constexpr double Roughness = 0.15;
constexpr double MaxVelocity = 5;
constexpr double MaxLoss = 1;

struct TPlainAir {
    double density;
    double kinematicViscosity;
};

TPlainAir PlainAir() {
    const double kelvin = (20 * 100 + 27315) / 100.0;
    const double density = 101325.0 * 289644 / (831432.0 * 100 * kelvin);
    const double viscosity = 1458 * (kelvin * std::sqrt(kelvin)) / (kelvin + 110.4) / 1e9;
    return {density, viscosity / density};
}

double PlainFrictionFactor(double re, double k, double dh) {
    if (re < 2300) {
        return 64 / re;
    }
    const double a = k * 100 / (371 * dh);
    const double b = 251 / (re * 100);
    const double slopeFactor = 8685889638 / 1e10;
    double x = 1;
    double previous = 0;
    for (int step = 0; step < 200; ++step) {
        const double argument = a + b * x;
        const double value = x + 2 * std::log10(argument);
        const double correction = value / (1 + slopeFactor * b / argument);
        if (correction == 0 || (step > 0 && std::fabs(correction) >= std::fabs(previous))) {
            break;
        }
        x -= correction;
        if (std::fabs(correction) < std::ldexp(x, -33)) {
            break;
        }
        previous = correction;
    }
    return 1 / (x * x);
}

struct TPlainResult {
    double size;
    double velocity;
    double loss;
};

TPlainResult PlainSizeRound(double flow, double k, const TPlainAir& air) {
    for (const TRoundSize& size : RoundSizes()) {
        const double dn = size.diameter;
        const double area = dn / 2 * (dn / 2) * 314159 / 100000 / 1000000;
        const double v = flow / (area * 3600);
        if (v > MaxVelocity) {
            continue;  // passed over before its loss is solved for, as the core does
        }
        const double re = v * dn / 1000 / air.kinematicViscosity;
        const double pd = air.density * v * v / 2;
        const double loss = PlainFrictionFactor(re, k, dn) * 1000 / dn * pd;
        if (loss <= MaxLoss) {
            return {dn, v, loss};
        }
    }
    return {0, 0, 0};
}

void Colebrook(benchmark::State& state) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    const Extended v = VelocityFromFlow(Flow, RoundArea(Diameter));
    Extended re = ReynoldsNumber(v, Diameter, air.kinematicViscosity);
    Extended k = Extended(15) / 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(re);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(FrictionFactor(re, k, Diameter));
    }
}

void PlainColebrook(benchmark::State& state) {
    const TPlainAir air = PlainAir();
    const double area = Diameter / 2 * (Diameter / 2) * 314159 / 100000 / 1000000;
    double re = Flow / (area * 3600) * Diameter / 1000 / air.kinematicViscosity;
    double k = Roughness;
    for (auto _ : state) {
        benchmark::DoNotOptimize(re);
        benchmark::DoNotOptimize(k);
        benchmark::DoNotOptimize(PlainFrictionFactor(re, k, Diameter));
    }
}

TSizingTarget Target() {
    return {Extended(MaxVelocity), Extended(MaxLoss)};
}

void Sizing(benchmark::State& state) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    Extended flow = Flow;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow);
        benchmark::DoNotOptimize(SizeRoundDuct(flow, Target(), Extended(15) / 100, air));
    }
}

void PlainSizing(benchmark::State& state) {
    const TPlainAir air = PlainAir();
    double flow = Flow;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flow);
        benchmark::DoNotOptimize(PlainSizeRound(flow, Roughness, air));
    }
}

// A schedule of 10 000 sections with flows from 50 to about 20 000 m³/h (a fixed sequence).
std::vector<int> ScheduleFlows() {
    std::vector<int> flows;
    std::uint64_t state = 20261224;
    for (int section = 0; section < 10000; ++section) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        flows.push_back(50 + static_cast<int>((state >> 33) % 20000));
    }
    return flows;
}

void Schedule(benchmark::State& state) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    const std::vector<int> flows = ScheduleFlows();
    const Extended k = Extended(15) / 100;
    for (auto _ : state) {
        for (const int flow : flows) {
            benchmark::DoNotOptimize(SizeRoundDuct(flow, Target(), k, air));
        }
    }
}

void PlainSchedule(benchmark::State& state) {
    const TPlainAir air = PlainAir();
    const std::vector<int> flows = ScheduleFlows();
    for (auto _ : state) {
        for (const int flow : flows) {
            benchmark::DoNotOptimize(PlainSizeRound(flow, Roughness, air));
        }
    }
}

}  // namespace

BENCHMARK(Colebrook)->Name("FrictionFactor/core");
BENCHMARK(PlainColebrook)->Name("FrictionFactor/double");
BENCHMARK(Sizing)->Name("SizeRoundDuct/core");
BENCHMARK(PlainSizing)->Name("SizeRoundDuct/double");
BENCHMARK(Schedule)->Name("Schedule10000/core")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSchedule)->Name("Schedule10000/double")->Unit(benchmark::kMillisecond);

}  // namespace vetrolan::bench
