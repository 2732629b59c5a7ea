// SPDX-License-Identifier: GPL-3.0-or-later
// The five compute commands: results, read order, refusals, prompts, faults and the texts that
// later commands read back.
#include "core/commands.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/duct_panel.h"
#include "core/number/number_text.h"
#include "tests/support/case_names.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"

namespace vetrolan {
namespace {

using testkit::FailureOf;
using testkit::TChange;
using testkit::TChangeKind;
using testkit::TextChange;
using testkit::TPromptCall;
using testkit::TScriptedHost;
using enum TPanelField;
using enum TQuantitySet;
using enum TDuctGeometry;

using TCommand = void (*)(TDuctPanel&);
using TFieldTexts = std::vector<std::pair<TPanelField, std::string>>;
using testkit::AllFields;
using TTexts = testkit::TFieldTexts;

constexpr int NoSize = -1;
// The text of every field that a case does not fill: a command that reads it fails on it.
const std::string OldText = "old";

const TPromptCall SecondDimensionAsked{SecondDimensionCaption, SecondDimensionPrompt};
const TPromptCall AreaAsked{AreaCaption, AreaPrompt};
const std::string None = "none";
const std::string ZeroDivide = "EZeroDivide: Floating point division by zero";
const std::string InvalidOp = "EInvalidOp: Invalid floating point operation";
const std::string Overflow = "EOverflow: Floating point overflow";

std::string ConvertError(const std::string& text) {
    return "EConvertError: '" + text + "' is not a valid floating point value";
}

class CommandTest : public ::testing::Test {
  protected:
    void TearDown() override { SetDecimalSeparator("."); }

    void Select(TQuantitySet set, TDuctGeometry geometry, int sizePosition = 6) {
        panel.SelectQuantitySet(set);
        panel.SelectGeometry(geometry);
        if (sizePosition == NoSize) {
            panel.SetSizeText("20");
        } else {
            panel.SelectSize(sizePosition);
        }
    }
    void Fill(const TFieldTexts& texts) {
        for (const auto& [field, text] : texts) {
            panel.SetFieldText(field, text);
        }
    }
    TTexts Texts() const { return testkit::FieldTexts(panel); }
    std::string Run(TCommand command) {
        return FailureOf([&] { command(panel); });
    }
    std::string Text(TPanelField field) const { return panel.FieldText(field); }

    TScriptedHost host;
    TDuctPanel panel{host};
};

// One run of a command: the panel is set up, every field not among the inputs holds OldText,
// and the writes are the text changes that the command makes, in order.
struct TCommandCase {
    const char* name;
    TCommand command;
    TQuantitySet set;
    TDuctGeometry geometry;
    TFieldTexts inputs;
    std::vector<std::string> answers = {};
    TFieldTexts writes = {};
    std::string failure = None;
    std::vector<TPromptCall> prompts = {};
    std::vector<std::string> messages = {};
    int sizePosition = 6;
};

void PrintTo(const TCommandCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class CommandCaseTest : public CommandTest, public ::testing::WithParamInterface<TCommandCase> {};

TEST_P(CommandCaseTest, WritesExactlyTheExpectedTextsInOrder) {
    const TCommandCase& c = GetParam();
    Select(c.set, c.geometry, c.sizePosition);
    for (const TPanelField field : AllFields) {
        panel.SetFieldText(field, OldText);
    }
    Fill(c.inputs);
    host.QueueAnswers(c.answers);
    TTexts expected = Texts();
    std::vector<TChange> expectedChanges;
    for (const auto& [field, text] : c.writes) {
        expected[static_cast<std::size_t>(field)] = text;
        expectedChanges.push_back(TextChange(field));
    }
    host.RecordChanges();

    EXPECT_EQ(Run(c.command), c.failure);
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(host.changes, expectedChanges);
    EXPECT_EQ(host.prompts, c.prompts);
    EXPECT_EQ(host.errorMessages, c.messages);
    EXPECT_EQ(host.PendingAnswers(), 0u);
}

TCommandCase Refused(const char* name, TCommand command, TQuantitySet set, TDuctGeometry geometry,
                     int sizePosition = 6) {
    return {.name = name,
            .command = command,
            .set = set,
            .geometry = geometry,
            .inputs = {},
            .messages = {CannotComputeMessage},
            .sizePosition = sizePosition};
}

TCommandCase WithoutSize(const char* name, TCommand command, TQuantitySet set, TFieldTexts inputs) {
    return {.name = name,
            .command = command,
            .set = set,
            .geometry = dgRectangular,
            .inputs = std::move(inputs),
            .answers = {},
            .messages = {NoSizeSelectedMessage},
            .sizePosition = NoSize};
}

std::string CaseName(const ::testing::TestParamInfo<TCommandCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Power, CommandCaseTest,
    ::testing::Values(
        TCommandCase{.name = "Round",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgRound,
                     .inputs = {{Edit5, "200"}, {Edit2, "10"}, {Edit4, "5"}},
                     .writes = {{Edit1, "1.998993717"}}},
        TCommandCase{.name = "Rectangular",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit2, "10"}, {Edit4, "5"}},
                     .answers = {"500"},
                     .writes = {{Edit1, "6.363"}},
                     .prompts = {SecondDimensionAsked}},
        TCommandCase{.name = "EnteredAreaShownAnew",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit2, "10"}, {Edit4, "5"}},
                     .answers = {" 0.100 "},
                     .writes = {{Label30, "0.1"}, {Edit1, "6.363"}},
                     .prompts = {AreaAsked}},
        TCommandCase{.name = "FlowFormRound",
                     .command = ComputePower,
                     .set = qsQdTV,
                     .geometry = dgRound,
                     .inputs = {{Edit2, "10"}, {Edit3, "1800"}},
                     .writes = {{Edit1, "6.363"}}},
        TCommandCase{.name = "FlowFormRectangular",
                     .command = ComputePower,
                     .set = qsQdTV,
                     .geometry = dgRectangular,
                     .inputs = {{Edit2, "10"}, {Edit3, "1800"}},
                     .writes = {{Edit1, "6.363"}}},
        TCommandCase{.name = "FlowFormEnteredArea",
                     .command = ComputePower,
                     .set = qsQdTV,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit2, "10"}, {Edit3, "1800"}},
                     .writes = {{Edit1, "6.363"}}},
        TCommandCase{.name = "FlowFormWithoutSize",
                     .command = ComputePower,
                     .set = qsQdTV,
                     .geometry = dgRectangular,
                     .inputs = {{Edit2, "10"}, {Edit3, "1800"}},
                     .writes = {{Edit1, "6.363"}},
                     .sizePosition = NoSize},
        Refused("RefusedRound", ComputePower, qsVvS, dgRound),
        Refused("RefusedRectangular", ComputePower, qsVvS, dgRectangular),
        Refused("RefusedRectangularWithoutSize", ComputePower, qsVvS, dgRectangular, NoSize),
        Refused("RefusedEnteredArea", ComputePower, qsVvS, dgEnteredArea),
        WithoutSize("WithoutSize", ComputePower, qsQdTvS, {{Edit2, "10"}, {Edit4, "5"}}),
        TCommandCase{.name = "CancelledPrompt",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit2, "10"}, {Edit4, "5"}},
                     .failure = ConvertError(""),
                     .prompts = {SecondDimensionAsked}},
        TCommandCase{.name = "EnteredAreaShownBeforeFailingRead",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit2, ""}, {Edit4, "5"}},
                     .answers = {"0.1"},
                     .writes = {{Label30, "0.1"}},
                     .failure = ConvertError(""),
                     .prompts = {AreaAsked}},
        TCommandCase{.name = "HugeDiameterOverflowsBeforeTempDiffIsRead",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgRound,
                     .inputs = {{Edit5, "1E2467"}, {Edit2, ""}, {Edit4, ""}},
                     .failure = Overflow},
        TCommandCase{.name = "DiameterBeyondLargestIsNoNumber",
                     .command = ComputePower,
                     .set = qsQdTvS,
                     .geometry = dgRound,
                     .inputs = {{Edit5, "1E4933"}, {Edit2, "10"}, {Edit4, "5"}},
                     .failure = ConvertError("1E4933")},
        TCommandCase{.name = "FlowFormOverflows",
                     .command = ComputePower,
                     .set = qsQdTV,
                     .geometry = dgRound,
                     .inputs = {{Edit2, "1E4930"}, {Edit3, "1"}},
                     .failure = Overflow}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    TempDiff, CommandCaseTest,
    ::testing::Values(TCommandCase{.name = "Round",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit1, "1.998993717"}, {Edit4, "5"}},
                                   .writes = {{Edit2, "10"}}},
                      TCommandCase{.name = "Rectangular",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRectangular,
                                   .inputs = {{Edit1, "6.363"}, {Edit4, "5"}},
                                   .answers = {"500"},
                                   .writes = {{Edit2, "10"}},
                                   .prompts = {SecondDimensionAsked}},
                      TCommandCase{.name = "EnteredArea",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit1, "6.363"}, {Edit4, "5"}},
                                   .answers = {"0.1"},
                                   .writes = {{Label30, "0.1"}, {Edit2, "10"}},
                                   .prompts = {AreaAsked}},
                      TCommandCase{.name = "FlowFormRound",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTV,
                                   .geometry = dgRound,
                                   .inputs = {{Edit1, "6.363"}, {Edit3, "1800"}},
                                   .writes = {{Edit2, "10"}}},
                      TCommandCase{.name = "FlowFormEnteredArea",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTV,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit1, "6.363"}, {Edit3, "1800"}},
                                   .writes = {{Edit2, "10"}}},
                      Refused("RefusedRound", ComputeTempDiff, qsVvS, dgRound),
                      Refused("RefusedRectangular", ComputeTempDiff, qsVvS, dgRectangular),
                      Refused("RefusedEnteredArea", ComputeTempDiff, qsVvS, dgEnteredArea),
                      WithoutSize("WithoutSize", ComputeTempDiff, qsQdTvS,
                                  {{Edit1, "6.363"}, {Edit4, "5"}}),
                      TCommandCase{.name = "ZeroVelocity",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit1, "6.363"}, {Edit4, "0"}},
                                   .failure = ZeroDivide},
                      TCommandCase{.name = "ZeroPowerAndVelocity",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit1, "0"}, {Edit4, "0"}},
                                   .failure = InvalidOp},
                      TCommandCase{.name = "ZeroSecondDimension",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRectangular,
                                   .inputs = {{Edit1, "6.363"}, {Edit4, "5"}},
                                   .answers = {"0"},
                                   .failure = ZeroDivide,
                                   .prompts = {SecondDimensionAsked}},
                      TCommandCase{.name = "ZeroEnteredArea",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit1, "6.363"}, {Edit4, "5"}},
                                   .answers = {"0"},
                                   .writes = {{Label30, "0"}},
                                   .failure = ZeroDivide,
                                   .prompts = {AreaAsked}},
                      TCommandCase{.name = "ZeroDiameterFailsOnlyAfterEveryRead",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "0"}, {Edit1, "6.363"}, {Edit4, "x"}},
                                   .failure = ConvertError("x")},
                      TCommandCase{.name = "FlowFormZeroFlow",
                                   .command = ComputeTempDiff,
                                   .set = qsQdTV,
                                   .geometry = dgRound,
                                   .inputs = {{Edit1, "6.363"}, {Edit3, "0"}},
                                   .failure = ZeroDivide}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Flow, CommandCaseTest,
    ::testing::Values(
        Refused("RefusedRound", ComputeFlow, qsQdTvS, dgRound),
        Refused("RefusedRectangular", ComputeFlow, qsQdTvS, dgRectangular),
        Refused("RefusedRectangularWithoutSize", ComputeFlow, qsQdTvS, dgRectangular, NoSize),
        Refused("RefusedEnteredArea", ComputeFlow, qsQdTvS, dgEnteredArea),
        TCommandCase{.name = "FlowFormRound",
                     .command = ComputeFlow,
                     .set = qsQdTV,
                     .geometry = dgRound,
                     .inputs = {{Edit1, "10"}, {Edit2, "10"}},
                     .writes = {{Edit3, "2828.85431400283"}}},
        TCommandCase{.name = "FlowFormRectangularWithoutSize",
                     .command = ComputeFlow,
                     .set = qsQdTV,
                     .geometry = dgRectangular,
                     .inputs = {{Edit1, "10"}, {Edit2, "10"}},
                     .writes = {{Edit3, "2828.85431400283"}},
                     .sizePosition = NoSize},
        TCommandCase{.name = "FlowFormEnteredArea",
                     .command = ComputeFlow,
                     .set = qsQdTV,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit1, "10"}, {Edit2, "10"}},
                     .writes = {{Edit3, "2828.85431400283"}}},
        TCommandCase{.name = "Round",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgRound,
                     .inputs = {{Edit5, "200"}, {Edit4, "5"}},
                     .writes = {{Edit3, "565.4862"}}},
        TCommandCase{.name = "Rectangular",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit4, "5"}},
                     .answers = {"100"},
                     .writes = {{Edit3, "360"}},
                     .prompts = {SecondDimensionAsked}},
        TCommandCase{.name = "EnteredArea",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit4, "4"}},
                     .answers = {"0.05"},
                     .writes = {{Label30, "0.05"}, {Edit3, "720"}},
                     .prompts = {AreaAsked}},
        // The two bracketings of the flow differ here in the shown text, not only in the bit.
        TCommandCase{.name = "RectangularMultipliesVelocityByHourFirst",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit4, "4.1"}},
                     .answers = {"2782.2511896695105"},
                     .writes = {{Edit3, "8213.2055119044"}},
                     .prompts = {SecondDimensionAsked}},
        TCommandCase{.name = "EnteredAreaMultipliesAreaByHourFirst",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit4, "4.1"}},
                     .answers = {"0.5564502379339021"},
                     .writes = {{Label30, "0.556450237933902"}, {Edit3, "8213.20551190439"}},
                     .prompts = {AreaAsked}},
        WithoutSize("WithoutSize", ComputeFlow, qsVvS, {{Edit4, "5"}}),
        TCommandCase{.name = "CancelledAreaPromptKeepsShownArea",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit4, "4"}},
                     .failure = ConvertError(""),
                     .prompts = {AreaAsked}},
        TCommandCase{.name = "HugeEnteredAreaOverflowsAfterItIsShown",
                     .command = ComputeFlow,
                     .set = qsVvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit4, "1"}},
                     .answers = {"1E4932"},
                     .writes = {{Label30, "1E4932"}},
                     .failure = Overflow,
                     .prompts = {AreaAsked}},
        TCommandCase{.name = "FlowFormZeroTempDiff",
                     .command = ComputeFlow,
                     .set = qsQdTV,
                     .geometry = dgRound,
                     .inputs = {{Edit1, "10"}, {Edit2, "0"}},
                     .failure = ZeroDivide}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Velocity, CommandCaseTest,
    ::testing::Values(TCommandCase{.name = "HeatBalanceRound",
                                   .command = ComputeVelocity,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit1, "10"}, {Edit2, "10"}},
                                   .writes = {{Edit4, "25.0125848694701"}}},
                      TCommandCase{.name = "HeatBalanceRectangular",
                                   .command = ComputeVelocity,
                                   .set = qsQdTvS,
                                   .geometry = dgRectangular,
                                   .inputs = {{Edit1, "6.363"}, {Edit2, "10"}},
                                   .answers = {"500"},
                                   .writes = {{Edit4, "5"}},
                                   .prompts = {SecondDimensionAsked}},
                      TCommandCase{.name = "HeatBalanceEnteredArea",
                                   .command = ComputeVelocity,
                                   .set = qsQdTvS,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit1, "6.363"}, {Edit2, "10"}},
                                   .answers = {"0.1"},
                                   .writes = {{Label30, "0.1"}, {Edit4, "5"}},
                                   .prompts = {AreaAsked}},
                      TCommandCase{.name = "Round",
                                   .command = ComputeVelocity,
                                   .set = qsVvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit3, "565.4862"}},
                                   .writes = {{Edit4, "5"}}},
                      TCommandCase{.name = "Rectangular",
                                   .command = ComputeVelocity,
                                   .set = qsVvS,
                                   .geometry = dgRectangular,
                                   .inputs = {{Edit3, "360"}},
                                   .answers = {"100"},
                                   .writes = {{Edit4, "5"}},
                                   .prompts = {SecondDimensionAsked}},
                      TCommandCase{.name = "EnteredArea",
                                   .command = ComputeVelocity,
                                   .set = qsVvS,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit3, "720"}},
                                   .answers = {"0.05"},
                                   .writes = {{Label30, "0.05"}, {Edit4, "4"}},
                                   .prompts = {AreaAsked}},
                      Refused("RefusedRound", ComputeVelocity, qsQdTV, dgRound),
                      Refused("RefusedRectangularWithoutSize", ComputeVelocity, qsQdTV,
                              dgRectangular, NoSize),
                      Refused("RefusedEnteredArea", ComputeVelocity, qsQdTV, dgEnteredArea),
                      WithoutSize("HeatBalanceWithoutSize", ComputeVelocity, qsQdTvS,
                                  {{Edit1, "6.363"}, {Edit2, "10"}}),
                      WithoutSize("WithoutSize", ComputeVelocity, qsVvS, {{Edit3, "360"}}),
                      TCommandCase{.name = "ZeroDiameter",
                                   .command = ComputeVelocity,
                                   .set = qsVvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "0"}, {Edit3, "565.4862"}},
                                   .failure = ZeroDivide},
                      TCommandCase{.name = "HeatBalanceZeroTempDiff",
                                   .command = ComputeVelocity,
                                   .set = qsQdTvS,
                                   .geometry = dgRound,
                                   .inputs = {{Edit5, "200"}, {Edit1, "10"}, {Edit2, "0"}},
                                   .failure = ZeroDivide},
                      TCommandCase{.name = "EmptyFlowFailsAfterAreaIsShown",
                                   .command = ComputeVelocity,
                                   .set = qsVvS,
                                   .geometry = dgEnteredArea,
                                   .inputs = {{Edit3, ""}},
                                   .answers = {"0.05"},
                                   .writes = {{Label30, "0.05"}},
                                   .failure = ConvertError(""),
                                   .prompts = {AreaAsked}}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Area, CommandCaseTest,
    ::testing::Values(
        TCommandCase{
            .name = "HeatBalanceRound",
            .command = ComputeArea,
            .set = qsQdTvS,
            .geometry = dgRound,
            .inputs = {{Edit1, "10"}, {Edit2, "10"}, {Edit4, "5"}},
            .writes = {{Label29, ""}, {Label30, "0.157158573000157"}, {Edit5, "447.326143832172"}}},
        TCommandCase{.name = "HeatBalanceRectangular",
                     .command = ComputeArea,
                     .set = qsQdTvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit1, "6.363"}, {Edit2, "10"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.1"}, {Label29, "500"}}},
        TCommandCase{.name = "HeatBalanceEnteredArea",
                     .command = ComputeArea,
                     .set = qsQdTvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit1, "10"}, {Edit2, "10"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.157158573000157"}}},
        TCommandCase{.name = "Round",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgRound,
                     .inputs = {{Edit3, "360"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.02"}, {Edit5, "159.576979555041"}}},
        TCommandCase{.name = "RectangularSmallestSize",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit3, "360"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.02"}, {Label29, "250"}},
                     .sizePosition = 0},
        TCommandCase{.name = "RectangularWithoutSizeWritesNoSecondDimension",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit3, "360"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.02"}},
                     .sizePosition = NoSize},
        TCommandCase{.name = "EnteredArea",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgEnteredArea,
                     .inputs = {{Edit3, "360"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "0.02"}}},
        Refused("RefusedRound", ComputeArea, qsQdTV, dgRound),
        Refused("RefusedRectangular", ComputeArea, qsQdTV, dgRectangular),
        Refused("RefusedEnteredArea", ComputeArea, qsQdTV, dgEnteredArea),
        TCommandCase{.name = "ZeroVelocityFailsAfterSecondDimensionIsCleared",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgRound,
                     .inputs = {{Edit3, "360"}, {Edit4, "0"}},
                     .writes = {{Label29, ""}},
                     .failure = ZeroDivide},
        TCommandCase{.name = "HeatBalanceZeroVelocity",
                     .command = ComputeArea,
                     .set = qsQdTvS,
                     .geometry = dgRectangular,
                     .inputs = {{Edit1, "10"}, {Edit2, "10"}, {Edit4, "0"}},
                     .writes = {{Label29, ""}},
                     .failure = ZeroDivide},
        TCommandCase{.name = "HeatBalanceZeroEverything",
                     .command = ComputeArea,
                     .set = qsQdTvS,
                     .geometry = dgRound,
                     .inputs = {{Edit1, "0"}, {Edit2, "0"}, {Edit4, "0"}},
                     .writes = {{Label29, ""}},
                     .failure = InvalidOp},
        TCommandCase{.name = "EmptyPowerFailsAfterSecondDimensionIsCleared",
                     .command = ComputeArea,
                     .set = qsQdTvS,
                     .geometry = dgRound,
                     .inputs = {{Edit1, ""}, {Edit2, "10"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}},
                     .failure = ConvertError("")},
        TCommandCase{.name = "NegativeAreaHasNoDiameter",
                     .command = ComputeArea,
                     .set = qsVvS,
                     .geometry = dgRound,
                     .inputs = {{Edit3, "-360"}, {Edit4, "5"}},
                     .writes = {{Label29, ""}, {Label30, "-0.02"}},
                     .failure = InvalidOp}),
    CaseName);

// The inputs of one command in the order it reads them; nullopt stands for the prompt's answer.
struct TReadOrderCase {
    const char* name;
    TCommand command;
    TQuantitySet set;
    TDuctGeometry geometry;
    std::vector<std::optional<TPanelField>> sources;
};

void PrintTo(const TReadOrderCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class ReadOrderTest : public CommandTest, public ::testing::WithParamInterface<TReadOrderCase> {
  protected:
    // Every source before the given one holds a valid number, it and the later ones hold texts
    // that are no number; returns the failure of the run.
    std::string RunWithFirstBadSource(std::size_t firstBad) {
        const TReadOrderCase& c = GetParam();
        Select(c.set, c.geometry);
        for (const TPanelField field : AllFields) {
            panel.SetFieldText(field, OldText);
        }
        for (std::size_t i = 0; i < c.sources.size(); ++i) {
            const std::string text = i < firstBad ? "2" : "bad" + std::to_string(i);
            if (c.sources[i]) {
                panel.SetFieldText(*c.sources[i], text);
            } else {
                host.QueueAnswers({text});
            }
        }
        return Run(c.command);
    }
};

TEST_P(ReadOrderTest, ReportsTheFirstTextThatIsNoNumber) {
    const std::size_t count = GetParam().sources.size();
    for (std::size_t firstBad = 0; firstBad < count; ++firstBad) {
        EXPECT_EQ(RunWithFirstBadSource(firstBad), ConvertError("bad" + std::to_string(firstBad)));
    }
    EXPECT_EQ(RunWithFirstBadSource(count), None);
    EXPECT_EQ(host.PendingAnswers(), 0u);
    EXPECT_TRUE(host.errorMessages.empty());
}

constexpr std::nullopt_t Answer = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Commands, ReadOrderTest,
    ::testing::Values(
        TReadOrderCase{"PowerRound", ComputePower, qsQdTvS, dgRound, {Edit5, Edit2, Edit4}},
        TReadOrderCase{
            "PowerRectangular", ComputePower, qsQdTvS, dgRectangular, {Answer, Edit2, Edit4}},
        TReadOrderCase{
            "PowerEnteredArea", ComputePower, qsQdTvS, dgEnteredArea, {Answer, Edit2, Edit4}},
        TReadOrderCase{"PowerFlowForm", ComputePower, qsQdTV, dgRectangular, {Edit2, Edit3}},
        TReadOrderCase{"TempDiffRound", ComputeTempDiff, qsQdTvS, dgRound, {Edit5, Edit1, Edit4}},
        TReadOrderCase{
            "TempDiffRectangular", ComputeTempDiff, qsQdTvS, dgRectangular, {Answer, Edit1, Edit4}},
        TReadOrderCase{
            "TempDiffEnteredArea", ComputeTempDiff, qsQdTvS, dgEnteredArea, {Answer, Edit1, Edit4}},
        TReadOrderCase{"TempDiffFlowForm", ComputeTempDiff, qsQdTV, dgEnteredArea, {Edit1, Edit3}},
        TReadOrderCase{"FlowRound", ComputeFlow, qsVvS, dgRound, {Edit5, Edit4}},
        TReadOrderCase{"FlowRectangular", ComputeFlow, qsVvS, dgRectangular, {Answer, Edit4}},
        TReadOrderCase{"FlowEnteredArea", ComputeFlow, qsVvS, dgEnteredArea, {Answer, Edit4}},
        TReadOrderCase{"FlowFlowForm", ComputeFlow, qsQdTV, dgRound, {Edit1, Edit2}},
        TReadOrderCase{
            "VelocityHeatBalanceRound", ComputeVelocity, qsQdTvS, dgRound, {Edit5, Edit1, Edit2}},
        TReadOrderCase{"VelocityHeatBalanceRectangular",
                       ComputeVelocity,
                       qsQdTvS,
                       dgRectangular,
                       {Answer, Edit1, Edit2}},
        TReadOrderCase{"VelocityHeatBalanceEnteredArea",
                       ComputeVelocity,
                       qsQdTvS,
                       dgEnteredArea,
                       {Answer, Edit1, Edit2}},
        TReadOrderCase{"VelocityRound", ComputeVelocity, qsVvS, dgRound, {Edit5, Edit3}},
        TReadOrderCase{
            "VelocityRectangular", ComputeVelocity, qsVvS, dgRectangular, {Answer, Edit3}},
        TReadOrderCase{
            "VelocityEnteredArea", ComputeVelocity, qsVvS, dgEnteredArea, {Answer, Edit3}},
        TReadOrderCase{
            "AreaHeatBalanceRound", ComputeArea, qsQdTvS, dgRound, {Edit1, Edit2, Edit4}},
        TReadOrderCase{"AreaHeatBalanceEnteredArea",
                       ComputeArea,
                       qsQdTvS,
                       dgEnteredArea,
                       {Edit1, Edit2, Edit4}},
        TReadOrderCase{"AreaRectangular", ComputeArea, qsVvS, dgRectangular, {Edit3, Edit4}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(CommandTest, SecondDimensionPromptComesBeforeAnyField) {
    Select(qsQdTvS, dgRectangular);
    host.QueueAnswers({"500"});
    EXPECT_EQ(Run(ComputeVelocity), ConvertError(""));
    EXPECT_EQ(host.prompts, std::vector<TPromptCall>{SecondDimensionAsked});
}

TEST_F(CommandTest, CancelledPromptIsTheEmptyAnswer) {
    Select(qsVvS, dgRectangular);
    panel.SetFieldText(Edit4, "5");
    panel.SetFieldText(Edit3, "old");
    EXPECT_EQ(Run(ComputeFlow), ConvertError(""));
    EXPECT_EQ(host.unansweredPrompts, 1);
    EXPECT_EQ(Text(Edit3), "old");
}

TEST_F(CommandTest, ComputedPowerIsReadBackAsItsText) {
    Fill({{Edit5, "200"}, {Edit2, "10"}, {Edit4, "5"}});
    ComputePower(panel);
    ASSERT_EQ(Text(Edit1), "1.998993717");
    panel.ClearField(Edit2);
    ComputeTempDiff(panel);
    EXPECT_EQ(Text(Edit2), "10");
}

// The full diameter would give back v = 5 exactly; its 15-digit text does not.
TEST_F(CommandTest, ComputedDiameterIsReadBackAsItsFifteenDigitText) {
    Fill({{Edit1, "10"}, {Edit2, "10"}, {Edit4, "5"}});
    ComputeArea(panel);
    ASSERT_EQ(Text(Edit5), "447.326143832172");
    ComputeVelocity(panel);
    EXPECT_EQ(Text(Edit4), "4.99999999999999");
}

TEST_F(CommandTest, ComputedDiameterIsReadBackByTheFlow) {
    Select(qsVvS, dgRound);
    Fill({{Edit3, "360"}, {Edit4, "5"}});
    ComputeArea(panel);
    ASSERT_EQ(Text(Edit5), "159.576979555041");
    ComputeFlow(panel);
    EXPECT_EQ(Text(Edit3), "359.999999999998");
}

TEST_F(CommandTest, ScientificResultParsesBack) {
    Select(qsQdTV, dgRound);
    Fill({{Edit2, "0.0001"}, {Edit3, "0.1"}});
    ComputePower(panel);
    ASSERT_EQ(Text(Edit1), "3.535E-9");
    panel.ClearField(Edit2);
    ComputeTempDiff(panel);
    EXPECT_EQ(Text(Edit2), "0.0001");
}

TEST_F(CommandTest, AfterFaultsTheSameInputsGiveTheSameResult) {
    Fill({{Edit5, "200"}, {Edit1, "10"}, {Edit2, "10"}});
    ComputeVelocity(panel);
    const std::string first = Text(Edit4);
    ASSERT_EQ(first, "25.0125848694701");
    panel.SetFieldText(Edit5, "0");
    EXPECT_EQ(Run(ComputeVelocity), ZeroDivide);
    panel.SetFieldText(Edit5, "1E2467");
    EXPECT_EQ(Run(ComputeVelocity), Overflow);
    panel.SetFieldText(Edit1, "0");
    panel.SetFieldText(Edit5, "200");
    panel.SetFieldText(Edit2, "0");
    EXPECT_EQ(Run(ComputeVelocity), InvalidOp);
    Fill({{Edit1, "10"}, {Edit2, "10"}, {Edit4, "-1"}});
    EXPECT_EQ(Run(ComputeArea), InvalidOp);
    panel.ClearField(Edit4);
    ComputeVelocity(panel);
    EXPECT_EQ(Text(Edit4), first);
}

TEST_F(CommandTest, SelectingASizeAgainEndsTheRefusal) {
    Select(qsVvS, dgRectangular, NoSize);
    panel.SetFieldText(Edit4, "5");
    ComputeFlow(panel);
    EXPECT_EQ(host.errorMessages, std::vector<std::string>{NoSizeSelectedMessage});
    panel.SelectSize(6);
    host.QueueAnswers({"100"});
    ComputeFlow(panel);
    EXPECT_EQ(Text(Edit3), "360");
    EXPECT_EQ(host.errorMessages.size(), 1u);
}

TEST_F(CommandTest, CommaSeparatorParsesAndWritesCommas) {
    SetDecimalSeparator(",");
    Fill({{Edit5, "200"}, {Edit2, "10"}, {Edit4, "5"}});
    ComputePower(panel);
    EXPECT_EQ(Text(Edit1), "1,998993717");
    panel.ClearField(Edit2);
    ComputeTempDiff(panel);
    EXPECT_EQ(Text(Edit2), "10");
    panel.SetFieldText(Edit2, "1.5");
    EXPECT_EQ(Run(ComputePower), ConvertError("1.5"));
    EXPECT_EQ(Text(Edit1), "1,998993717");
}

TEST_F(CommandTest, CommaSeparatorAppliesToPromptAnswers) {
    SetDecimalSeparator(",");
    Select(qsVvS, dgEnteredArea);
    panel.SetFieldText(Edit4, "4");
    host.QueueAnswers({"0,05", "0.05"});
    ComputeFlow(panel);
    EXPECT_EQ(Text(Label30), "0,05");
    EXPECT_EQ(Text(Edit3), "720");
    EXPECT_EQ(Run(ComputeFlow), ConvertError("0.05"));
}

TEST_F(CommandTest, PointSeparatorRefusesTheComma) {
    SetDecimalSeparator(".");
    Fill({{Edit5, "200"}, {Edit2, "1,5"}, {Edit4, "5"}});
    EXPECT_EQ(Run(ComputePower), ConvertError("1,5"));
    panel.SetFieldText(Edit2, "1.5");
    ComputePower(panel);
    EXPECT_EQ(Text(Edit1), "0.29984905755");
}

}  // namespace
}  // namespace vetrolan
