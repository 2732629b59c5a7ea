// SPDX-License-Identifier: GPL-3.0-or-later
// The program's identity as desktops see it: the window keeps its 32 × 32 icon in 16 colours,
// and the program, its desktop entry and its metainfo name the one component id under which
// the install rules put them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "ui/startup/application.h"
#include "ui/window/program_resources.h"
#include "vetrolan_config.h"

namespace {

QString ReadResource(const QString& name) {
    QFile file(QStringLiteral(VETROLAN_RESOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    auto matches =
        QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text);
    while (matches.hasNext()) {
        found << matches.next().captured(1);
    }
    return found;
}

}  // namespace

class TIdentityTest : public QObject {
    Q_OBJECT

    const QString id_ = QStringLiteral(VETROLAN_APP_ID);

  private Q_SLOTS:
    void initTestCase() { vetrolan::InitialiseApplication(); }

    void WindowIconIs32PixelsIn16Colours() {
        const QIcon icon = vetrolan::ApplicationIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        const QImage image =
            icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255, "partly transparent pixel");
                if (qAlpha(pixel) == 0) {
                    ++transparent;
                } else {
                    colours.insert(pixel);
                }
            }
        }
        QVERIFY(colours.size() <= 16);
        QVERIFY(colours.contains(qRgb(0, 0, 0)));
        QVERIFY(transparent > 0);
        QCOMPARE(QGuiApplication::windowIcon().availableSizes(), icon.availableSizes());
    }

    void ProgramNamesItsDesktopEntry() { QCOMPARE(QGuiApplication::desktopFileName(), id_); }

    void DesktopEntryNamesTheIconAndProgram() {
        const QString entry = ReadResource(id_ + QStringLiteral(".desktop"));
        QVERIFY(!entry.isEmpty());
        QCOMPARE(Captures(entry, QStringLiteral("^Icon=(.*)$")), QStringList{id_});
        QCOMPARE(Captures(entry, QStringLiteral("^Exec=(.*)$")), QStringList{"vetrolan"});
    }

    void MetainfoNamesTheIdLicenceAndRelease() {
        const QString metainfo = ReadResource(id_ + QStringLiteral(".metainfo.xml"));
        QVERIFY(!metainfo.isEmpty());
        QCOMPARE(Captures(metainfo, QStringLiteral("<id>(.*)</id>")), QStringList{id_});
        QCOMPARE(Captures(metainfo, QStringLiteral("<launchable type=\"desktop-id\">(.*)</")),
                 QStringList{id_ + QStringLiteral(".desktop")});
        QCOMPARE(Captures(metainfo, QStringLiteral("<icon type=\"stock\">(.*)</icon>")),
                 QStringList{id_});
        QCOMPARE(Captures(metainfo, QStringLiteral("<project_license>(.*)</")),
                 QStringList{"GPL-3.0-or-later"});
        QCOMPARE(Captures(metainfo, QStringLiteral("<release version=\"([^\"]*)\"")),
                 QStringList{VETROLAN_VERSION});
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    TIdentityTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "identity_test.moc"
