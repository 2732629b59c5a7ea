// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its dialogs keep the layout's left-to-right direction where Qt would turn the
// application right to left: started with -reverse, or on an Arabic or Hebrew locale, whose Qt
// translation asks for it (each a run of its own). A caption that begins with a neutral sign
// (">> Vypočti Q") is not mirrored into "Vypočti Q <<".
#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

#include "tests/ui/ui_test_support.h"

using namespace vetrolan;

namespace {

// The window and every control in it that does not read left to right.
QStringList NotLeftToRight(const QWidget& window) {
    QStringList turned;
    if (window.layoutDirection() != Qt::LeftToRight) {
        turned << window.objectName();
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->layoutDirection() != Qt::LeftToRight) {
            turned << QStringLiteral("%1 (%2)").arg(control->objectName(),
                                                    control->metaObject()->className());
        }
    }
    return turned;
}

// A control in the window that notes the direction in which its painter lays out a text whose
// direction its first character does not give, as the buttons' captions are drawn.
class TPainterProbe : public QWidget {
  public:
    using QWidget::QWidget;
    Qt::LayoutDirection painted = Qt::LayoutDirectionAuto;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const QPainter painter(this);
        painted = painter.layoutDirection();
    }
};

Qt::LayoutDirection PaintedDirection(QWidget& window) {
    auto* probe = new TPainterProbe(&window);
    probe->setGeometry(0, 0, 4, 4);
    probe->grab();
    const Qt::LayoutDirection painted = probe->painted;
    delete probe;
    return painted;
}

}  // namespace

class TRightToLeftTest : public testui::TWindowTest {
    Q_OBJECT

  private:
    void VerifyLeftToRight() {
        QCOMPARE(PaintedDirection(window_.Form()), Qt::LeftToRight);
        QCOMPARE(NotLeftToRight(window_.Form()).join("; "), QString());
        QComboBox& sizes = *window_.Controls().ComboBox1;
        QCOMPARE(sizes.view()->window()->layoutDirection(), Qt::LeftToRight);

        testui::CheckEachDialog(window_.Form(), [](QWidget& dialog) {
            QCOMPARE(PaintedDirection(dialog), Qt::LeftToRight);
            QCOMPARE(NotLeftToRight(dialog).join("; "), QString());
        });
    }

  private Q_SLOTS:
    void windowAndDialogsReadLeftToRight() {
        if (QLocale::system().textDirection() == Qt::RightToLeft) {
            // The locale's Qt translation is loaded and asks for right to left.
            QCOMPARE(QGuiApplication::tr("QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"));
        }
        VerifyLeftToRight();
    }
};

VETROLAN_UI_TEST_MAIN(TRightToLeftTest)
#include "right_to_left_test.moc"
