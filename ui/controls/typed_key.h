// SPDX-License-Identifier: GPL-3.0-or-later
// Tells typed characters apart from editing shortcuts and navigation keys.
#pragma once

class QKeyEvent;

namespace vetrolan {

// A key press that types characters: it carries text made only of printable characters or
// the backspace, and no Control or Meta modifier asks for a shortcut (Control with Alt is
// the AltGr of some desktops and still types). Copy, paste, undo, arrows, Delete and the
// like are no typed characters.
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace vetrolan
