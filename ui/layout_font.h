// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window's layout and the dialog units that the dialogs measure with.
#pragma once

#include <QFont>

namespace vetrolan {

// The face that the layout names. It is requested by this name; a registered substitute of
// the same widths stands in for it where it is not installed.
inline constexpr const char* LayoutFaceName = "MS Sans Serif";

// Registers the substitutes for the layout's face; calling it again does nothing more.
void RegisterFontSubstitutes();

// The pixel size at which the layout's face shows a requested character height. The face
// comes in fixed sizes: a request shows at the largest size not above it, and a request
// below the smallest size at the smallest.
int ShownPixelSize(int characterHeight);

// The layout's face, regular, for a requested character height in pixels ("font n").
QFont LayoutFont(int characterHeight);

// The window's font, which its edit boxes, combo box and buttons use: the face's smallest
// size.
QFont WindowFont();

// The value prompt's font: a character height of 8 points at the screen's density.
QFont PromptFont();

// The dialog units of a font: X is the width of the 52 letters "A".."Z" "a".."z" divided by
// 52 (remainder dropped), Y the font's line height.
struct TDialogUnits {
    int X = 0;
    int Y = 0;

    // n·X/4 and n·Y/8, rounded to the nearest pixel, a half upward.
    int Horizontal(int n) const { return (n * X + 2) / 4; }
    int Vertical(int n) const { return (n * Y + 4) / 8; }
};

TDialogUnits DialogUnitsOf(const QFont& font);

}  // namespace vetrolan
