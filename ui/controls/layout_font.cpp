// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/layout_font.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <cmath>

namespace vetrolan {

namespace {

constexpr double PointsPerInch = 72.0;
constexpr double LayoutPixelsPerInch = 96.0;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double ScreenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : LayoutPixelsPerInch;
}

}  // namespace

void RegisterFontSubstitutes() {
    const QString face = Text(layout::LayoutFaceName);
    QStringList substitutes;
    for (const std::string_view substitute : layout::LayoutFaceSubstitutes) {
        substitutes.append(Text(substitute));
    }
    if (QFont::substitutes(face) != substitutes) {
        QFont::removeSubstitutions(face);
        QFont::insertSubstitutions(face, substitutes);
    }
}

QFont LayoutFont(int characterHeight) {
    RegisterFontSubstitutes();
    QFont font(Text(layout::LayoutFaceName));
    font.setPixelSize(layout::ShownPixelSize(characterHeight));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QFont LayoutFontOf(const layout::TFont& font) {
    if (font.IsLayoutFace()) {
        return LayoutFont(font.CharacterHeight);
    }
    QFont shown(Text(font.Family));
    QStringList families = {Text(font.Family)};
    for (const std::string_view fallback : font.Fallbacks) {
        families.append(Text(fallback));
    }
    shown.setFamilies(families);
    shown.setPixelSize(font.PixelSize());
    if (font.Bold) {
        shown.setBold(true);
    }
    if (font.Italic) {
        shown.setItalic(true);
    }
    return shown;
}

QFont WindowFont() {
    return LayoutFontOf(layout::MainForm.Font);
}

QFont PromptFont() {
    const double height = layout::DialogFontPoints * ScreenPixelsPerInch() / PointsPerInch;
    return LayoutFont(static_cast<int>(std::lround(height)));
}

TDialogUnits DialogUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString letters = QString::fromLatin1(layout::DialogUnitLetters);
    return TDialogUnits{metrics.horizontalAdvance(letters) / static_cast<int>(letters.size()),
                        metrics.height()};
}

}  // namespace vetrolan
