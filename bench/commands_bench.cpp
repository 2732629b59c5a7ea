// SPDX-License-Identifier: GPL-3.0-or-later
// The five commands on a panel with a scripted host, each beside the same computation done
// plainly: strtold for the inputs, bare long double arithmetic without fault checks, and
// snprintf "%.17Le" for the result.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "tests/support/scripted_host.h"

namespace vetrolan::bench {

namespace {

using enum TPanelField;

struct TInput {
    TPanelField field;
    const char* text;
};

// Runs the command again and again on a panel with the given quantity set and inputs.
void RunCommand(benchmark::State& state, TQuantitySet set, std::initializer_list<TInput> inputs,
                void (*command)(TDuctPanel&), TPanelField result) {
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    panel.SelectQuantitySet(set);
    for (const TInput& input : inputs) {
        panel.SetFieldText(input.field, input.text);
    }
    for (auto _ : state) {
        command(panel);
        benchmark::DoNotOptimize(panel.FieldText(result).data());
    }
}

long double Read(const char* text) {
    return std::strtold(text, nullptr);
}

std::string Write(long double value) {
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%.17Le", value);
    return std::string(text, static_cast<std::size_t>(length));
}

long double PlainRoundArea(long double dn) {
    const long double half = dn / 2;
    return half * half * 314159 / 100000 / 1000000;
}

void RunPlain(benchmark::State& state, const std::function<std::string()>& compute) {
    std::string field;
    for (auto _ : state) {
        field = compute();
        benchmark::DoNotOptimize(field.data());
    }
}

// Every command with the round duct of DN 200 and the everyday values of the examples.
void Power(benchmark::State& state) {
    RunCommand(state, TQuantitySet::qsQdTvS, {{Edit5, "200"}, {Edit2, "10"}, {Edit4, "5"}},
               ComputePower, Edit1);
}
void PlainPower(benchmark::State& state) {
    RunPlain(state, [] {
        const long double s = PlainRoundArea(Read("200"));
        return Write(Read("10") * 12726 * Read("5") * s / 10000);
    });
}

void TempDiff(benchmark::State& state) {
    RunCommand(state, TQuantitySet::qsQdTvS, {{Edit5, "200"}, {Edit1, "1.998993717"}, {Edit4, "5"}},
               ComputeTempDiff, Edit2);
}
void PlainTempDiff(benchmark::State& state) {
    RunPlain(state, [] {
        const long double s = PlainRoundArea(Read("200"));
        return Write(Read("1.998993717") * 10000 / (Read("5") * 12726 * s));
    });
}

void Flow(benchmark::State& state) {
    RunCommand(state, TQuantitySet::qsVvS, {{Edit5, "200"}, {Edit4, "5"}}, ComputeFlow, Edit3);
}
void PlainFlow(benchmark::State& state) {
    RunPlain(state, [] {
        const long double s = PlainRoundArea(Read("200"));
        return Write(Read("5") * 3600 * s);
    });
}

void Velocity(benchmark::State& state) {
    RunCommand(state, TQuantitySet::qsVvS, {{Edit5, "200"}, {Edit3, "565.4862"}}, ComputeVelocity,
               Edit4);
}
void PlainVelocity(benchmark::State& state) {
    RunPlain(state, [] {
        const long double s = PlainRoundArea(Read("200"));
        return Write(Read("565.4862") / (s * 3600));
    });
}

// The area and then the diameter: two results written.
void Area(benchmark::State& state) {
    RunCommand(state, TQuantitySet::qsVvS, {{Edit3, "360"}, {Edit4, "5"}}, ComputeArea, Edit5);
}
void PlainArea(benchmark::State& state) {
    std::string area;
    RunPlain(state, [&area] {
        const long double s = Read("360") / (Read("5") * 3600);
        area = Write(s);
        return Write(std::sqrt(s * 100000 / 314159) * 2000);
    });
}

}  // namespace

BENCHMARK(Power)->Name("ComputePower/panel");
BENCHMARK(PlainPower)->Name("ComputePower/plain");
BENCHMARK(TempDiff)->Name("ComputeTempDiff/panel");
BENCHMARK(PlainTempDiff)->Name("ComputeTempDiff/plain");
BENCHMARK(Flow)->Name("ComputeFlow/panel");
BENCHMARK(PlainFlow)->Name("ComputeFlow/plain");
BENCHMARK(Velocity)->Name("ComputeVelocity/panel");
BENCHMARK(PlainVelocity)->Name("ComputeVelocity/plain");
BENCHMARK(Area)->Name("ComputeArea/panel");
BENCHMARK(PlainArea)->Name("ComputeArea/plain");

}  // namespace vetrolan::bench
