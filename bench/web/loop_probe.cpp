// SPDX-License-Identifier: GPL-3.0-or-later
// Times a parse+format round trip and a command in a loop, for the same program built
// natively and for WebAssembly (run by node): the browser edition's cost beside the desktop's.
//   loop_probe [iterations]      prints "round_trip <ns>" and "command <ns>" per operation,
//                                the least of seven repetitions
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "core/number/number_text.h"

namespace {

using TClock = std::chrono::steady_clock;

constexpr int Repetitions = 7;

// A host that takes the panel's notifications and keeps nothing, as a window that shows them
// keeps nothing beyond its controls' texts; the command measured asks for no value.
class TQuietHost : public vetrolan::TPanelHost {
  public:
    std::string PromptValue(const std::string& /*caption*/,
                            const std::string& /*prompt*/) override {
        return {};
    }
    void ShowErrorMessage(const std::string& /*text*/) override {}
};

// The time of one call of the operation, in nanoseconds: the least over repetitions of the
// given number of calls, which a busy machine lengthens least.
template <typename TOperation>
double NanosecondsPerCall(int iterations, TOperation operation) {
    double least = 0;
    for (int repetition = 0; repetition < Repetitions; ++repetition) {
        const TClock::time_point start = TClock::now();
        for (int i = 0; i < iterations; ++i) {
            operation(i);
        }
        const std::chrono::duration<double, std::nano> taken = TClock::now() - start;
        const double perCall = taken.count() / iterations;
        least = repetition == 0 || perCall < least ? perCall : least;
    }
    return least;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vetrolan;
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string texts[] = {"1234,5678", "0,000123456789", "3,5", "987654321012345",
                                 "2,71828182845905E-7"};
    SetDecimalSeparator(",");
    std::size_t sink = 0;
    const double roundTrip = NanosecondsPerCall(
        iterations, [&](int i) { sink += FormatNumber(ParseNumber(texts[i % 5])).size(); });
    TQuietHost host;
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
