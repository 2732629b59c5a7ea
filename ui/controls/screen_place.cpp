// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/screen_place.h"

#include <algorithm>

namespace vetrolan {

namespace {

int KeptInside(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint KeptOnScreen(const QRect& whole, const QRect& available) {
    return {KeptInside(whole.x(), whole.width(), available.x(), available.width()),
            KeptInside(whole.y(), whole.height(), available.y(), available.height())};
}

}  // namespace vetrolan
