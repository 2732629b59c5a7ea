// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a control's window takes input: not while a modal window of another window (a prompt,
// an error message, a failure box) is open. Qt keeps the mouse and the keys from a blocked
// window, but not an assistive technology's actions and edits, which reach the controls
// directly; every way in that acts asks this first.
#pragma once

class QWidget;

namespace vetrolan {

bool IsBlockedByModalWindow(const QWidget& control);

}  // namespace vetrolan
