// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG drawing at its own size on a white ground and writes it as a PNG picture.
// The build runs it to make the formula pictures from their SVG sources, so that the program
// needs neither Qt SVG nor the drawing's parsing when it starts.
//
//   render_svg <drawing.svg> <picture.png> [scale]
//
// Text is laid out at 96 pixels per inch, the density that the window's layout is drawn for.
// With a scale (1.5, 2) the drawing, laid out as at its own size, is rendered that many times
// larger, for screens with that many device pixels to a pixel of the layout.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr double LayoutPixelsPerInch = 96.0;
constexpr double MetresPerInch = 0.0254;
constexpr double MaxScale = 8.0;

int Fail(const char* why, const char* path) {
    std::fprintf(stderr, "render_svg: %s: %s\n", why, path);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: render_svg <drawing.svg> <picture.png> [scale]\n");
        return 2;
    }
    const double scale = argc == 4 ? QByteArray(argv[3]).toDouble() : 1.0;
    if (!(scale >= 1.0 && scale <= MaxScale)) {
        return Fail("not a scale from 1 to 8", argv[3]);
    }
    // Text needs the font database of a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        return Fail("not a valid SVG drawing", argv[1]);
    }
    const QSizeF size = QSizeF(renderer.defaultSize()) * scale;
    QImage picture(size.toSize(), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(LayoutPixelsPerInch / MetresPerInch);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (scale == 1.0) {
        renderer.render(&painter);
    } else {
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return Fail("cannot write", argv[2]);
    }
    return 0;
}
