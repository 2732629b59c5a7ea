// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up where no display can be opened: one clear line and exit status 1, instead of Qt's
// abort with advice about reinstalling.
#pragma once

#include "ui/startup/command_line.h"

namespace vetrolan {

// Guards the construction of the Qt application: while it lives, the platform plugin's start-up
// messages are held back; if the plugin cannot start, the program prints one line that names the
// display variable it looked at and exits with status 1. On success the held messages are
// passed on unchanged.
class TDisplayCheck {
  public:
    // The command line as the application will get it: its -platform and -display options
    // name what is opened before the environment does.
    explicit TDisplayCheck(const TCommandLineReading& commandLine);
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;
};

}  // namespace vetrolan
