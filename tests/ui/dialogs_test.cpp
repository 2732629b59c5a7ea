// SPDX-License-Identifier: GPL-3.0-or-later
// The value prompt, the error message and the failure display, driven through their widgets.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "core/commands.h"
#include "core/exceptions.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/layout_font.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/failure_display.h"
#include "ui/dialogs/value_prompt.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

namespace {

const QString Caption = QStringLiteral("Zadání plochy");
const QString PromptText = QStringLiteral("Zadejte velikost plochy potrubí [m2]");

void ClickTitleBarClose(QWidget& modal) {
    modal.close();  // what the title bar's Close button asks for
}

// Every control inside the dialog, none over another, every text whole.
void ExpectLaidOutCleanly(const QWidget& dialog) {
    QCOMPARE(testui::ControlsOutside(dialog).join("; "), QString());
    QCOMPARE(testui::OverlappingControls(dialog, {}).join("; "), QString());
    QCOMPARE(testui::ClippedControls(dialog).join("; "), QString());
}

}  // namespace

class TDialogsTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void promptAnswer_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK gives the typed text") << "12,5"
                                                 << "ok"
                                                 << "12,5";
        QTest::newRow("Enter gives the typed text") << "abc"
                                                    << "enter"
                                                    << "abc";
        QTest::newRow("OK on an empty line gives the empty text") << ""
                                                                  << "ok"
                                                                  << "";
        QTest::newRow("Cancel gives the empty text") << "12,5"
                                                     << "cancel"
                                                     << "";
        QTest::newRow("Esc gives the empty text") << "12,5"
                                                  << "esc"
                                                  << "";
        QTest::newRow("Close gives the empty text") << "12,5"
                                                    << "close"
                                                    << "";
        QTest::newRow("blanks and any character pass") << " 1e3 x"
                                                       << "ok"
                                                       << " 1e3 x";
    }

    void promptAnswer() {
        QFETCH(QString, typed);
        QFETCH(QString, closing);
        QFETCH(QString, answer);
        TModalDriver driver;
        driver.Then([&](QWidget& modal) {
            auto& prompt = static_cast<TValuePrompt&>(modal);
            QCOMPARE(QApplication::focusWidget(), prompt.AnswerEdit);
            QTest::keyClicks(prompt.AnswerEdit, typed);
            if (closing == "ok") {
                QTest::mouseClick(prompt.OkButton, Qt::LeftButton);
            } else if (closing == "enter") {
                QTest::keyClick(prompt.AnswerEdit, Qt::Key_Return);
            } else if (closing == "cancel") {
                QTest::mouseClick(prompt.CancelButton, Qt::LeftButton);
            } else if (closing == "esc") {
                QTest::keyClick(prompt.AnswerEdit, Qt::Key_Escape);
            } else {
                ClickTitleBarClose(prompt);
            }
        });
        const std::string result =
            PromptValue(nullptr, Caption.toStdString(), PromptText.toStdString());
        QCOMPARE(QString::fromStdString(result), answer);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].title, Caption);
        QCOMPARE(driver.seen[0].text, PromptText);
    }

    // Each prompt starts empty: nothing passes from one answer to the next.
    void promptStartsEmptyEveryTime() {
        TModalDriver driver;
        driver.Then(testui::AnswerPrompt(QStringLiteral("7")));
        driver.Then([](QWidget& modal) {
            auto& prompt = static_cast<TValuePrompt&>(modal);
            QVERIFY(prompt.AnswerEdit->text().isEmpty());
            QTest::mouseClick(prompt.OkButton, Qt::LeftButton);
        });
        QCOMPARE(PromptValue(nullptr, "a", "b"), std::string("7"));
        QCOMPARE(PromptValue(nullptr, "a", "b"), std::string());
    }

    void promptRefusesThe256thCharacter() {
        TValuePrompt prompt(Caption, PromptText);
        prompt.show();
        QTest::keyClicks(prompt.AnswerEdit, QString(255, QLatin1Char('7')));
        QCOMPARE(prompt.AnswerEdit->text().size(), 255);
        QTest::keyClicks(prompt.AnswerEdit, QStringLiteral("8"));
        QCOMPARE(prompt.AnswerEdit->text(), QString(255, QLatin1Char('7')));
    }

    // The prompt in its font, the layout's face at 11 pixels (8 points at 96 pixels per
    // inch), whose dialog units are 6 and 12 pixels.
    void promptLayout() {
        TValuePrompt prompt(Caption, PromptText);
        QCOMPARE(prompt.screen()->logicalDotsPerInchY(), 96.0);
        QCOMPARE(QFontInfo(prompt.font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(prompt.font()).pixelSize(), 11);
        QCOMPARE(DialogUnitsOf(prompt.font()).X, 6);
        QCOMPARE(DialogUnitsOf(prompt.font()).Y, 12);
        QCOMPARE(prompt.size(), QSize(270, 99));
        QCOMPARE(prompt.minimumSize(), prompt.maximumSize());
        QCOMPARE(prompt.PromptLabel->geometry(), QRect(12, 12, 173, 13));
        QCOMPARE(prompt.AnswerEdit->geometry(), QRect(12, 30, 246, 20));
        QCOMPARE(prompt.OkButton->geometry(), QRect(57, 65, 75, 21));
        QCOMPARE(prompt.CancelButton->geometry(), QRect(138, 65, 75, 21));
        ExpectLaidOutCleanly(prompt);
        QVERIFY(prompt.OkButton->isDefault());
        QVERIFY(!prompt.CancelButton->isDefault());
        QVERIFY(!(prompt.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(prompt.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // A prompt text longer than the line wraps at word boundaries and pushes the rest down.
    void promptWrapsALongText() {
        const QString longText = QString("slovo ").repeated(40).trimmed();
        TValuePrompt prompt(Caption, longText);
        const TDialogUnits units = DialogUnitsOf(prompt.font());
        QVERIFY(prompt.PromptLabel->width() <= units.Horizontal(164));
        QVERIFY(prompt.PromptLabel->height() > 2 * QFontMetrics(prompt.font()).height());
        QCOMPARE(prompt.AnswerEdit->y(), prompt.PromptLabel->geometry().bottom() + 1 + 5);
    }

    void promptTabOrder() {
        TValuePrompt prompt(Caption, PromptText);
        QCOMPARE(prompt.AnswerEdit->nextInFocusChain(), prompt.OkButton);
        QCOMPARE(prompt.OkButton->nextInFocusChain(), prompt.CancelButton);
    }

    void errorMessageCloses_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("OK") << 0;
        QTest::newRow("Close") << -1;
    }

    void errorMessageCloses() {
        QFETCH(int, key);
        TModalDriver driver;
        driver.Then([key](QWidget& modal) {
            auto& message = static_cast<TErrorMessage&>(modal);
            if (key > 0) {
                QTest::keyClick(&message, static_cast<Qt::Key>(key));
            } else if (key == 0) {
                QTest::mouseClick(message.OkButton, Qt::LeftButton);
            } else {
                ClickTitleBarClose(message);
            }
        });
        ShowErrorMessage(nullptr, "Tutu hodnotu nelze počítat!");
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].kind, QStringLiteral("error message"));
        QCOMPARE(driver.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(driver.seen[0].text, QStringLiteral("Tutu hodnotu nelze počítat!"));
        QCOMPARE(driver.PendingActions(), std::size_t{0});
    }

    // The error message in the prompt's font, which stands in where the desktop registers no
    // message-box font.
    void errorMessageLayout() {
        TErrorMessage message(QStringLiteral("Tutu hodnotu nelze počítat!"));
        QCOMPARE(QFontInfo(message.font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(message.font()).pixelSize(), 11);
        const QList<QPushButton*> buttons = message.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
        QVERIFY(message.OkButton->isDefault());
        QVERIFY(!message.IconLabel->pixmap().isNull());
        QCOMPARE(message.size(), QSize(204, 92));
        QCOMPARE(message.IconLabel->geometry(), QRect(12, 12, 32, 32));
        QCOMPARE(message.TextLabel->geometry(), QRect(59, 12, 133, 13));
        QCOMPARE(message.OkButton->geometry(), QRect(64, 59, 75, 21));
        ExpectLaidOutCleanly(message);
    }

    // The layouts hold for every text that the program shows in them, and for a text that
    // wraps into many lines.
    void dialogsLayOutCleanly_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("second-dimension prompt") << QString::fromUtf8(SecondDimensionPrompt);
        QTest::newRow("area prompt") << QString::fromUtf8(AreaPrompt);
        QTest::newRow("refused command") << QString::fromUtf8(CannotComputeMessage);
        QTest::newRow("no size selected") << QString::fromUtf8(NoSizeSelectedMessage);
        QTest::newRow("one word") << "S";
        QTest::newRow("many lines") << QString("slovo ").repeated(200).trimmed();
    }

    void dialogsLayOutCleanly() {
        QFETCH(QString, text);
        TValuePrompt prompt(Caption, text);
        ExpectLaidOutCleanly(prompt);
        TErrorMessage message(text);
        ExpectLaidOutCleanly(message);
    }

    // A long message wraps at half the screen's width.
    void errorMessageWrapsAtHalfTheScreen() {
        const QString longText = QString("slovo ").repeated(200).trimmed();
        TErrorMessage message(longText);
        const int halfScreen = message.screen()->geometry().width() / 2;
        QVERIFY(message.TextLabel->width() <= halfScreen);
        QVERIFY(message.TextLabel->width() > halfScreen / 2);
        QVERIFY(message.TextLabel->height() > 2 * QFontMetrics(message.font()).height());
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a letter gets one") << "Floating point overflow"
                                           << "Floating point overflow.";
        QTest::newRow("an apostrophe (39) gets none") << "'x'"
                                                      << "'x'";
        QTest::newRow("a full stop gets no second") << "Done."
                                                    << "Done.";
        QTest::newRow("an exclamation mark gets none") << "Pozor!"
                                                       << "Pozor!";
        QTest::newRow("a hyphen (45) gets none") << "a-"
                                                 << "a-";
        QTest::newRow("a slash (47) gets one") << "a/"
                                               << "a/.";
        QTest::newRow("a digit gets one") << "1"
                                          << "1.";
        QTest::newRow("a blank gets none") << "a "
                                           << "a ";
        QTest::newRow("the empty text stays empty") << ""
                                                    << "";
        QTest::newRow("a non-ASCII letter gets one") << "počítat"
                                                     << "počítat.";
    }

    void fullStopRule() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    void failureDisplay() {
        TModalDriver driver;
        driver.Then([](QWidget& modal) {
            auto& box = static_cast<QMessageBox&>(modal);
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.buttons().size(), 1);
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QVERIFY(QApplication::modalWindow() != nullptr);
            QCOMPARE(box.windowModality(), Qt::ApplicationModal);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        ShowFailure(nullptr, QStringLiteral("'<b>x</b>' is not a valid floating point value"));
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].title, QStringLiteral("Aerodux"));
        QCOMPARE(driver.seen[0].text,
                 QStringLiteral("'<b>x</b>' is not a valid floating point value."));
    }

    // The guard catches every failure, shows it, and lets nothing escape.
    void guardShowsEveryFailure_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion") << 0 << "'' is not a valid floating point value.";
        QTest::newRow("division by zero") << 1 << "Floating point division by zero.";
        QTest::newRow("a standard exception") << 2 << "unexpected.";
    }

    void guardShowsEveryFailure() {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        TModalDriver driver;
        RunGuarded(nullptr, [&] {
            if (kind == 0) {
                throw EConvertError("'' is not a valid floating point value");
            }
            if (kind == 1) {
                throw EZeroDivide();
            }
            throw std::runtime_error("unexpected");
        });
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].kind, QStringLiteral("failure"));
        QCOMPARE(driver.seen[0].text, shown);
    }

    void guardShowsNothingWithoutAFailure() {
        TModalDriver driver;
        int runs = 0;
        RunGuarded(nullptr, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
        QVERIFY(driver.seen.empty());
    }
};

VETROLAN_UI_TEST_MAIN(TDialogsTest)
#include "dialogs_test.moc"
