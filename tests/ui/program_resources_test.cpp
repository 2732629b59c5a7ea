// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in resources: each formula picture that the build rendered is its SVG drawing
// as the drawing renders now, pixel for pixel, and the application icon is its XPM source.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "tests/ui/ui_test_support.h"
#include "ui/window/program_resources.h"

using namespace vetrolan;

class TProgramResourcesTest : public QObject {
    Q_OBJECT

  private:
    static QString SourcePath(const char* name) {
        return QStringLiteral(VETROLAN_RESOURCE_DIR "/") + QString::fromLatin1(name);
    }

    // The drawing rendered as the window once rendered it at start: at its own size on a
    // white ground, on the layout's 96 pixels per inch.
    static QImage RenderedDrawing(const QString& path) {
        QSvgRenderer renderer(path);
        QImage drawing(renderer.defaultSize(), QImage::Format_RGB32);
        drawing.setDotsPerMeterX(3780);
        drawing.setDotsPerMeterY(3780);
        drawing.fill(Qt::white);
        QPainter painter(&drawing);
        renderer.render(&painter);
        return drawing;
    }

  private Q_SLOTS:
    void formulaPictureIsItsDrawing_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("drawing");
        QTest::newRow("1 temperature difference") << 1 << SourcePath("formula_temp_diff.svg");
        QTest::newRow("2 area") << 2 << SourcePath("formula_area.svg");
        QTest::newRow("3 flow") << 3 << SourcePath("formula_flow.svg");
    }

    void formulaPictureIsItsDrawing() {
        QFETCH(int, number);
        QFETCH(QString, drawing);
        const QImage expected = RenderedDrawing(drawing);
        QVERIFY(!expected.isNull());
        const QImage picture =
            FormulaPicture(number).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(picture.size(), expected.size());
        QVERIFY(picture == expected);
    }

    void noPictureOutsideOneToThree() {
        for (int number : {0, 4, -1}) {
            QVERIFY(FormulaPicture(number).isNull());
        }
    }

    void iconIsItsXpmSource() {
        const QImage expected(SourcePath("vetrolan.xpm"), "XPM");
        QVERIFY(!expected.isNull());
        const QIcon icon = ApplicationIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage shown = icon.pixmap(QSize(32, 32)).toImage();
        QVERIFY(shown.convertToFormat(QImage::Format_ARGB32) ==
                expected.convertToFormat(QImage::Format_ARGB32));
    }
};

VETROLAN_UI_TEST_MAIN(TProgramResourcesTest)
#include "program_resources_test.moc"
