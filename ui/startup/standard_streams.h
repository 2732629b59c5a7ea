// SPDX-License-Identifier: GPL-3.0-or-later
// The standard descriptors 0, 1 and 2 of a program started with some of them closed.
#pragma once

namespace vetrolan {

// Which of the standard descriptors were closed at start.
struct TClosedStandardStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Reopens each closed standard descriptor on /dev/null, before anything else opens a file:
// otherwise the next file opened (the display's connection, say) would take the number, and
// what is written to standard error would land in it. Returns which were closed.
TClosedStandardStreams ReopenClosedStandardStreams();

}  // namespace vetrolan
