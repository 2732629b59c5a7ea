// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber beside strtold, FormatNumber beside snprintf "%.17Le", on the same data.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "bench/bench_inputs.h"
#include "core/number/number_text.h"

namespace vetrolan::bench {

namespace {

constexpr std::size_t InputCount = 1024;

std::vector<Extended> MakeValues(int lowExponent, int highExponent, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> exponent(lowExponent, highExponent);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<Extended> values;
    for (std::size_t at = 0; at < InputCount; ++at) {
        const Extended value = FromLongDouble(mantissa(random) * std::pow(10.0L, exponent(random)));
        values.push_back(ParseNumber(FormatNumber(value)));
    }
    return values;
}

template <typename TParse>
void RunParse(benchmark::State& state, const std::vector<Extended>& values, TParse parse) {
    const std::vector<std::string> texts = TextsOf(values);
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse(texts[at]));
        at = (at + 1) % texts.size();
    }
}

template <typename TValue, typename TFormat>
void RunFormat(benchmark::State& state, const std::vector<TValue>& values, TFormat format) {
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format(values[at]));
        at = (at + 1) % values.size();
    }
}

// The same numbers as the C library's long double, read back from their texts.
std::vector<long double> LibraryValues(const std::vector<Extended>& values) {
    std::vector<long double> converted;
    for (const std::string& text : TextsOf(values)) {
        converted.push_back(std::strtold(text.c_str(), nullptr));
    }
    return converted;
}

Extended CalculatorParse(const std::string& text) {
    return ParseNumber(text);
}

long double LibraryParse(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

std::string CalculatorFormat(Extended value) {
    return FormatNumber(value);
}

std::string LibraryFormat(long double value) {
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%.17Le", value);
    return std::string(text, static_cast<std::size_t>(length));
}

void ParseEveryday(benchmark::State& state) {
    RunParse(state, EverydayValues(), CalculatorParse);
}
void StrtoldEveryday(benchmark::State& state) {
    RunParse(state, EverydayValues(), LibraryParse);
}
void ParseWholeRange(benchmark::State& state) {
    RunParse(state, WholeRangeValues(), CalculatorParse);
}
void StrtoldWholeRange(benchmark::State& state) {
    RunParse(state, WholeRangeValues(), LibraryParse);
}
void FormatEveryday(benchmark::State& state) {
    RunFormat(state, EverydayValues(), CalculatorFormat);
}
void SnprintfEveryday(benchmark::State& state) {
    RunFormat(state, LibraryValues(EverydayValues()), LibraryFormat);
}
void FormatWholeRange(benchmark::State& state) {
    RunFormat(state, WholeRangeValues(), CalculatorFormat);
}
void SnprintfWholeRange(benchmark::State& state) {
    RunFormat(state, LibraryValues(WholeRangeValues()), LibraryFormat);
}

}  // namespace

const std::vector<Extended>& EverydayValues() {
    static const std::vector<Extended> values = MakeValues(-3, 4, 1);
    return values;
}

const std::vector<Extended>& WholeRangeValues() {
    static const std::vector<Extended> values = MakeValues(-4930, 4930, 2);
    return values;
}

std::vector<std::string> TextsOf(const std::vector<Extended>& values) {
    std::vector<std::string> texts;
    for (const Extended value : values) {
        texts.push_back(FormatNumber(value));
    }
    return texts;
}

BENCHMARK(ParseEveryday)->Name("ParseNumber/everyday");
BENCHMARK(StrtoldEveryday)->Name("strtold/everyday");
BENCHMARK(ParseWholeRange)->Name("ParseNumber/whole_range");
BENCHMARK(StrtoldWholeRange)->Name("strtold/whole_range");
BENCHMARK(FormatEveryday)->Name("FormatNumber/everyday");
BENCHMARK(SnprintfEveryday)->Name("snprintf_17Le/everyday");
BENCHMARK(FormatWholeRange)->Name("FormatNumber/whole_range");
BENCHMARK(SnprintfWholeRange)->Name("snprintf_17Le/whole_range");

}  // namespace vetrolan::bench
