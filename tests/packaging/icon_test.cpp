// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop icon reads on light and dark panels: at every hicolor size, laid on a panel, a
// good part of it stands out from the panel, and its lines stand out from the ground they
// are drawn on. Contrast is the ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), of
// WCAG 2.1 (W3C Recommendation, 2018, "contrast ratio" and "relative luminance"); 3 : 1 is its
// least contrast for graphical objects (success criterion 1.4.11, non-text contrast).
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

constexpr double GraphicsContrast = 3.0;
// At least one in this many of the icon's pixels must stand out from a panel.
constexpr qsizetype StandingOutOneIn = 4;

double Linear(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A pixel of the icon laid over the panel's colour (non-premultiplied source over).
QRgb Over(QRgb pixel, QRgb panel) {
    const int alpha = qAlpha(pixel);
    const auto mix = [alpha](int top, int bottom) {
        return (top * alpha + bottom * (255 - alpha) + 127) / 255;
    };
    return qRgb(mix(qRed(pixel), qRed(panel)), mix(qGreen(pixel), qGreen(panel)),
                mix(qBlue(pixel), qBlue(panel)));
}

// The rendered PNGs, one per hicolor size.
QStringList IconPaths() {
    return QStringLiteral(VETROLAN_ICON_PNGS).split(QLatin1Char('|'));
}

// The pixels of the icon at PATH whose opacity is at least LEAST_ALPHA; none where it cannot
// be read.
QList<QRgb> IconPixels(const QString& path, int leastAlpha) {
    const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> pixels;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) >= leastAlpha) {
                pixels << icon.pixel(x, y);
            }
        }
    }
    return pixels;
}

}  // namespace

class TIconTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void StandsOutFromPanels_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRgb>("panel");
        // Panels of common desktops: Breeze's light and dark window colours, Adwaita's light
        // and dark header bars, and the two extremes.
        const struct {
            const char* name;
            QRgb colour;
        } panels[] = {
            {"white", qRgb(255, 255, 255)},         {"Breeze light", qRgb(239, 240, 241)},
            {"Adwaita light", qRgb(235, 235, 235)}, {"Adwaita dark", qRgb(48, 48, 48)},
            {"Breeze dark", qRgb(49, 54, 59)},      {"black", qRgb(0, 0, 0)},
        };
        for (const QString& path : IconPaths()) {
            for (const auto& panel : panels) {
                QTest::newRow(qPrintable(QFileInfo(QFileInfo(path).path()).fileName() +
                                         QStringLiteral(" on ") + QLatin1String(panel.name)))
                    << path << panel.colour;
            }
        }
    }

    void StandsOutFromPanels() {
        QFETCH(QString, path);
        QFETCH(QRgb, panel);
        const QList<QRgb> drawn = IconPixels(path, 1);
        QVERIFY2(!drawn.isEmpty(), qPrintable(path));
        const auto standingOut = std::count_if(drawn.begin(), drawn.end(), [panel](QRgb pixel) {
            return Contrast(Over(pixel, panel), panel) >= GraphicsContrast;
        });
        QVERIFY2(
            standingOut * StandingOutOneIn >= drawn.size(),
            qPrintable(
                QStringLiteral("%1 of %2 pixels stand out").arg(standingOut).arg(drawn.size())));
    }

    // The lines against their ground: among the icon's opaque pixels the darkest and the
    // lightest differ by at least the contrast for graphics, whatever the panel.
    void LinesStandOutFromTheirGround_data() {
        QTest::addColumn<QString>("path");
        for (const QString& path : IconPaths()) {
            QTest::newRow(qPrintable(QFileInfo(QFileInfo(path).path()).fileName())) << path;
        }
    }

    void LinesStandOutFromTheirGround() {
        QFETCH(QString, path);
        const QList<QRgb> opaque = IconPixels(path, 255);
        QVERIFY2(!opaque.isEmpty(), qPrintable(path));
        double darkest = 1.0;
        double lightest = 0.0;
        for (const QRgb pixel : opaque) {
            darkest = std::min(darkest, Luminance(pixel));
            lightest = std::max(lightest, Luminance(pixel));
        }
        QVERIFY2((lightest + 0.05) / (darkest + 0.05) >= GraphicsContrast,
                 qPrintable(QStringLiteral("luminance %1 to %2").arg(darkest).arg(lightest)));
    }
};

QTEST_APPLESS_MAIN(TIconTest)
#include "icon_test.moc"
