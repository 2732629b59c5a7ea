// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity-set and geometry switches: their clears and states, in order, and start-up.
#include "core/mode_switches.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/duct_panel.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"

namespace vetrolan {
namespace {

using testkit::StateChange;
using testkit::TChange;
using testkit::TChangeKind;
using testkit::TextChange;
using testkit::TScriptedHost;
using enum TPanelField;
using enum TQuantitySet;
using enum TDuctGeometry;
using enum TFieldState;
using TInputControl::ComboBox1;

using testkit::AllFields;
using testkit::ControlStates;
using testkit::FieldTexts;
using testkit::TControlStates;
using testkit::TFieldTexts;
using C = TInputControl;

constexpr TFieldState O = fsOpen;
constexpr TFieldState L = fsLocked;

const TFieldTexts FilledTexts = {"q", "dt", "V", "v", "dn", "S", "B"};

// Text, state and size-list changes; the selectors' own notifications are left out.
std::vector<TChange> FieldChanges(const TScriptedHost& host) {
    std::vector<TChange> changes;
    for (const TChange& change : host.changes) {
        if (change.kind != TChangeKind::Selectors) {
            changes.push_back(change);
        }
    }
    return changes;
}

// The texts that stay after the changes, from FilledTexts.
TFieldTexts TextsAfter(const std::vector<TChange>& changes) {
    TFieldTexts texts = FilledTexts;
    for (const TChange& change : changes) {
        if (change.kind == TChangeKind::FieldText) {
            texts[static_cast<std::size_t>(change.item)].clear();
        }
    }
    return texts;
}

// The changes of a switch to each quantity set, in order: its clears, the states of Edit1 to
// Edit4, then the size list and DN (by the geometry rule) or, for "Q, dT, V", DN and the size
// list (locked whatever the geometry).
const std::vector<TChange> ToHeatBalance = {
    TextChange(Edit1),     TextChange(Edit2),     TextChange(Edit4),      TextChange(Edit5),
    TextChange(Label29),   TextChange(Label30),   StateChange(C::Edit1),  StateChange(C::Edit2),
    StateChange(C::Edit3), StateChange(C::Edit4), StateChange(ComboBox1), StateChange(C::Edit5)};
const std::vector<TChange> ToFlowVelocity = {
    TextChange(Edit3),     TextChange(Edit4),      TextChange(Edit5),     TextChange(Label29),
    TextChange(Label30),   StateChange(C::Edit1),  StateChange(C::Edit2), StateChange(C::Edit3),
    StateChange(C::Edit4), StateChange(ComboBox1), StateChange(C::Edit5)};
const std::vector<TChange> ToFlowForm = {
    TextChange(Edit1),     TextChange(Edit2),     TextChange(Edit3),
    StateChange(C::Edit1), StateChange(C::Edit2), StateChange(C::Edit3),
    StateChange(C::Edit4), StateChange(C::Edit5), StateChange(ComboBox1)};

TEST(StartUpTest, RunsItsStepsInOrderWithNoPromptAndNoMessage) {
    TScriptedHost host;
    host.RecordChanges();
    const TDuctPanel panel(host);
    const std::vector<TChange> expected = {
        TextChange(Edit1),     TextChange(Edit2),      TextChange(Edit4),
        TextChange(Edit5),     TextChange(Label29),    TextChange(Label30),
        StateChange(C::Edit1), StateChange(C::Edit2),  StateChange(C::Edit3),
        StateChange(C::Edit4), StateChange(ComboBox1), StateChange(C::Edit5),
        StateChange(C::Edit3), {TChangeKind::SizeList}};
    EXPECT_EQ(FieldChanges(host), expected);
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(host.errorMessages.empty());
    EXPECT_EQ(ControlStates(panel), (TControlStates{O, O, L, O, O, L}));
    EXPECT_EQ(FieldTexts(panel), TFieldTexts{});
    EXPECT_EQ(panel.SizeIndex(), 0);
}

// The geometry controls' changes: by the geometry rule the size list, then DN; under
// "Q, dT, V" DN, then the size list, both locked.
const std::vector<TChange> GeometryRule = {StateChange(ComboBox1), StateChange(C::Edit5)};
const std::vector<TChange> GeometryLocked = {StateChange(C::Edit5), StateChange(ComboBox1)};

using TSelection = std::variant<TQuantitySet, TDuctGeometry>;

// One switch: the panel stands in the set and the geometry with every field filled and size
// position 3 selected; then the other value is selected.
struct TSwitchCase {
    TQuantitySet set;
    TDuctGeometry geometry;
    TSelection select;
    const std::vector<TChange>& changes;
    TControlStates states;  // Edit1 to Edit5, ComboBox1
};

// The selection's value of the selector, or the value that the selector keeps.
template <typename T>
T SelectedOr(const TSelection& selection, T kept) {
    const T* selected = std::get_if<T>(&selection);
    return selected ? *selected : kept;
}

// "Set0Geometry1To2": the selectors before and the newly selected item.
std::string SwitchCaseName(const TSwitchCase& c) {
    const bool setSwitch = std::holds_alternative<TQuantitySet>(c.select);
    return "Set" + std::to_string(static_cast<int>(c.set)) + "Geometry" +
           std::to_string(static_cast<int>(c.geometry)) + "To" +
           std::to_string(setSwitch ? static_cast<int>(SelectedOr(c.select, c.set))
                                    : static_cast<int>(SelectedOr(c.select, c.geometry)));
}

std::string SwitchName(const testing::TestParamInfo<TSwitchCase>& testInfo) {
    return SwitchCaseName(testInfo.param);
}

void PrintTo(const TSwitchCase& item, std::ostream* out) {
    *out << SwitchCaseName(item);
}

class SwitchTest : public ::testing::TestWithParam<TSwitchCase> {
  protected:
    void Select(TQuantitySet set) { panel.SelectQuantitySet(set); }
    void Select(TDuctGeometry geometry) { panel.SelectGeometry(geometry); }

    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_P(SwitchTest, ClearsAndSetsStatesInOrder) {
    const TSwitchCase& c = GetParam();
    panel.SelectQuantitySet(c.set);
    panel.SelectGeometry(c.geometry);
    panel.SelectSize(3);
    testkit::SetFieldTexts(panel, FilledTexts);
    host.RecordChanges();
    std::visit([this](auto value) { Select(value); }, c.select);

    EXPECT_EQ(FieldChanges(host), c.changes);
    EXPECT_EQ(FieldTexts(panel), TextsAfter(c.changes));
    EXPECT_EQ(ControlStates(panel), c.states);
    EXPECT_EQ(panel.SizeIndex(), 3);
    EXPECT_EQ(panel.SizeText(), "125");
    EXPECT_EQ(panel.QuantitySet(), SelectedOr(c.select, c.set));
    EXPECT_EQ(panel.Geometry(), SelectedOr(c.select, c.geometry));
}

INSTANTIATE_TEST_SUITE_P(
    QuantitySet, SwitchTest,
    ::testing::Values(
        TSwitchCase{qsVvS, dgRound, qsQdTvS, ToHeatBalance, {O, O, L, O, O, L}},
        TSwitchCase{qsVvS, dgRectangular, qsQdTvS, ToHeatBalance, {O, O, L, O, L, O}},
        TSwitchCase{qsVvS, dgEnteredArea, qsQdTvS, ToHeatBalance, {O, O, L, O, L, L}},
        TSwitchCase{qsQdTV, dgRound, qsQdTvS, ToHeatBalance, {O, O, L, O, O, L}},
        TSwitchCase{qsQdTV, dgRectangular, qsQdTvS, ToHeatBalance, {O, O, L, O, L, O}},
        TSwitchCase{qsQdTV, dgEnteredArea, qsQdTvS, ToHeatBalance, {O, O, L, O, L, L}},
        TSwitchCase{qsQdTvS, dgRound, qsVvS, ToFlowVelocity, {L, L, O, O, O, L}},
        TSwitchCase{qsQdTvS, dgRectangular, qsVvS, ToFlowVelocity, {L, L, O, O, L, O}},
        TSwitchCase{qsQdTvS, dgEnteredArea, qsVvS, ToFlowVelocity, {L, L, O, O, L, L}},
        TSwitchCase{qsQdTV, dgRound, qsVvS, ToFlowVelocity, {L, L, O, O, O, L}},
        TSwitchCase{qsQdTV, dgRectangular, qsVvS, ToFlowVelocity, {L, L, O, O, L, O}},
        TSwitchCase{qsQdTV, dgEnteredArea, qsVvS, ToFlowVelocity, {L, L, O, O, L, L}},
        TSwitchCase{qsQdTvS, dgRound, qsQdTV, ToFlowForm, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTvS, dgRectangular, qsQdTV, ToFlowForm, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTvS, dgEnteredArea, qsQdTV, ToFlowForm, {O, O, O, L, L, L}},
        TSwitchCase{qsVvS, dgRound, qsQdTV, ToFlowForm, {O, O, O, L, L, L}},
        TSwitchCase{qsVvS, dgRectangular, qsQdTV, ToFlowForm, {O, O, O, L, L, L}},
        TSwitchCase{qsVvS, dgEnteredArea, qsQdTV, ToFlowForm, {O, O, O, L, L, L}}),
    SwitchName);

// A geometry switch clears nothing.
INSTANTIATE_TEST_SUITE_P(
    Geometry, SwitchTest,
    ::testing::Values(
        TSwitchCase{qsQdTvS, dgRound, dgRectangular, GeometryRule, {O, O, L, O, L, O}},
        TSwitchCase{qsQdTvS, dgRound, dgEnteredArea, GeometryRule, {O, O, L, O, L, L}},
        TSwitchCase{qsQdTvS, dgRectangular, dgRound, GeometryRule, {O, O, L, O, O, L}},
        TSwitchCase{qsQdTvS, dgRectangular, dgEnteredArea, GeometryRule, {O, O, L, O, L, L}},
        TSwitchCase{qsQdTvS, dgEnteredArea, dgRound, GeometryRule, {O, O, L, O, O, L}},
        TSwitchCase{qsQdTvS, dgEnteredArea, dgRectangular, GeometryRule, {O, O, L, O, L, O}},
        TSwitchCase{qsVvS, dgRound, dgRectangular, GeometryRule, {L, L, O, O, L, O}},
        TSwitchCase{qsVvS, dgRound, dgEnteredArea, GeometryRule, {L, L, O, O, L, L}},
        TSwitchCase{qsVvS, dgRectangular, dgRound, GeometryRule, {L, L, O, O, O, L}},
        TSwitchCase{qsVvS, dgRectangular, dgEnteredArea, GeometryRule, {L, L, O, O, L, L}},
        TSwitchCase{qsVvS, dgEnteredArea, dgRound, GeometryRule, {L, L, O, O, O, L}},
        TSwitchCase{qsVvS, dgEnteredArea, dgRectangular, GeometryRule, {L, L, O, O, L, O}},
        TSwitchCase{qsQdTV, dgRound, dgRectangular, GeometryLocked, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTV, dgRound, dgEnteredArea, GeometryLocked, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTV, dgRectangular, dgRound, GeometryLocked, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTV, dgRectangular, dgEnteredArea, GeometryLocked, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTV, dgEnteredArea, dgRound, GeometryLocked, {O, O, O, L, L, L}},
        TSwitchCase{qsQdTV, dgEnteredArea, dgRectangular, GeometryLocked, {O, O, O, L, L, L}}),
    SwitchName);

class SwitchSequenceTest : public ::testing::Test {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_F(SwitchSequenceTest, GeometryChosenUnderFlowFormTakesEffectOnLeaving) {
    panel.SelectQuantitySet(qsQdTV);
    panel.SelectGeometry(dgRectangular);
    EXPECT_EQ(panel.FieldState(ComboBox1), fsLocked);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsLocked);
    panel.SelectQuantitySet(qsVvS);
    EXPECT_EQ(panel.FieldState(ComboBox1), fsOpen);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsLocked);
    panel.SelectQuantitySet(qsQdTV);
    panel.SelectGeometry(dgRound);
    panel.SelectQuantitySet(qsQdTvS);
    EXPECT_EQ(panel.FieldState(ComboBox1), fsLocked);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsOpen);
}

TEST_F(SwitchSequenceTest, DiameterAndSizeSurviveGeometryChanges) {
    panel.SetFieldText(Edit5, "200");
    panel.SelectSize(6);
    panel.SelectGeometry(dgRectangular);
    EXPECT_EQ(panel.FieldText(Edit5), "200");
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsLocked);
    panel.SelectGeometry(dgEnteredArea);
    panel.SelectGeometry(dgRound);
    EXPECT_EQ(panel.FieldText(Edit5), "200");
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsOpen);
    EXPECT_EQ(panel.SizeIndex(), 6);
}

TEST_F(SwitchSequenceTest, FlowKeepsItsTextOnReturnToHeatBalance) {
    panel.SelectQuantitySet(qsQdTV);
    panel.SetFieldText(Edit3, "2828.85431400283");
    panel.SelectQuantitySet(qsQdTvS);
    EXPECT_EQ(panel.FieldText(Edit3), "2828.85431400283");
    EXPECT_EQ(panel.FieldState(TInputControl::Edit3), fsLocked);
}

TEST_F(SwitchSequenceTest, EditedSizeLineSurvivesEverySwitch) {
    panel.SelectGeometry(dgRectangular);
    panel.SetSizeText("20");
    panel.SelectQuantitySet(qsQdTV);
    panel.SelectGeometry(dgEnteredArea);
    panel.SelectQuantitySet(qsVvS);
    EXPECT_EQ(panel.SizeIndex(), std::nullopt);
    EXPECT_EQ(panel.SizeText(), "20");
}

TEST_F(SwitchSequenceTest, SwitchesAskNothingAndShowNothing) {
    for (const TQuantitySet set : {qsVvS, qsQdTV, qsQdTvS}) {
        for (const TDuctGeometry geometry : {dgRectangular, dgEnteredArea, dgRound}) {
            panel.SelectQuantitySet(set);
            panel.SelectGeometry(geometry);
        }
    }
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(host.errorMessages.empty());
}

}  // namespace
}  // namespace vetrolan
