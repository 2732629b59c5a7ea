// SPDX-License-Identifier: GPL-3.0-or-later
// Times a parse+format round trip and a command in a loop, for the same program built
// natively and for WebAssembly (run by node): the browser edition's cost beside the desktop's.
//   loop_probe [iterations]      prints "round_trip <ns>" and "command <ns>" per operation
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "core/number/number_text.h"
#include "tests/support/scripted_host.h"

namespace {

using TClock = std::chrono::steady_clock;

// The time of one call of the operation, in nanoseconds, over the given number of calls.
template <typename TOperation>
double NanosecondsPerCall(int iterations, TOperation operation) {
    const TClock::time_point start = TClock::now();
    for (int i = 0; i < iterations; ++i) {
        operation(i);
    }
    const std::chrono::duration<double, std::nano> taken = TClock::now() - start;
    return taken.count() / iterations;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vetrolan;
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 200000;
    const std::string texts[] = {"1234,5678", "0,000123456789", "3,5", "987654321012345",
                                 "2,71828182845905E-7"};
    SetDecimalSeparator(",");
    std::size_t sink = 0;
    const double roundTrip = NanosecondsPerCall(
        iterations, [&](int i) { sink += FormatNumber(ParseNumber(texts[i % 5])).size(); });
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    panel.SelectQuantitySet(TQuantitySet::qsVvS);
    panel.SetFieldText(TPanelField::Edit4, "3,5");
    const double command = NanosecondsPerCall(iterations, [&](int i) {
        panel.SetFieldText(TPanelField::Edit3, texts[i % 5]);
        ComputeArea(panel);
        sink += panel.FieldText(TPanelField::Edit5).size();
    });
    std::printf("round_trip %.1f\ncommand %.1f\n", roundTrip, command);
    return sink == 0 ? 1 : 0;
}
