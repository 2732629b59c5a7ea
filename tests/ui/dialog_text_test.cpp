// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' sentences and places: a sentence that quotes a user's text always lays out
// left to right with the quoted text isolated, and is shortened inside the quote where it has
// too little room; a window is kept inside the screen's available area; the prompt and the
// error message stand centred on the screen as whole windows, frame included.
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextLayout>
#include <functional>

#include "tests/ui/ui_test_support.h"
#include "ui/controls/screen_place.h"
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

    void shortenedSentence_data() {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("shortened");
        QTest::newRow("the start of the quoted text") << "'abcdef' x" << 2 << "'ab…' x";
        QTest::newRow("none of it") << "'abcdef' x" << 0 << "'…' x";
        QTest::newRow("all of it") << "'abcdef' x" << 6 << "'abcdef' x";
        QTest::newRow("more than all of it") << "'abcdef' x" << 7 << "'abcdef' x";
        QTest::newRow("between the halves of a character")
            << QStringLiteral("'😀😀' x") << 3 << QStringLiteral("'😀…' x");
        QTest::newRow("after a whole character")
            << QStringLiteral("'😀😀' x") << 2 << QStringLiteral("'😀…' x");
        QTest::newRow("apostrophes inside the quote") << "'it's' x" << 3 << "'it'…' x";
        QTest::newRow("no quote") << "Tutu hodnotu nelze počítat!" << 2
                                  << "Tutu hodnotu nelze počítat!";
    }

    void shortenedSentence() {
        QFETCH(QString, sentence);
        QFETCH(int, kept);
        QFETCH(QString, shortened);
        QCOMPARE(ShortenedSentence(sentence, kept), shortened);
    }

    // The longest start of the quoted text that fits, and never more than the limit.
    void fittedSentenceKeepsTheLongestStartThatFits_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("kept");
        QTest::newRow("whole") << 1000 << 1000 << 100;
        QTest::newRow("shortened to the room") << 60 << 1000 << -1;
        QTest::newRow("shortened to the limit") << 1000 << 30 << 30;
        QTest::newRow("no room at all") << 0 << 1000 << 0;
    }

    void fittedSentenceKeepsTheLongestStartThatFits() {
        QFETCH(int, room);
        QFETCH(int, limit);
        QFETCH(int, kept);
        const QString quoted = QStringLiteral("ab ").repeated(33) + QLatin1Char('c');
        const QString sentence = QLatin1Char('\'') + quoted + QStringLiteral("' tail");
        const auto fits = [&](const QString& shown) { return shown.size() <= room; };
        const QString fitted = FittedSentence(sentence, limit, fits);
        if (kept >= 0) {
            QCOMPARE(fitted, LaidOutSentence(ShortenedSentence(sentence, kept)));
        } else {
            // As many characters as the room takes: one more would not fit.
            QVERIFY(fits(fitted));
            QVERIFY(fitted.contains(QChar(u'…')));
            const qsizetype shown =
                fitted.indexOf(QChar(u'…')) -
                LaidOutSentence(ShortenedSentence(sentence, 0)).indexOf(QChar(u'…'));
            QVERIFY(!fits(LaidOutSentence(ShortenedSentence(sentence, shown + 1))));
            QCOMPARE(fitted, LaidOutSentence(ShortenedSentence(sentence, shown)));
        }
    }

    // A whole window in an available area that a panel shortens at the top and at the left.
    void keptOnScreen_data() {
        QTest::addColumn<QRect>("whole");
        QTest::addColumn<QPoint>("kept");
        QTest::newRow("inside stays") << QRect(203, 134, 860, 430) << QPoint(203, 134);
        QTest::newRow("over the right edge") << QRect(600, 134, 860, 430) << QPoint(420, 134);
        QTest::newRow("over the bottom edge") << QRect(203, 500, 860, 430) << QPoint(203, 370);
        QTest::newRow("under the top panel") << QRect(203, 10, 860, 430) << QPoint(203, 30);
        QTest::newRow("left of the side panel") << QRect(-50, 134, 860, 430) << QPoint(20, 134);
        QTest::newRow("too wide") << QRect(203, 134, 1400, 430) << QPoint(20, 134);
        QTest::newRow("too high") << QRect(203, 134, 860, 900) << QPoint(203, 30);
        QTest::newRow("too large") << QRect(203, 134, 1400, 900) << QPoint(20, 30);
        QTest::newRow("exactly the area") << QRect(0, 0, 1260, 770) << QPoint(20, 30);
    }

    void keptOnScreen() {
        QFETCH(QRect, whole);
        QFETCH(QPoint, kept);
        QCOMPARE(KeptOnScreen(whole, QRect(20, 30, 1260, 770)), kept);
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
