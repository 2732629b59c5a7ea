// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace vetrolan {

namespace {

// Character heights in pixels of the sizes that the layout's face comes in, at 96 pixels
// per inch (8, 10, 12, 14, 18 and 24 points).
constexpr std::array<int, 6> FaceSizes = {11, 13, 16, 19, 24, 32};

constexpr int PromptPointSize = 8;
constexpr double PointsPerInch = 72.0;
constexpr double LayoutPixelsPerInch = 96.0;

double ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : LayoutPixelsPerInch;
}

}  // namespace

void RegisterFontSubstitutes() {
    // Liberation Sans has nearly the widths of the layout's face; DejaVu Sans is the fallback.
    const QStringList substitutes = {"Liberation Sans", "DejaVu Sans"};
    if (QFont::substitutes(LayoutFaceName) != substitutes) {
        QFont::removeSubstitutions(LayoutFaceName);
        QFont::insertSubstitutions(LayoutFaceName, substitutes);
    }
}

int ShownPixelSize(int characterHeight) {
    int shown = FaceSizes.front();
    for (int size : FaceSizes) {
        if (size <= characterHeight) {
            shown = size;
        }
    }
    return shown;
}

QFont LayoutFont(int characterHeight) {
    RegisterFontSubstitutes();
    QFont font(LayoutFaceName);
    font.setPixelSize(ShownPixelSize(characterHeight));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont WindowFont() {
    return LayoutFont(FaceSizes.front());
}

QFont PromptFont() {
    const double height = PromptPointSize * ScreenPixelsPerInch() / PointsPerInch;
    return LayoutFont(static_cast<int>(std::lround(height)));
}

TDialogUnits DialogUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return TDialogUnits{metrics.horizontalAdvance(letters) / 52, metrics.height()};
}

}  // namespace vetrolan
