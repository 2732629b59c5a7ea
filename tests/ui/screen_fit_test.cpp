// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its dialogs on a screen as the test runs it (VETROLAN_TEST_SCREEN and
// QT_SCALE_FACTOR, set per run): the window stands where VETROLAN_EXPECTED_PLACE says, the
// prompt, the error message and the failure box lie inside the screen's available area even
// for a text far too long to show, and the formula pictures are drawn for the pixel ratio of
// the screen the window is on.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QWindow>

#include "tests/ui/ui_test_support.h"
#include "ui/dialogs/error_message.h"
#include "ui/dialogs/failure_display.h"
#include "ui/dialogs/value_prompt.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

namespace {

// A text pasted into a field, as long as an edit box takes ("ab ab ab ..."), and the failure
// that quotes it.
QString LongPaste() {
    return QStringLiteral("ab ").repeated(QLineEdit().maxLength() / 3);
}

QString FailureQuoting(const QString& text) {
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value.");
}

QRect AvailableArea(const QWidget& window) {
    return window.screen()->availableGeometry();
}

// The whole window, frame included, lies inside the available area, once the frame is known.
void VerifyOnScreen(const QWidget& window) {
    QVERIFY(QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); }));
    QVERIFY2(AvailableArea(window).contains(window.frameGeometry()),
             qPrintable(QStringLiteral("%1 at %2, %3, %4 × %5 outside %6 × %7")
                            .arg(window.metaObject()->className())
                            .arg(window.frameGeometry().x())
                            .arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width())
                            .arg(window.frameGeometry().height())
                            .arg(AvailableArea(window).width())
                            .arg(AvailableArea(window).height())));
}

// The label of a dialog that shows its sentence.
QLabel* SentenceLabel(QWidget& modal) {
    if (auto* prompt = qobject_cast<TValuePrompt*>(&modal)) {
        return prompt->PromptLabel;
    }
    if (auto* message = qobject_cast<TErrorMessage*>(&modal)) {
        return message->TextLabel;
    }
    return modal.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The dialog shows the start of the quoted text and an ellipsis for the rest; assistive
// technologies get the whole sentence.
void VerifyShortenedShowingWhole(QWidget& modal, const QString& sentence, const QString& quoted) {
    QLabel* label = SentenceLabel(modal);
    QVERIFY(label != nullptr);
    const QString shown = label->text();
    QVERIFY2(shown.size() < sentence.size(), "the quoted text is not shortened");
    QVERIFY(shown.contains(QStringLiteral("ab ab ab")));
    QVERIFY(shown.contains(QStringLiteral("…\u2069' is not a valid floating point value")));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), sentence);
    QVERIFY(sentence.contains(quoted));
}

QImage DrawingAt(const QString& path, qreal scale) {
    QSvgRenderer renderer(path);
    const QSizeF size = QSizeF(renderer.defaultSize()) * scale;
    QImage drawing(size.toSize(), QImage::Format_RGB32);
    drawing.setDotsPerMeterX(3780);  // the layout's 96 pixels per inch
    drawing.setDotsPerMeterY(3780);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    if (scale == 1.0) {
        renderer.render(&painter);
    } else {
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    return drawing;
}

}  // namespace

class TScreenFitTest : public testui::TWindowTest {
    Q_OBJECT

  private Q_SLOTS:
    void windowStandsWhereItFits() {
        const QStringList expected = qEnvironmentVariable("VETROLAN_EXPECTED_PLACE").split(',');
        QCOMPARE(expected.size(), 2);
        const QWidget& form = window_.Form();
        QVERIFY(QTest::qWaitFor([&] { return form.frameGeometry() != form.geometry(); }));
        const QSize outer(TForm1::OuterWidth, TForm1::OuterHeight);
        if (AvailableArea(form).width() >= outer.width() &&
            AvailableArea(form).height() >= outer.height()) {
            VerifyOnScreen(form);
        }
        QCOMPARE(window_.Form().frameGeometry().topLeft(),
                 QPoint(expected[0].toInt(), expected[1].toInt()));
        QCOMPARE(window_.Form().frameGeometry().size(),
                 QSize(TForm1::OuterWidth, TForm1::OuterHeight));
    }

    void dialogsStayOnScreen_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("value prompt") << "prompt";
        QTest::newRow("error message") << "error message";
        QTest::newRow("failure box") << "failure";
    }

    // Each dialog with a sentence that quotes a long paste: shortened on the screen, whole for
    // assistive technologies, and inside the available area.
    void dialogsStayOnScreen() {
        QFETCH(QString, kind);
        const QString sentence = FailureQuoting(LongPaste());
        TModalDriver driver;
        driver.Then([&](QWidget& modal) {
            VerifyOnScreen(modal);
            VerifyShortenedShowingWhole(modal, sentence, LongPaste());
            modal.close();
        });
        if (kind == "prompt") {
            PromptValue(&window_.Form(), "Zadání", sentence.toStdString());
        } else if (kind == "error message") {
            ShowErrorMessage(&window_.Form(), sentence.toStdString());
        } else {
            ShowFailure(&window_.Form(), sentence.chopped(1));
        }
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.PendingActions(), std::size_t{0});
    }

    // A paste into DN fails the command; the failure box fits, and a copy of it holds the whole
    // sentence.
    void failureOfAPasteFitsAndCopiesWhole() {
        window_.Edit(TPanelField::Edit1)->setText(QStringLiteral("1"));
        window_.Edit(TPanelField::Edit2)->setText(QStringLiteral("1"));
        QLineEdit& dn = *window_.Edit(TPanelField::Edit5);
        dn.setFocus();
        QGuiApplication::clipboard()->setText(LongPaste());
        QTest::keyClick(&dn, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dn.text(), LongPaste());
        QString copied;
        TModalDriver driver;
        driver.Then([&](QWidget& modal) {
            VerifyOnScreen(modal);
            VerifyShortenedShowingWhole(modal, FailureQuoting(LongPaste()), LongPaste());
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(&modal, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            static_cast<QMessageBox&>(modal).accept();
        });
        QTest::mouseClick(window_.Button(4), Qt::LeftButton);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].kind, QStringLiteral("failure"));
        QCOMPARE(copied, FailureQuoting(LongPaste()));
    }

    void formulaPicturesForTheScreen_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("drawing");
        const QString resources = QStringLiteral(VETROLAN_RESOURCE_DIR "/");
        QTest::newRow("1 temperature difference") << 1 << resources + "formula_temp_diff.svg";
        QTest::newRow("2 area") << 2 << resources + "formula_area.svg";
        QTest::newRow("3 flow") << 3 << resources + "formula_flow.svg";
    }

    // The picture has a device pixel for each of the screen's: rendered at the screen's ratio
    // where the build renders that one (1, 1.5, 2), and of the drawing's size in the layout's
    // pixels whatever the ratio.
    void formulaPicturesForTheScreen() {
        QFETCH(int, number);
        QFETCH(QString, drawing);
        const std::array<QLabel*, 3> images = {window_.Controls().Image1, window_.Controls().Image2,
                                               window_.Controls().Image3};
        const QPixmap shown = images.at(static_cast<std::size_t>(number - 1))->pixmap();
        const qreal ratio = window_.Form().devicePixelRatioF();
        QCOMPARE(shown.devicePixelRatio(), ratio);
        const QSize laidOut = QSvgRenderer(drawing).defaultSize();
        QCOMPARE(shown.size(), (QSizeF(laidOut) * ratio).toSize());
        if (ratio == 1.0 || ratio == 1.5 || ratio == 2.0) {
            QVERIFY(shown.toImage().convertToFormat(QImage::Format_RGB32) ==
                    DrawingAt(drawing, ratio));
        }
    }

    // Moved to a screen of another pixel ratio, the window shows the pictures for that one.
    void formulaPicturesFollowTheScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2) {
            QSKIP("this run has one screen");
        }
        QScreen* other = screens.at(1);
        QVERIFY(other->devicePixelRatio() != window_.Form().devicePixelRatioF());
        window_.Form().windowHandle()->setScreen(other);
        QTRY_COMPARE(window_.Form().devicePixelRatioF(), other->devicePixelRatio());
        for (const QLabel* image :
             {window_.Controls().Image1, window_.Controls().Image2, window_.Controls().Image3}) {
            QCOMPARE(image->pixmap().devicePixelRatio(), other->devicePixelRatio());
        }
    }
};

VETROLAN_UI_TEST_MAIN(TScreenFitTest)
#include "screen_fit_test.moc"
