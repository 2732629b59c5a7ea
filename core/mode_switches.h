// SPDX-License-Identifier: GPL-3.0-or-later
// The switches that run when a selector's value changes: they clear the fields that no longer
// belong and lock or open the input controls.
#pragma once

namespace vetrolan {

class TDuctPanel;

void SwitchQuantitySet(TDuctPanel& panel);
void SwitchGeometry(TDuctPanel& panel);

}  // namespace vetrolan
