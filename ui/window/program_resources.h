// SPDX-License-Identifier: GPL-3.0-or-later
// The resources compiled into the program: the application icon and the formula pictures.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace vetrolan {

// Registers the compiled-in formula pictures; calling it again does nothing more.
void InitialiseResources();

// The application icon: a 32 × 32 line drawing of a valve in 16 colours.
QIcon ApplicationIcon();

// The three formula pictures, 1 to 3, each at its own drawing size.
QPixmap FormulaPicture(int number);

// A compiled-in formula picture by its file name; none for a name that is not one.
QPixmap FormulaPicture(std::string_view fileName);

}  // namespace vetrolan
