// SPDX-License-Identifier: GPL-3.0-or-later
// The layout description: one control per name, a tab order without gaps, labels that name
// inputs of the layout, one accelerator per button, every control inside the client area, and
// the sizes that the layout's face shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "layout/window_layout.h"

namespace vetrolan::layout {
namespace {

// The text with every character outside ASCII as "?", for a failure's message.
std::string QuotedForTest(std::u16string_view text) {
    std::string ascii;
    for (const char16_t code : text) {
        ascii += code < 0x80 ? static_cast<char>(code) : '?';
    }
    return ascii;
}

bool IsInput(const TControl* control) {
    return control != nullptr &&
           (control->Kind == TControlKind::Edit || control->Kind == TControlKind::ComboBox);
}

TEST(LayoutTest, EveryNameStandsForOneControl) {
    std::set<std::string_view> names;
    for (const TControl& control : MainWindowControls()) {
        EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
        EXPECT_EQ(FindControl(control.Name), &control) << control.Name;
    }
    EXPECT_EQ(FindControl("Label18"), nullptr);
}

TEST(LayoutTest, TabOrderRunsWithoutGapsOverTheInputsButtonsAndGroups) {
    std::vector<int> indices;
    for (const TControl& control : MainWindowControls()) {
        const bool takesTab =
            control.Kind == TControlKind::Edit || control.Kind == TControlKind::ComboBox ||
            control.Kind == TControlKind::Button || control.Kind == TControlKind::RadioGroup;
        EXPECT_EQ(control.TabIndex.has_value(), takesTab) << control.Name;
        if (control.TabIndex) {
            indices.push_back(*control.TabIndex);
        }
    }
    std::sort(indices.begin(), indices.end());
    for (std::size_t position = 0; position < indices.size(); ++position) {
        EXPECT_EQ(indices[position], static_cast<int>(position));
    }
}

TEST(LayoutTest, LabelsNameInputsOfTheLayoutOnce) {
    std::set<std::string_view> labelled;
    for (const TControl& control : MainWindowControls()) {
        if (!control.LabelFor.empty()) {
            EXPECT_EQ(control.Kind, TControlKind::Label) << control.Name;
            EXPECT_TRUE(IsInput(FindControl(control.LabelFor))) << control.Name;
            EXPECT_TRUE(labelled.insert(control.LabelFor).second) << control.LabelFor;
        }
    }
    for (const TControl& control : MainWindowControls()) {
        if (IsInput(&control)) {
            EXPECT_TRUE(labelled.contains(control.Name)) << control.Name;
        }
    }
}

TEST(LayoutTest, EachButtonHasAnAcceleratorOfItsOwn) {
    std::set<char> letters;
    for (const TControl& control : MainWindowControls()) {
        if (control.Kind == TControlKind::Button) {
            ASSERT_TRUE(control.Accelerator().has_value()) << control.Name;
            EXPECT_TRUE(letters.insert(*control.Accelerator()).second) << control.Name;
        } else {
            EXPECT_FALSE(control.Accelerator().has_value()) << control.Name;
        }
    }
}

TEST(LayoutTest, AcceleratorIsTheUpperCaseLetterAfterTheMark) {
    const struct {
        std::u16string_view text;
        std::optional<char> letter;
    } cases[] = {{u">> Vypočti d&T", 'T'},    {u">> Vypočti &v", 'V'},
                 {u"no mark", std::nullopt},  {u"mark at the end&", std::nullopt},
                 {u"digit &1", std::nullopt}, {u"letter &č", std::nullopt}};
    for (const auto& item : cases) {
        const TControl control{
            .Name = "Button", .Kind = TControlKind::Button, .Place = {}, .Text = item.text};
        EXPECT_EQ(control.Accelerator(), item.letter) << QuotedForTest(item.text);
    }
}

TEST(LayoutTest, EveryControlLiesInsideTheClientArea) {
    for (const TControl& control : MainWindowControls()) {
        const TPlace& place = control.Place;
        EXPECT_GE(place.Left, 0) << control.Name;
        EXPECT_GE(place.Top, 0) << control.Name;
        EXPECT_GT(place.Width, 0) << control.Name;
        EXPECT_GT(place.Height, 0) << control.Name;
        EXPECT_LE(place.Right(), MainForm.ClientWidth) << control.Name;
        EXPECT_LE(place.Top + place.Height, MainForm.ClientHeight) << control.Name;
    }
}

TEST(LayoutTest, ImagesShowDistinctFormulaPictures) {
    std::set<std::string_view> shown;
    for (const TControl& control : MainWindowControls()) {
        EXPECT_EQ(control.Kind == TControlKind::Image, !control.Picture.empty()) << control.Name;
        if (!control.Picture.empty()) {
            EXPECT_NE(std::find(FormulaPictures.begin(), FormulaPictures.end(), control.Picture),
                      FormulaPictures.end())
                << control.Name;
            EXPECT_TRUE(shown.insert(control.Picture).second) << control.Name;
        }
    }
    EXPECT_EQ(shown.size(), FormulaPictures.size());
}

// The face comes in 11, 13, 16, 19, 24 and 32 pixels: a request shows at the largest size
// not above it, below the smallest at the smallest.
TEST(LayoutTest, LayoutFaceShowsItsSizeAtOrBelowTheRequest) {
    const struct {
        int requested;
        int shown;
    } cases[] = {{1, 11},  {4, 11},  {7, 11},  {11, 11}, {12, 11}, {15, 13}, {16, 16},
                 {17, 16}, {19, 19}, {23, 19}, {25, 24}, {31, 24}, {32, 32}, {200, 32}};
    for (const auto& item : cases) {
        EXPECT_EQ(LayoutFace(item.requested).PixelSize(), item.shown) << item.requested;
    }
    const TFont other{.Family = "Liberation Sans", .Fallbacks = {}, .CharacterHeight = 15};
    EXPECT_EQ(other.PixelSize(), 15);
}

}  // namespace
}  // namespace vetrolan::layout
