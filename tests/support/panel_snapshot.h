// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's fields and control states taken all at once, by ordinal, so that tests compare
// whole panels.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/duct_panel.h"

namespace vetrolan::testkit {

inline constexpr std::array<TPanelField, PanelFieldCount> AllFields = {
    TPanelField::Edit1, TPanelField::Edit2,   TPanelField::Edit3,  TPanelField::Edit4,
    TPanelField::Edit5, TPanelField::Label30, TPanelField::Label29};
inline constexpr std::array<TInputControl, InputControlCount> AllControls = {
    TInputControl::Edit1, TInputControl::Edit2, TInputControl::Edit3,
    TInputControl::Edit4, TInputControl::Edit5, TInputControl::ComboBox1};

using TFieldTexts = std::array<std::string, PanelFieldCount>;       // Edit1 to Label29
using TControlStates = std::array<TFieldState, InputControlCount>;  // Edit1 to ComboBox1

inline std::size_t FieldIndex(TPanelField field) {
    return static_cast<std::size_t>(field);
}
inline std::size_t ControlIndex(TInputControl control) {
    return static_cast<std::size_t>(control);
}

inline TFieldTexts FieldTexts(const TDuctPanel& panel) {
    TFieldTexts texts;
    for (const TPanelField field : AllFields) {
        texts[FieldIndex(field)] = panel.FieldText(field);
    }
    return texts;
}

inline void SetFieldTexts(TDuctPanel& panel, const TFieldTexts& texts) {
    for (const TPanelField field : AllFields) {
        panel.SetFieldText(field, texts[FieldIndex(field)]);
    }
}

inline TControlStates ControlStates(const TDuctPanel& panel) {
    TControlStates states{};
    for (const TInputControl control : AllControls) {
        states[ControlIndex(control)] = panel.FieldState(control);
    }
    return states;
}

}  // namespace vetrolan::testkit
