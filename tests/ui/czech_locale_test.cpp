// SPDX-License-Identifier: GPL-3.0-or-later
// The program started under a Czech locale: the window takes the decimal comma from the
// locale, reads the typed numbers and the prompt's answers with it, writes its results with
// it, and refuses the decimal point. CTest runs it with LC_ALL=cs_CZ.UTF-8.
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <clocale>

#include "core/number/number_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/window/form1.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

class TCzechLocaleTest : public QObject {
    Q_OBJECT

  private:
    testui::TWindowFixture window_;

  private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void theLocaleIsCzech() {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        QVERIFY2(QString::fromLatin1(numeric) == QStringLiteral("cs_CZ.UTF-8"),
                 "run under LC_ALL=cs_CZ.UTF-8, with the locale generated (scripts/setup.sh)");
        QCOMPARE(QLocale::system().name(), QStringLiteral("cs_CZ"));
        QCOMPARE(QString::fromStdString(DecimalSeparator()), QStringLiteral(","));
    }

    // Q from dT, v and the round duct's area: 1,2726 · 10 · 2,5 · 0,0314159 = 0,9994968585.
    // The decimal point is no separator here.
    void typedNumbersAndResultsUseTheComma_data() {
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("failure");
        QTest::newRow("with the comma") << "2,5"
                                        << "0,9994968585"
                                        << "";
        QTest::newRow("with the point") << "2.5"
                                        << ""
                                        << "'2.5' is not a valid floating point value.";
    }

    void typedNumbersAndResultsUseTheComma() {
        QFETCH(QString, velocity);
        QFETCH(QString, power);
        QFETCH(QString, failure);
        const TForm1Controls& ui = window_.Controls();
        QTest::keyClicks(ui.Edit2, QStringLiteral("10"));
        QTest::keyClicks(ui.Edit4, velocity);
        QTest::keyClicks(ui.Edit5, QStringLiteral("200"));
        TModalDriver driver;
        QTest::mouseClick(ui.Button1, Qt::LeftButton);
        QCOMPARE(ui.Edit1->text(), power);
        QStringList shown;
        for (const testui::TSeenModal& modal : driver.seen) {
            shown << modal.kind + QStringLiteral(": ") + modal.text;
        }
        QCOMPARE(shown.join("; "), failure.isEmpty() ? QString() : "failure: " + failure);
    }

    // v from V and an area answered in the prompt: 1500 / (3600 · 0,25).
    void promptAnswersUseTheComma() {
        const TForm1Controls& ui = window_.Controls();
        ui.RadioGroup1->SetItemIndex(1);
        QTest::mouseClick(ui.RadioGroup2->Item(2), Qt::LeftButton);
        QTest::keyClicks(ui.Edit3, QStringLiteral("1500"));
        TModalDriver driver;
        driver.Then(testui::AnswerPrompt(QStringLiteral("0,25")));
        QTest::mouseClick(ui.Button4, Qt::LeftButton);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(ui.Edit4->text(), QStringLiteral("1,66666666666667"));
        QCOMPARE(ui.Label30->FullText(), QStringLiteral("0,25"));
    }
};

VETROLAN_UI_TEST_MAIN(TCzechLocaleTest)
#include "czech_locale_test.moc"
