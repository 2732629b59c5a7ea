// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/font_config_start.h"

#ifdef VETROLAN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vetrolan {

TFontConfigStart::TFontConfigStart() {
#ifdef VETROLAN_HAVE_FONTCONFIG
    // The configuration that FcInit loads becomes the current one, which Qt then uses.
    fontConfigInitialiser_ = std::thread([] { FcInit(); });
#endif
}

TFontConfigStart::~TFontConfigStart() {
    Await();
}

void TFontConfigStart::Await() {
    if (fontConfigInitialiser_.joinable()) {
        fontConfigInitialiser_.join();
    }
}

}  // namespace vetrolan
