// The quantity-set and geometry switches: their clears and states, in order, and start-up.
#include "mode_switches.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "duct_panel.h"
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

using TStates = std::array<TFieldState, InputControlCount>;  // Edit1 to Edit5, ComboBox1
using TTexts = std::array<std::string, PanelFieldCount>;     // Edit1 to Edit5, Label30, Label29

constexpr TInputControl AllControls[] = {TInputControl::Edit1, TInputControl::Edit2,
                                         TInputControl::Edit3, TInputControl::Edit4,
                                         TInputControl::Edit5, ComboBox1};
constexpr TPanelField AllFields[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Label30, Label29};
const TTexts FilledTexts = {"q", "dt", "V", "v", "dn", "S", "B"};

TStates States(const TDuctPanel& panel) {
    TStates states{};
    for (const TInputControl control : AllControls) {
        states[static_cast<std::size_t>(control)] = panel.FieldState(control);
    }
    return states;
}

TTexts Texts(const TDuctPanel& panel) {
    TTexts texts;
    for (const TPanelField field : AllFields) {
        texts[static_cast<std::size_t>(field)] = panel.FieldText(field);
    }
    return texts;
}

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

// The geometry rule: the size list's state, then the DN field's.
std::vector<TChange> GeometryRuleChanges() {
    return {StateChange(ComboBox1), StateChange(TInputControl::Edit5)};
}

struct TGeometryRule {
    TFieldState sizeList;
    TFieldState diameter;
};

TGeometryRule RuleFor(TDuctGeometry geometry) {
    switch (geometry) {
        case dgRound:
            return {fsLocked, fsOpen};
        case dgRectangular:
            return {fsOpen, fsLocked};
        case dgEnteredArea:
            break;
    }
    return {fsLocked, fsLocked};
}

struct TSetSwitch {
    std::vector<TPanelField> cleared;
    std::array<TFieldState, 4> numberStates;  // Edit1 to Edit4
    bool appliesGeometryRule;
};

TSetSwitch SwitchTo(TQuantitySet set) {
    switch (set) {
        case qsQdTvS:
            return {{Edit1, Edit2, Edit4, Edit5, Label29, Label30},
                    {fsOpen, fsOpen, fsLocked, fsOpen},
                    true};
        case qsVvS:
            return {{Edit3, Edit4, Edit5, Label29, Label30},
                    {fsLocked, fsLocked, fsOpen, fsOpen},
                    true};
        case qsQdTV:
            break;
    }
    return {{Edit1, Edit2, Edit3}, {fsOpen, fsOpen, fsOpen, fsLocked}, false};
}

TEST(StartUpTest, RunsItsStepsInOrderWithNoPromptAndNoMessage) {
    TScriptedHost host;
    host.RecordChanges();
    const TDuctPanel panel(host);
    using C = TInputControl;
    const std::vector<TChange> expected = {
        TextChange(Edit1),     TextChange(Edit2),      TextChange(Edit4),
        TextChange(Edit5),     TextChange(Label29),    TextChange(Label30),
        StateChange(C::Edit1), StateChange(C::Edit2),  StateChange(C::Edit3),
        StateChange(C::Edit4), StateChange(ComboBox1), StateChange(C::Edit5),
        StateChange(C::Edit3), {TChangeKind::SizeList}};
    EXPECT_EQ(FieldChanges(host), expected);
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(host.errorMessages.empty());
    EXPECT_EQ(States(panel), (TStates{fsOpen, fsOpen, fsLocked, fsOpen, fsOpen, fsLocked}));
    EXPECT_EQ(Texts(panel), TTexts{});
    EXPECT_EQ(panel.SizeIndex(), 0);
}

struct TSetCase {
    TQuantitySet from;
    TQuantitySet to;
    TDuctGeometry geometry;
};

class QuantitySetSwitchTest : public ::testing::TestWithParam<TSetCase> {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_P(QuantitySetSwitchTest, ClearsAndSetsStatesInOrder) {
    const auto [from, to, geometry] = GetParam();
    panel.SelectQuantitySet(from);
    panel.SelectGeometry(geometry);
    panel.SelectSize(3);
    for (const TPanelField field : AllFields) {
        panel.SetFieldText(field, FilledTexts[static_cast<std::size_t>(field)]);
    }
    host.RecordChanges();
    panel.SelectQuantitySet(to);

    const TSetSwitch expectedSwitch = SwitchTo(to);
    std::vector<TChange> expectedChanges;
    TTexts expectedTexts = FilledTexts;
    for (const TPanelField field : expectedSwitch.cleared) {
        expectedChanges.push_back(TextChange(field));
        expectedTexts[static_cast<std::size_t>(field)].clear();
    }
    TStates expectedStates{};
    for (std::size_t i = 0; i < 4; ++i) {
        expectedStates[i] = expectedSwitch.numberStates[i];
        expectedChanges.push_back(StateChange(AllControls[i]));
    }
    if (expectedSwitch.appliesGeometryRule) {
        const TGeometryRule rule = RuleFor(geometry);
        expectedStates[4] = rule.diameter;
        expectedStates[5] = rule.sizeList;
        for (const TChange& change : GeometryRuleChanges()) {
            expectedChanges.push_back(change);
        }
    } else {
        expectedStates[4] = expectedStates[5] = fsLocked;
        expectedChanges.push_back(StateChange(TInputControl::Edit5));
        expectedChanges.push_back(StateChange(ComboBox1));
    }

    EXPECT_EQ(FieldChanges(host), expectedChanges);
    EXPECT_EQ(Texts(panel), expectedTexts);
    EXPECT_EQ(States(panel), expectedStates);
    EXPECT_EQ(panel.SizeIndex(), 3);
    EXPECT_EQ(panel.SizeText(), "125");
    EXPECT_EQ(panel.Geometry(), geometry);
}

std::vector<TSetCase> AllSetChanges() {
    std::vector<TSetCase> cases;
    for (const TQuantitySet from : {qsQdTvS, qsVvS, qsQdTV}) {
        for (const TQuantitySet to : {qsQdTvS, qsVvS, qsQdTV}) {
            for (const TDuctGeometry geometry : {dgRound, dgRectangular, dgEnteredArea}) {
                if (from != to) {
                    cases.push_back({from, to, geometry});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Switches, QuantitySetSwitchTest, ::testing::ValuesIn(AllSetChanges()),
                         [](const auto& info) {
                             return "From" + std::to_string(static_cast<int>(info.param.from)) +
                                    "To" + std::to_string(static_cast<int>(info.param.to)) +
                                    "Geometry" +
                                    std::to_string(static_cast<int>(info.param.geometry));
                         });

struct TGeometryCase {
    TQuantitySet set;
    TDuctGeometry from;
    TDuctGeometry to;
};

class GeometrySwitchTest : public ::testing::TestWithParam<TGeometryCase> {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_P(GeometrySwitchTest, SetsTheGeometryControlsAndClearsNothing) {
    const auto [set, from, to] = GetParam();
    panel.SelectGeometry(from);
    panel.SelectQuantitySet(set);
    panel.SelectSize(9);
    for (const TPanelField field : AllFields) {
        panel.SetFieldText(field, FilledTexts[static_cast<std::size_t>(field)]);
    }
    TStates expectedStates = States(panel);
    host.RecordChanges();
    panel.SelectGeometry(to);

    std::vector<TChange> expectedChanges;
    if (set == qsQdTV) {
        expectedChanges = {StateChange(TInputControl::Edit5), StateChange(ComboBox1)};
        expectedStates[4] = expectedStates[5] = fsLocked;
    } else {
        expectedChanges = GeometryRuleChanges();
        expectedStates[4] = RuleFor(to).diameter;
        expectedStates[5] = RuleFor(to).sizeList;
    }
    EXPECT_EQ(FieldChanges(host), expectedChanges);
    EXPECT_EQ(Texts(panel), FilledTexts);
    EXPECT_EQ(States(panel), expectedStates);
    EXPECT_EQ(panel.SizeIndex(), 9);
    EXPECT_EQ(panel.QuantitySet(), set);
}

std::vector<TGeometryCase> AllGeometryChanges() {
    std::vector<TGeometryCase> cases;
    for (const TQuantitySet set : {qsQdTvS, qsVvS, qsQdTV}) {
        for (const TDuctGeometry from : {dgRound, dgRectangular, dgEnteredArea}) {
            for (const TDuctGeometry to : {dgRound, dgRectangular, dgEnteredArea}) {
                if (from != to) {
                    cases.push_back({set, from, to});
                }
            }
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Switches, GeometrySwitchTest, ::testing::ValuesIn(AllGeometryChanges()),
                         [](const auto& info) {
                             return "Set" + std::to_string(static_cast<int>(info.param.set)) +
                                    "From" + std::to_string(static_cast<int>(info.param.from)) +
                                    "To" + std::to_string(static_cast<int>(info.param.to));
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
