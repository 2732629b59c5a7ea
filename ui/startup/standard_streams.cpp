// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vetrolan {

namespace {

bool IsClosed(int descriptor) {
    return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// The lower descriptors are open by now, so /dev/null takes the closed number; should it not,
// it is moved there.
void ReopenOnNull(int descriptor, int mode) {
    const int opened = open("/dev/null", mode);
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    }
}

}  // namespace

TClosedStandardStreams ReopenClosedStandardStreams() {
    TClosedStandardStreams closed{IsClosed(STDIN_FILENO), IsClosed(STDOUT_FILENO),
                                  IsClosed(STDERR_FILENO)};
    if (closed.input) {
        ReopenOnNull(STDIN_FILENO, O_RDONLY);
    }
    if (closed.output) {
        ReopenOnNull(STDOUT_FILENO, O_WRONLY);
    }
    if (closed.error) {
        ReopenOnNull(STDERR_FILENO, O_WRONLY);
    }
    return closed;
}

}  // namespace vetrolan
