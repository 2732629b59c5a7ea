// SPDX-License-Identifier: GPL-3.0-or-later
// fontconfig's initialisation, started on a second thread while the application starts.
#pragma once

#include <thread>

namespace vetrolan {

// Reading fontconfig's configuration files and caches takes milliseconds, and Qt does it
// only when the first text is measured. Started first thing, it runs while the application
// connects to the display; Await() waits for it before the first text, so that the font
// database never initialises it a second time beside it. Without fontconfig it does nothing.
class TFontConfigStart {
  public:
    TFontConfigStart();
    ~TFontConfigStart();
    TFontConfigStart(const TFontConfigStart&) = delete;
    TFontConfigStart& operator=(const TFontConfigStart&) = delete;

    void Await();

  private:
    std::thread fontConfigInitialiser_;
};

}  // namespace vetrolan
