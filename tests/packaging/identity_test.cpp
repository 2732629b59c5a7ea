// SPDX-License-Identifier: GPL-3.0-or-later
// The program's identity as desktops see it: the window keeps its 32 × 32 icon in 16 colours,
// and the program, its desktop entry and its metainfo name the one component id under which
// the install rules put them.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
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

// The keys of the desktop entry's main group with their values; a translation's key carries its
// locale, as in "Comment[cs]".
QMap<QString, QString> DesktopEntryKeys(const QString& entry) {
    QMap<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString& line : entry.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        } else if (inMainGroup && line.contains(QLatin1Char('='))) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            keys.insert(line.left(equals), line.mid(equals + 1));
        }
    }
    return keys;
}

QStringList DesktopList(const QString& value) {
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The texts of the metainfo's elements of one name, by their xml:lang ("" where it has none).
QMultiMap<QString, QString> MetainfoTexts(const QString& metainfo, const QString& element) {
    QMultiMap<QString, QString> texts;
    QXmlStreamReader reader(metainfo);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            const QString lang = reader.attributes().value(QStringLiteral("xml:lang")).toString();
            texts.insert(lang, reader.readElementText().simplified());
        }
    }
    return reader.hasError() ? QMultiMap<QString, QString>{} : texts;
}

// What people search for; both languages find the program under its package's name too.
const QStringList EnglishKeywords{"duct", "ventilation", "HVAC", "calculator", "Vetrolan"};
const QStringList CzechKeywords{"vzduchotechnika", "potrubí", "Vetrolan"};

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

    // An English default with a Czech translation for every text a menu or search shows; the
    // name is the program's own in both.
    void DesktopEntryIsEnglishWithCzech_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            QTest::newRow(key) << QString::fromLatin1(key);
        }
    }

    void DesktopEntryIsEnglishWithCzech() {
        QFETCH(QString, key);
        const auto keys = DesktopEntryKeys(ReadResource(id_ + QStringLiteral(".desktop")));
        const QString english = keys.value(key);
        const QString czech = keys.value(key + QStringLiteral("[cs]"));
        QVERIFY2(!english.isEmpty(), qPrintable(key));
        QVERIFY2(!czech.isEmpty(), qPrintable(key + QStringLiteral("[cs]")));
        QVERIFY2(english != czech, qPrintable(key + QStringLiteral(" is not translated")));
        // The default is English: none of the Czech letters with diacritics outside the
        // Czech keywords that the default keeps for Czech users on other locales.
        QString text = english;
        for (const QString& word : CzechKeywords) {
            text.remove(word);
        }
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[áčďéěíňóřšťúůýž]"))),
                 qPrintable(key + QStringLiteral("=") + english));
    }

    void MetainfoIsEnglishWithCzech_data() {
        QTest::addColumn<QString>("element");
        for (const char* element : {"summary", "developer_name", "p"}) {
            QTest::newRow(element) << QString::fromLatin1(element);
        }
    }

    void MetainfoIsEnglishWithCzech() {
        QFETCH(QString, element);
        const auto texts =
            MetainfoTexts(ReadResource(id_ + QStringLiteral(".metainfo.xml")), element);
        const QStringList english = texts.values(QString());
        const QStringList czech = texts.values(QStringLiteral("cs"));
        QVERIFY2(!english.isEmpty(), qPrintable(element));
        QCOMPARE(czech.size(), english.size());
        QCOMPARE(texts.size(), english.size() + czech.size());
        for (const QString& text : czech) {
            QVERIFY2(!english.contains(text), qPrintable(text));
        }
    }

    // The keywords of the desktop entry and of the metainfo, by language.
    void KeywordsFindTheProgram_data() {
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("czech");
        const auto entry = DesktopEntryKeys(ReadResource(id_ + QStringLiteral(".desktop")));
        QTest::newRow("desktop entry") << DesktopList(entry.value(QStringLiteral("Keywords")))
                                       << DesktopList(entry.value(QStringLiteral("Keywords[cs]")));
        const auto metainfo = MetainfoTexts(ReadResource(id_ + QStringLiteral(".metainfo.xml")),
                                            QStringLiteral("keyword"));
        QTest::newRow("metainfo") << metainfo.values(QString())
                                  << metainfo.values(QStringLiteral("cs"));
    }

    void KeywordsFindTheProgram() {
        QFETCH(QStringList, english);
        QFETCH(QStringList, czech);
        for (const QString& word : EnglishKeywords + CzechKeywords) {
            QVERIFY2(english.contains(word), qPrintable(word));
        }
        for (const QString& word : CzechKeywords) {
            QVERIFY2(czech.contains(word), qPrintable(word));
        }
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
