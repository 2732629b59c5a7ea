// SPDX-License-Identifier: GPL-3.0-or-later
// The panel driven by arbitrary sequences of field texts, selector changes, size selections,
// prompt answers, separator changes and commands. After every step: the open controls are
// those that the quantity set and the geometry allow; a command ends normally or with one of
// the calculator's failure classes, changes no state, writes only its own fields and writes
// results that read back.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "core/exceptions.h"
#include "core/number/number_text.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"

using namespace vetrolan;
using vetrolan::fuzz::Require;
using vetrolan::fuzz::TByteReader;

namespace {

using enum TPanelField;
using enum TFieldState;

struct TSnapshot {
    testkit::TFieldTexts fields;
    testkit::TControlStates states;
};

TSnapshot Snapshot(const TDuctPanel& panel) {
    return {testkit::FieldTexts(panel), testkit::ControlStates(panel)};
}

// The control that supplies the area S: DN for a round duct, the size list for a rectangular
// one, none for an entered area.
bool SuppliesArea(TInputControl control, TDuctGeometry geometry) {
    return (control == TInputControl::Edit5 && geometry == TDuctGeometry::dgRound) ||
           (control == TInputControl::ComboBox1 && geometry == TDuctGeometry::dgRectangular);
}

// Whether a command that the set allows reads the input.
bool SetReads(TQuantitySet set, TCommandInput input) {
    for (const TCommand command : AllCommands) {
        const TComputation* computation = FindComputation(command, set);
        if (computation && computation->inputs.Contains(input)) {
            return true;
        }
    }
    return false;
}

// The states that the quantity set and the geometry give: the open number fields are the
// inputs of the allowed commands, plus the control that supplies the area when one of them
// reads it.
testkit::TControlStates ExpectedStates(TQuantitySet set, TDuctGeometry geometry) {
    testkit::TControlStates states{};
    states.fill(fsLocked);
    for (const TCommandInput input : {TCommandInput::ciPower, TCommandInput::ciTempDiff,
                                      TCommandInput::ciFlow, TCommandInput::ciVelocity}) {
        if (SetReads(set, input)) {
            states[static_cast<std::size_t>(*InputField(input))] = fsOpen;
        }
    }
    for (const TInputControl control : {TInputControl::Edit5, TInputControl::ComboBox1}) {
        if (SetReads(set, TCommandInput::ciArea) && SuppliesArea(control, geometry)) {
            states[static_cast<std::size_t>(control)] = fsOpen;
        }
    }
    return states;
}

void CheckStates(const TDuctPanel& panel) {
    Require(panel.QuantitySet() && panel.Geometry(), "both selectors have a value");
    Require(Snapshot(panel).states == ExpectedStates(*panel.QuantitySet(), *panel.Geometry()),
            "the open controls are those of the quantity set and the geometry");
}

// The fields that a command may write: its result, the area shown when it reads the area, and
// for ComputeArea the dimension fields.
bool MayWrite(TCommand command, TQuantitySet set, TPanelField field) {
    const TCommandDescription& description = DescribeCommand(command);
    const TComputation* computation = FindComputation(command, set);
    if (field == description.result) {
        return true;
    }
    if (field == Label30 && computation && computation->inputs.Contains(TCommandInput::ciArea)) {
        return true;
    }
    return description.writesDimension && (field == DimensionField(TDuctGeometry::dgRound) ||
                                           field == DimensionField(TDuctGeometry::dgRectangular));
}

bool QuotesOneOf(const std::string& message, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (message == "'" + text + "' is not a valid floating point value") {
            return true;
        }
    }
    return false;
}

// A result as FormatNumber writes it: it reads back and formats to itself, but for the texts
// just above the normal range's lower edge, which read back as a denormal written "0".
void CheckWrittenNumber(const std::string& text) {
    const Extended value = ParseNumber(text);
    const std::string again = FormatNumber(value);
    Require(again == text || (std::fabs(value) < LDBL_MIN && again == "0"),
            "a written result reads back: " + text);
}

// Runs the command; returns whether it ended normally. Any failure of another class leaves
// and stops the fuzzer.
bool RunCatching(TCommand command, TDuctPanel& panel, const TSnapshot& before,
                 const std::vector<std::string>& given) {
    try {
        RunCommand(panel, command);
        return true;
    } catch (const EConvertError& failure) {
        std::vector<std::string> read(before.fields.begin(), before.fields.end());
        read.insert(read.end(), given.begin(), given.end());
        Require(QuotesOneOf(failure.Message(), read),
                "the conversion failure quotes a field or an answer: " + failure.Message());
    } catch (const EMathError& failure) {
        Require(dynamic_cast<const EZeroDivide*>(&failure) != nullptr ||
                    dynamic_cast<const EInvalidOp*>(&failure) != nullptr ||
                    dynamic_cast<const EOverflow*>(&failure) != nullptr,
                "an arithmetic fault is one of the three classes");
    }
    return false;
}

void CheckCommand(TCommand command, TDuctPanel& panel, testkit::TScriptedHost& host) {
    const TSnapshot before = Snapshot(panel);
    host.givenAnswers.clear();
    host.errorMessages.clear();
    const bool normalEnd = RunCatching(command, panel, before, host.givenAnswers);
    const TSnapshot after = Snapshot(panel);
    Require(after.states == before.states, "a command changes no state");
    const bool allowed = AllowsCommand(*panel.QuantitySet(), command);
    const std::vector<std::string> expectedMessage = {allowed ? NoSizeSelectedMessage
                                                              : CannotComputeMessage};
    Require(allowed || (after.fields == before.fields && host.givenAnswers.empty() &&
                        host.errorMessages == expectedMessage),
            "a refused command only shows the cannot-compute message");
    Require(host.errorMessages.empty() || host.errorMessages == expectedMessage,
            "an allowed command shows no message but the one for a missing size");
    for (int field = 0; field < PanelFieldCount; ++field) {
        const auto id = static_cast<TPanelField>(field);
        const auto slot = static_cast<std::size_t>(field);
        Require(MayWrite(command, *panel.QuantitySet(), id) ||
                    after.fields[slot] == before.fields[slot],
                "a command writes only its own fields");
    }
    if (allowed && normalEnd && host.errorMessages.empty()) {
        CheckWrittenNumber(panel.FieldText(DescribeCommand(command).result));
    }
}

void Step(TByteReader& input, TDuctPanel& panel, testkit::TScriptedHost& host) {
    switch (input.Next() % 8) {
        case 0:
            panel.SetFieldText(static_cast<TPanelField>(input.Next() % 5), input.Text());
            break;
        case 1:
            panel.SelectQuantitySet(static_cast<TQuantitySet>(input.Next() % 3));
            break;
        case 2:
            panel.SelectGeometry(static_cast<TDuctGeometry>(input.Next() % 3));
            break;
        case 3:
            panel.SelectSize(static_cast<int>(input.Next() % 19) - 2);
            break;
        case 4:
            panel.SetSizeText(input.Text());
            break;
        case 5:
            host.QueueAnswers({input.Text()});
            break;
        case 6:
            CheckCommand(AllCommands[input.Next() % AllCommands.size()], panel, host);
            break;
        case 7:
            SetDecimalSeparator(input.Next() % 2 == 0
                                    ? fuzz::SeparatorFor(static_cast<unsigned char>(input.Next()))
                                    : input.Text());
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetDecimalSeparator(".");
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    TByteReader input(data, size);
    CheckStates(panel);
    while (!input.AtEnd()) {
        Step(input, panel, host);
        CheckStates(panel);
    }
    return 0;
}
