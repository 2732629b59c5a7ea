// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/mode_switches.h"

#include <initializer_list>

#include "core/duct_panel.h"

namespace vetrolan {

namespace {

void ClearFields(TDuctPanel& panel, std::initializer_list<TPanelField> fields) {
    for (const TPanelField field : fields) {
        panel.ClearField(field);
    }
}

// Sets the states of Edit1 to Edit4, in this order.
void SetNumberFieldStates(TDuctPanel& panel, TFieldState q, TFieldState dT, TFieldState flow,
                          TFieldState v) {
    panel.SetFieldState(TInputControl::Edit1, q);
    panel.SetFieldState(TInputControl::Edit2, dT);
    panel.SetFieldState(TInputControl::Edit3, flow);
    panel.SetFieldState(TInputControl::Edit4, v);
}

// Opens the control that supplies the area for the geometry: the size list first, then DN.
// Does nothing while no geometry is selected (during start-up).
void ApplyGeometryRule(TDuctPanel& panel) {
    const auto geometry = panel.Geometry();
    if (!geometry) {
        return;
    }
    using enum TFieldState;
    const bool rectangular = *geometry == TDuctGeometry::dgRectangular;
    const bool round = *geometry == TDuctGeometry::dgRound;
    panel.SetFieldState(TInputControl::ComboBox1, rectangular ? fsOpen : fsLocked);
    panel.SetFieldState(TInputControl::Edit5, round ? fsOpen : fsLocked);
}

void LockGeometryControls(TDuctPanel& panel) {
    panel.SetFieldState(TInputControl::Edit5, TFieldState::fsLocked);
    panel.SetFieldState(TInputControl::ComboBox1, TFieldState::fsLocked);
}

}  // namespace

void SwitchQuantitySet(TDuctPanel& panel) {
    const auto quantitySet = panel.QuantitySet();
    if (!quantitySet) {
        return;
    }
    using enum TPanelField;
    using enum TFieldState;
    switch (*quantitySet) {
        case TQuantitySet::qsQdTvS:
            ClearFields(panel, {Edit1, Edit2, Edit4, Edit5, Label29, Label30});
            SetNumberFieldStates(panel, fsOpen, fsOpen, fsLocked, fsOpen);
            ApplyGeometryRule(panel);
            break;
        case TQuantitySet::qsVvS:
            ClearFields(panel, {Edit3, Edit4, Edit5, Label29, Label30});
            SetNumberFieldStates(panel, fsLocked, fsLocked, fsOpen, fsOpen);
            ApplyGeometryRule(panel);
            break;
        case TQuantitySet::qsQdTV:
            ClearFields(panel, {Edit1, Edit2, Edit3});
            SetNumberFieldStates(panel, fsOpen, fsOpen, fsOpen, fsLocked);
            LockGeometryControls(panel);
            break;
    }
}

void SwitchGeometry(TDuctPanel& panel) {
    if (panel.QuantitySet() == TQuantitySet::qsQdTV) {
        LockGeometryControls(panel);
    } else {
        ApplyGeometryRule(panel);
    }
}

}  // namespace vetrolan
