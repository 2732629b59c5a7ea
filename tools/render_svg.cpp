// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG drawing at its own size on a white ground and writes it as a PNG picture.
// The build runs it to make the formula pictures from their SVG sources, so that the program
// needs neither Qt SVG nor the drawing's parsing when it starts.
//
//   render_svg <drawing.svg> <picture.png>
//
// Text is laid out at 96 pixels per inch, the density that the window's layout is drawn for.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr double LayoutPixelsPerInch = 96.0;
constexpr double MetresPerInch = 0.0254;

int Fail(const char* why, const char* path) {
    std::fprintf(stderr, "render_svg: %s: %s\n", why, path);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_svg <drawing.svg> <picture.png>\n");
        return 2;
    }
    // Text needs the font database of a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        return Fail("not a valid SVG drawing", argv[1]);
    }
    QImage picture(renderer.defaultSize(), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(LayoutPixelsPerInch / MetresPerInch);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return Fail("cannot write", argv[2]);
    }
    return 0;
}
