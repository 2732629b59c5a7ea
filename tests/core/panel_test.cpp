// SPDX-License-Identifier: GPL-3.0-or-later
// The panel model: start state, selectors, size list, texts, states and host notifications.
#include "core/duct_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
using enum TFieldState;

class PanelTest : public ::testing::Test {
  protected:
    TScriptedHost host;
    TDuctPanel panel{host};
};

TEST_F(PanelTest, StartsInTheStartState) {
    EXPECT_EQ(testkit::FieldTexts(panel), testkit::TFieldTexts{});
    EXPECT_EQ(testkit::ControlStates(panel),
              (testkit::TControlStates{fsOpen, fsOpen, fsLocked, fsOpen, fsOpen, fsLocked}));
    EXPECT_EQ(panel.SizeIndex(), 0);
    EXPECT_EQ(panel.SizeText(), "80");
    EXPECT_EQ(panel.QuantitySet(), TQuantitySet::qsQdTvS);
    EXPECT_EQ(panel.Geometry(), TDuctGeometry::dgRound);
}

TEST_F(PanelTest, SelectorsHoldTheirItemsInOrder) {
    EXPECT_EQ(panel.QuantitySetItems(),
              (std::vector<std::string>{"Q, dT, v, S", "V, v, S", "Q, dT, V"}));
    EXPECT_EQ(panel.GeometryItems(),
              (std::vector<std::string>{"Kruhová", "Obdélníková", "Zadávat plochou"}));
}

TEST_F(PanelTest, TextIsKeptUnchangedAndReported) {
    host.RecordChanges();
    panel.SetFieldText(Edit5, "  1,5e x ");
    panel.SetFieldText(Label29, "250");
    EXPECT_EQ(panel.FieldText(Edit5), "  1,5e x ");
    EXPECT_EQ(panel.FieldText(Label29), "250");
    EXPECT_EQ(host.changes, (std::vector<TChange>{TextChange(Edit5), TextChange(Label29)}));
}

TEST_F(PanelTest, ClearFieldEmptiesOnlyThatField) {
    panel.SetFieldText(Edit1, "10");
    panel.SetFieldText(Edit2, "5");
    host.RecordChanges();
    panel.ClearField(Edit1);
    EXPECT_EQ(panel.FieldText(Edit1), "");
    EXPECT_EQ(panel.FieldText(Edit2), "5");
    EXPECT_EQ(host.changes, std::vector<TChange>{TextChange(Edit1)});
}

TEST_F(PanelTest, StateIsSetPerControlAndReported) {
    host.RecordChanges();
    panel.SetFieldState(TInputControl::ComboBox1, fsOpen);
    panel.SetFieldState(TInputControl::Edit4, fsLocked);
    EXPECT_EQ(panel.FieldState(TInputControl::ComboBox1), fsOpen);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit4), fsLocked);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsOpen);
    EXPECT_EQ(host.changes, (std::vector<TChange>{StateChange(TInputControl::ComboBox1),
                                                  StateChange(TInputControl::Edit4)}));
}

TEST_F(PanelTest, SelectingTheCurrentQuantitySetChangesNothing) {
    panel.SetFieldText(Edit1, "10");
    host.RecordChanges();
    panel.SelectQuantitySet(TQuantitySet::qsQdTvS);
    EXPECT_EQ(panel.FieldText(Edit1), "10");
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(PanelTest, SelectingTheCurrentGeometryChangesNothing) {
    panel.SetFieldText(Edit5, "200");
    panel.SetFieldState(TInputControl::Edit5, fsLocked);
    host.RecordChanges();
    panel.SelectGeometry(TDuctGeometry::dgRound);
    EXPECT_EQ(panel.FieldText(Edit5), "200");
    EXPECT_EQ(panel.FieldState(TInputControl::Edit5), fsLocked);
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(PanelTest, SelectingAnotherValueStoresItBeforeItsSwitchRuns) {
    host.RecordChanges();
    panel.SelectQuantitySet(TQuantitySet::qsVvS);
    EXPECT_EQ(panel.QuantitySet(), TQuantitySet::qsVvS);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.front().kind, TChangeKind::Selectors);
    EXPECT_EQ(panel.FieldState(TInputControl::Edit1), fsLocked);

    host.RecordChanges();
    panel.SelectGeometry(TDuctGeometry::dgRectangular);
    EXPECT_EQ(panel.Geometry(), TDuctGeometry::dgRectangular);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.front().kind, TChangeKind::Selectors);
    EXPECT_EQ(panel.FieldState(TInputControl::ComboBox1), fsOpen);
}

TEST(DuctSizesTest, EntryTextsAreTheSizesInDigits) {
    EXPECT_EQ(DuctSizeText(0), "80");
    EXPECT_EQ(DuctSizeText(14), "500");
    EXPECT_EQ(DuctSizeText(-1), "");
    EXPECT_EQ(DuctSizeText(15), "");
}

TEST_F(PanelTest, SelectSizeShowsTheEntryText) {
    for (int position = 0; position < static_cast<int>(DuctSizes.size()); ++position) {
        panel.SelectSize(position);
        EXPECT_EQ(panel.SizeIndex(), position);
        EXPECT_EQ(panel.SizeText(), std::to_string(DuctSizes[static_cast<std::size_t>(position)]));
    }
}

TEST_F(PanelTest, SelectSizeOutsideTheListKeepsTheSelection) {
    panel.SelectSize(6);
    host.RecordChanges();
    panel.SelectSize(-1);
    panel.SelectSize(15);
    EXPECT_EQ(panel.SizeIndex(), 6);
    EXPECT_EQ(panel.SizeText(), "200");
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(PanelTest, EditedSizeLineLeavesNoSelection) {
    host.RecordChanges();
    panel.SetSizeText("20");
    EXPECT_EQ(panel.SizeIndex(), std::nullopt);
    EXPECT_EQ(panel.SizeText(), "20");
    EXPECT_EQ(host.changes, std::vector<TChange>{{TChangeKind::SizeList}});
    panel.SelectSize(3);
    EXPECT_EQ(panel.SizeIndex(), 3);
    EXPECT_EQ(panel.SizeText(), "125");
}

struct TFindCase {
    const char* text;
    std::optional<int> position;
};

void PrintTo(const TFindCase& item, std::ostream* out) {
    *out << '"' << item.text << '"';
}

class FindDuctSizeTest : public ::testing::TestWithParam<TFindCase> {};

TEST_P(FindDuctSizeTest, FindsTheFirstEntryBeginningWithTheText) {
    EXPECT_EQ(FindDuctSize(GetParam().text), GetParam().position) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    SizeList, FindDuctSizeTest,
    ::testing::Values(TFindCase{"8", 0}, TFindCase{"80", 0}, TFindCase{"1", 1}, TFindCase{"11", 2},
                      TFindCase{"12", 3}, TFindCase{"2", 6}, TFindCase{"22", 7}, TFindCase{"25", 8},
                      TFindCase{"4", 12}, TFindCase{"45", 13}, TFindCase{"500", 14},
                      TFindCase{"6", std::nullopt}, TFindCase{"0", std::nullopt},
                      TFindCase{"800", std::nullopt}, TFindCase{"5000", std::nullopt},
                      TFindCase{" 80", std::nullopt}));

TEST_F(PanelTest, PromptsAndMessagesGoToTheHost) {
    host.QueueAnswers({"500"});
    EXPECT_EQ(panel.PromptValue("caption", "prompt"), "500");
    EXPECT_EQ(panel.PromptValue("again", "empty"), "");
    panel.ShowErrorMessage("message");
    EXPECT_EQ(host.prompts,
              (std::vector<testkit::TPromptCall>{{"caption", "prompt"}, {"again", "empty"}}));
    EXPECT_EQ(host.unansweredPrompts, 1);
    EXPECT_EQ(host.errorMessages, std::vector<std::string>{"message"});
}

}  // namespace
}  // namespace vetrolan
