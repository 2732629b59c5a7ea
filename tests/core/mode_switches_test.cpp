// The quantity-set and geometry switches: their clears and states, in order, and start-up.
#include "mode_switches.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "duct_panel.h"
#include "panel_snapshot.h"
#include "scripted_host.h"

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

struct TSetCase {
    TQuantitySet from;
    TQuantitySet to;
    TDuctGeometry geometry;
    const std::vector<TChange>& changes;
    TControlStates states;  // Edit1 to Edit5, ComboBox1
};

class QuantitySetSwitchTest : public ::testing::TestWithParam<TSetCase> {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_P(QuantitySetSwitchTest, ClearsAndSetsStatesInOrder) {
    const TSetCase& c = GetParam();
    panel.SelectQuantitySet(c.from);
    panel.SelectGeometry(c.geometry);
    panel.SelectSize(3);
    testkit::SetFieldTexts(panel, FilledTexts);
    host.RecordChanges();
    panel.SelectQuantitySet(c.to);

    EXPECT_EQ(FieldChanges(host), c.changes);
    EXPECT_EQ(FieldTexts(panel), TextsAfter(c.changes));
    EXPECT_EQ(ControlStates(panel), c.states);
    EXPECT_EQ(panel.SizeIndex(), 3);
    EXPECT_EQ(panel.SizeText(), "125");
    EXPECT_EQ(panel.Geometry(), c.geometry);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, QuantitySetSwitchTest,
    ::testing::Values(TSetCase{qsVvS, qsQdTvS, dgRound, ToHeatBalance, {O, O, L, O, O, L}},
                      TSetCase{qsVvS, qsQdTvS, dgRectangular, ToHeatBalance, {O, O, L, O, L, O}},
                      TSetCase{qsVvS, qsQdTvS, dgEnteredArea, ToHeatBalance, {O, O, L, O, L, L}},
                      TSetCase{qsQdTV, qsQdTvS, dgRound, ToHeatBalance, {O, O, L, O, O, L}},
                      TSetCase{qsQdTV, qsQdTvS, dgRectangular, ToHeatBalance, {O, O, L, O, L, O}},
                      TSetCase{qsQdTV, qsQdTvS, dgEnteredArea, ToHeatBalance, {O, O, L, O, L, L}},
                      TSetCase{qsQdTvS, qsVvS, dgRound, ToFlowVelocity, {L, L, O, O, O, L}},
                      TSetCase{qsQdTvS, qsVvS, dgRectangular, ToFlowVelocity, {L, L, O, O, L, O}},
                      TSetCase{qsQdTvS, qsVvS, dgEnteredArea, ToFlowVelocity, {L, L, O, O, L, L}},
                      TSetCase{qsQdTV, qsVvS, dgRound, ToFlowVelocity, {L, L, O, O, O, L}},
                      TSetCase{qsQdTV, qsVvS, dgRectangular, ToFlowVelocity, {L, L, O, O, L, O}},
                      TSetCase{qsQdTV, qsVvS, dgEnteredArea, ToFlowVelocity, {L, L, O, O, L, L}},
                      TSetCase{qsQdTvS, qsQdTV, dgRound, ToFlowForm, {O, O, O, L, L, L}},
                      TSetCase{qsQdTvS, qsQdTV, dgRectangular, ToFlowForm, {O, O, O, L, L, L}},
                      TSetCase{qsQdTvS, qsQdTV, dgEnteredArea, ToFlowForm, {O, O, O, L, L, L}},
                      TSetCase{qsVvS, qsQdTV, dgRound, ToFlowForm, {O, O, O, L, L, L}},
                      TSetCase{qsVvS, qsQdTV, dgRectangular, ToFlowForm, {O, O, O, L, L, L}},
                      TSetCase{qsVvS, qsQdTV, dgEnteredArea, ToFlowForm, {O, O, O, L, L, L}}),
    [](const auto& info) {
        return "From" + std::to_string(static_cast<int>(info.param.from)) + "To" +
               std::to_string(static_cast<int>(info.param.to)) + "Geometry" +
               std::to_string(static_cast<int>(info.param.geometry));
    });

// The geometry controls' changes: by the geometry rule the size list, then DN; under
// "Q, dT, V" DN, then the size list, both locked.
const std::vector<TChange> GeometryRule = {StateChange(ComboBox1), StateChange(C::Edit5)};
const std::vector<TChange> GeometryLocked = {StateChange(C::Edit5), StateChange(ComboBox1)};

struct TGeometryCase {
    TQuantitySet set;
    TDuctGeometry from;
    TDuctGeometry to;
    const std::vector<TChange>& changes;
    TControlStates states;  // Edit1 to Edit5, ComboBox1
};

class GeometrySwitchTest : public ::testing::TestWithParam<TGeometryCase> {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_P(GeometrySwitchTest, SetsTheGeometryControlsAndClearsNothing) {
    const TGeometryCase& c = GetParam();
    panel.SelectGeometry(c.from);
    panel.SelectQuantitySet(c.set);
    panel.SelectSize(9);
    testkit::SetFieldTexts(panel, FilledTexts);
    host.RecordChanges();
    panel.SelectGeometry(c.to);

    EXPECT_EQ(FieldChanges(host), c.changes);
    EXPECT_EQ(FieldTexts(panel), FilledTexts);
    EXPECT_EQ(ControlStates(panel), c.states);
    EXPECT_EQ(panel.SizeIndex(), 9);
    EXPECT_EQ(panel.QuantitySet(), c.set);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, GeometrySwitchTest,
    ::testing::Values(
        TGeometryCase{qsQdTvS, dgRound, dgRectangular, GeometryRule, {O, O, L, O, L, O}},
        TGeometryCase{qsQdTvS, dgRound, dgEnteredArea, GeometryRule, {O, O, L, O, L, L}},
        TGeometryCase{qsQdTvS, dgRectangular, dgRound, GeometryRule, {O, O, L, O, O, L}},
        TGeometryCase{qsQdTvS, dgRectangular, dgEnteredArea, GeometryRule, {O, O, L, O, L, L}},
        TGeometryCase{qsQdTvS, dgEnteredArea, dgRound, GeometryRule, {O, O, L, O, O, L}},
        TGeometryCase{qsQdTvS, dgEnteredArea, dgRectangular, GeometryRule, {O, O, L, O, L, O}},
        TGeometryCase{qsVvS, dgRound, dgRectangular, GeometryRule, {L, L, O, O, L, O}},
        TGeometryCase{qsVvS, dgRound, dgEnteredArea, GeometryRule, {L, L, O, O, L, L}},
        TGeometryCase{qsVvS, dgRectangular, dgRound, GeometryRule, {L, L, O, O, O, L}},
        TGeometryCase{qsVvS, dgRectangular, dgEnteredArea, GeometryRule, {L, L, O, O, L, L}},
        TGeometryCase{qsVvS, dgEnteredArea, dgRound, GeometryRule, {L, L, O, O, O, L}},
        TGeometryCase{qsVvS, dgEnteredArea, dgRectangular, GeometryRule, {L, L, O, O, L, O}},
        TGeometryCase{qsQdTV, dgRound, dgRectangular, GeometryLocked, {O, O, O, L, L, L}},
        TGeometryCase{qsQdTV, dgRound, dgEnteredArea, GeometryLocked, {O, O, O, L, L, L}},
        TGeometryCase{qsQdTV, dgRectangular, dgRound, GeometryLocked, {O, O, O, L, L, L}},
        TGeometryCase{qsQdTV, dgRectangular, dgEnteredArea, GeometryLocked, {O, O, O, L, L, L}},
        TGeometryCase{qsQdTV, dgEnteredArea, dgRound, GeometryLocked, {O, O, O, L, L, L}},
        TGeometryCase{qsQdTV, dgEnteredArea, dgRectangular, GeometryLocked, {O, O, O, L, L, L}}),
    [](const auto& info) {
        return "Set" + std::to_string(static_cast<int>(info.param.set)) + "From" +
               std::to_string(static_cast<int>(info.param.from)) + "To" +
               std::to_string(static_cast<int>(info.param.to));
    });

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
