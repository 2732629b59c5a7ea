// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule of 10 000 sections (seeded, as the tests make them): computing every section
// and the running totals, a change of the air temperature (which computes everything again),
// one edit near the top (one section and the totals below it), and the CSV file written and
// read. The file's baselines handle the same numbers plainly: snprintf "%.17Le" joined with
// separators, and strtold over the written file's fields.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/schedule/schedule.h"
#include "core/schedule/schedule_csv.h"
#include "tests/support/random_schedule.h"

namespace vetrolan::bench {

namespace {

constexpr std::size_t Sections = 10000;
constexpr std::uint64_t Seed = 20261224;

const std::vector<TSection>& Network() {
    static const std::vector<TSection> sections = testkit::TRandomSchedule(Seed).Sections(Sections);
    return sections;
}

void Recompute(benchmark::State& state) {
    TSchedule schedule;
    for (auto _ : state) {
        schedule.Reset(Network(), 20);
        benchmark::DoNotOptimize(schedule.Total());
    }
}

void TemperatureChange(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    bool warm = false;
    for (auto _ : state) {
        warm = !warm;
        schedule.SetTemperature(warm ? 30 : 20);
        benchmark::DoNotOptimize(schedule.Total());
    }
}

void EditNearTheTop(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    TSection section = schedule.Section(1);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        section.length = longer ? 12 : 10;
        schedule.ReplaceSection(1, section);
        benchmark::DoNotOptimize(schedule.Total());
    }
}

void WriteCsv(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    for (auto _ : state) {
        const std::string text = WriteScheduleCsv(schedule, ",");
        benchmark::DoNotOptimize(text.data());
    }
}

void ReadCsv(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    const std::string text = WriteScheduleCsv(schedule, ",");
    for (auto _ : state) {
        const TScheduleContent content = ReadScheduleCsv(text);
        benchmark::DoNotOptimize(content.sections.data());
    }
}

// The same count of numbers as the file holds (the inputs and results of every section),
// each written with snprintf "%.17Le" and a separator.
void PlainWrite(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    const std::string file = WriteScheduleCsv(schedule, ",");
    std::vector<long double> numbers;
    for (const char* at = file.c_str(); *at != '\0';) {
        char* end = nullptr;
        const long double value = std::strtold(at, &end);
        if (end != at) {
            numbers.push_back(value);
            at = end;
        } else {
            ++at;
        }
    }
    for (auto _ : state) {
        std::string text;
        char buffer[48];
        for (const long double value : numbers) {
            text.append(buffer, static_cast<std::size_t>(
                                    std::snprintf(buffer, sizeof buffer, "%.17Le;", value)));
        }
        benchmark::DoNotOptimize(text.data());
    }
}

// strtold over the fields of the written file, as far as they are numbers.
void PlainRead(benchmark::State& state) {
    TSchedule schedule;
    schedule.Reset(Network(), 20);
    const std::string text = WriteScheduleCsv(schedule, ".");
    for (auto _ : state) {
        long double sum = 0;
        for (const char* at = text.c_str(); *at != '\0';) {
            char* end = nullptr;
            sum += std::strtold(at, &end);
            at = end != at ? end : at + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(Recompute)->Name("ScheduleRecompute/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(TemperatureChange)->Name("ScheduleTemperature/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(EditNearTheTop)->Name("ScheduleEdit/10000")->Unit(benchmark::kMillisecond);
BENCHMARK(WriteCsv)->Name("ScheduleCsvWrite/core")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWrite)->Name("ScheduleCsvWrite/plain")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCsv)->Name("ScheduleCsvRead/core")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainRead)->Name("ScheduleCsvRead/plain")->Unit(benchmark::kMillisecond);

}  // namespace vetrolan::bench
