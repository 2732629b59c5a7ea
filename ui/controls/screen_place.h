// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window stands so that it stays on the screen.
#pragma once

#include <QPoint>
#include <QRect>

namespace vetrolan {

// The place of a whole window (frame included) that keeps it inside the screen's available
// area: its own place where it fits there; otherwise moved in on each axis just enough that it
// does; at the area's left or top edge on an axis along which it cannot fit at all.
QPoint KeptOnScreen(const QRect& whole, const QRect& available);

}  // namespace vetrolan
