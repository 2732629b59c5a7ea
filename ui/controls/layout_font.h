// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window's layout and the dialog units that the dialogs measure with.
#pragma once

#include <QFont>

#include "layout/dialog_layout.h"
#include "layout/window_layout.h"

namespace vetrolan {

// Registers the substitutes for the layout's face; calling it again does nothing more.
void RegisterFontSubstitutes();

// The layout's face, regular, for a requested character height in pixels ("font n").
QFont LayoutFont(int characterHeight);

// A font of the layout description.
QFont LayoutFontOf(const layout::TFont& font);

// The window's font, which its edit boxes, combo box and buttons use: the face's smallest
// size.
QFont WindowFont();

// The value prompt's font: a character height of 8 points at the screen's density.
QFont PromptFont();

using layout::TDialogUnits;

// The dialog units of a font, measured in it.
TDialogUnits DialogUnitsOf(const QFont& font);

}  // namespace vetrolan
