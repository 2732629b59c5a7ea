// SPDX-License-Identifier: GPL-3.0-or-later
// How the window's own kinds of controls show to assistive technologies, where Qt's generic
// interfaces would expose them wrongly: the main window as a window (Qt's generic widget is a
// filler), a result label with its whole result as its value and text (not the shortened text
// on screen), a combo box under its accessible name (Qt on Unix names it by its current text),
// edit boxes and result labels whose texts answer every query by boundary at once (Qt's can
// loop forever at a text's end), a message box that reads its sentence without its layout
// marks, and buttons, radio buttons, edit boxes and the combo box that do nothing a client asks
// while a modal window of another window is open (Qt's act even then).
#pragma once

struct QMetaObject;

namespace vetrolan {

// Installs the interface factory once, showing the widgets of the main window's class as a
// window; later calls do nothing.
void InstallAccessibleInterfaces(const QMetaObject& mainWindowClass);

}  // namespace vetrolan
