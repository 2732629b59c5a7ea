// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' sentences and places: a sentence that quotes a user's text always lays out
// left to right with the quoted text isolated, and the prompt and the error message stand
// centred on the screen as whole windows, frame included.
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <functional>

#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/failure_display.h"
#include "ui/dialogs/sentence_layout.h"
#include "ui/dialogs/value_prompt.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

namespace {

// The x of every cursor position of a text laid out on one line, its direction found from the
// text itself, as a label's text document finds it.
std::vector<qreal> CursorPlaces(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LayoutDirectionAuto);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> places;
    for (int position = 0; position <= text.size(); ++position) {
        places.push_back(line.cursorToX(position));
    }
    return places;
}

// The sentence's own text stays in order from left to right around the quoted text: the
// opening apostrophe stands leftmost and the text from the closing one on runs rightwards.
void VerifyLeftToRight(const QString& shown, const QFont& font) {
    const qsizetype opening = shown.indexOf(QLatin1Char('\''));
    const qsizetype closing = shown.lastIndexOf(QLatin1Char('\''));
    QVERIFY(opening >= 0 && closing > opening);
    const std::vector<qreal> places = CursorPlaces(shown, font);
    for (qsizetype position = opening + 1; position < static_cast<qsizetype>(places.size());
         ++position) {
        QVERIFY2(
            places[static_cast<std::size_t>(position)] >= places[static_cast<std::size_t>(opening)],
            qPrintable(QStringLiteral("position %1 left of the quote").arg(position)));
    }
    for (qsizetype position = closing + 1; position < static_cast<qsizetype>(places.size());
         ++position) {
        QVERIFY2(places[static_cast<std::size_t>(position)] >
                     places[static_cast<std::size_t>(position - 1)],
                 qPrintable(QStringLiteral("position %1 out of order").arg(position)));
    }
}

QPoint ScreenCentre(const QWidget& window) {
    return window.screen()->geometry().center();
}

// A whole window is centred when its frame's centre is the screen's, to a pixel of rounding.
void VerifyCentredWithFrame(const QWidget& window) {
    QVERIFY(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }));
    const QPoint offset = window.frameGeometry().center() - ScreenCentre(window);
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

}  // namespace

class TDialogTextTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sentencesLayOutLeftToRight_data() {
        QTest::addColumn<QString>("quoted");
        QTest::newRow("Hebrew after digits") << QStringLiteral("12 שלום");
        QTest::newRow("Arabic before digits") << QStringLiteral("مرحبا 5");
        QTest::newRow("an unpaired right-to-left override") << QStringLiteral("\u202E12");
        QTest::newRow("an unpaired right-to-left embedding") << QStringLiteral("\u202B12 א");
        QTest::newRow("an unclosed right-to-left isolate") << QStringLiteral("\u2067x");
        QTest::newRow("a stray closing isolate before an override")
            << QStringLiteral("a\u2069\u202Eb");
        QTest::newRow("a right-to-left mark") << QStringLiteral("\u200F1");
        QTest::newRow("nothing") << QString();
    }

    void sentencesLayOutLeftToRight() {
        QFETCH(QString, quoted);
        const QString sentence =
            QLatin1Char('\'') + quoted + QStringLiteral("' is not a valid floating point value");

        TErrorMessage message(sentence);
        QCOMPARE(KeptSentence(message), sentence);
        VerifyLeftToRight(message.TextLabel->text(), message.TextLabel->font());

        TValuePrompt prompt(QStringLiteral("Zadání"), sentence);
        QCOMPARE(KeptSentence(prompt), sentence);
        VerifyLeftToRight(prompt.PromptLabel->text(), prompt.PromptLabel->font());

        TModalDriver driver;
        driver.Then([&](QWidget& modal) {
            auto* label = modal.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(label != nullptr);
            VerifyLeftToRight(label->text(), label->font());
            static_cast<QMessageBox&>(modal).accept();
        });
        ShowFailure(nullptr, sentence);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].text, WithFullStop(sentence));  // the sentence is unchanged
    }

    // A sentence without a quoted text shows as it stands.
    void sentencesWithoutAQuoteStayAsTheyAre() {
        for (const QString& sentence :
             {QStringLiteral("Tutu hodnotu nelze počítat!"), QStringLiteral("it's"), QString()}) {
            QCOMPARE(LaidOutSentence(sentence), sentence);
        }
    }

    void dialogsStandCentredWithTheirFrame_data() {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("value prompt") << true;
        QTest::newRow("error message") << false;
    }

    void dialogsStandCentredWithTheirFrame() {
        QFETCH(bool, prompt);
        QWidget owner;
        owner.setGeometry(40, 60, 300, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        TModalDriver driver;
        driver.Then([](QWidget& modal) {
            VerifyCentredWithFrame(modal);
            static_cast<QDialog&>(modal).reject();
        });
        if (prompt) {
            PromptValue(&owner, "Zadání", "Zadejte hodnotu");
        } else {
            ShowErrorMessage(&owner, "Tutu hodnotu nelze počítat!");
        }
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.PendingActions(), std::size_t{0});
    }
};

VETROLAN_UI_TEST_MAIN(TDialogTextTest)
#include "dialog_text_test.moc"
