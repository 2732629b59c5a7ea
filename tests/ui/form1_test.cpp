// SPDX-License-Identifier: GPL-3.0-or-later
// The window: its start state, fixed size, the states shown on the controls, the key filter,
// the size list's completion, the tab order, the accelerators, the result labels and the
// decimal separator.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <memory>

#include "core/commands.h"
#include "core/number/number_text.h"
#include "layout/window_layout.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/bevel.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/window/form1.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

Q_DECLARE_METATYPE(TQuantitySet)
Q_DECLARE_METATYPE(TDuctGeometry)

class TForm1Test : public testui::TWindowTest {
    Q_OBJECT

  private:
    std::vector<std::pair<QWidget*, TInputControl>> InputControls() const {
        return {{window_.Controls().Edit1, TInputControl::Edit1},
                {window_.Controls().Edit2, TInputControl::Edit2},
                {window_.Controls().Edit3, TInputControl::Edit3},
                {window_.Controls().Edit4, TInputControl::Edit4},
                {window_.Controls().Edit5, TInputControl::Edit5},
                {window_.Controls().ComboBox1, TInputControl::ComboBox1}};
    }

    static bool IsEditable(QWidget* control) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            return !edit->isReadOnly();
        }
        return control->isEnabled();
    }

    static QColor Background(QWidget* control) { return control->palette().color(QPalette::Base); }

    // Presses Tab on the focused control and returns the control that has the focus then.
    static QWidget* TabFrom(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // Types each character as a key press carrying it, non-ASCII characters included.
    static void Type(QWidget* control, const QString& text) {
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }

    void SelectGeometry(int item) {
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(item), Qt::LeftButton);
    }

  private Q_SLOTS:

    void startState() {
        QCOMPARE(window_.Form().windowTitle(), QStringLiteral("Vetrolan   v 1.2"));
        QCOMPARE(window_.Form().windowIconText(), QStringLiteral("Aerodux"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Aerodux"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.2.0.0"));
        QVERIFY(!window_.Form().windowIcon().isNull());
        QCOMPARE(window_.Form().frameGeometry().topLeft(), QPoint(TForm1::Left, TForm1::Top));
        QCOMPARE(QApplication::focusWidget(), window_.Controls().Edit1);

        for (QLineEdit* edit :
             {window_.Controls().Edit1, window_.Controls().Edit2, window_.Controls().Edit3,
              window_.Controls().Edit4, window_.Controls().Edit5}) {
            QVERIFY(edit->text().isEmpty());
        }
        QVERIFY(window_.Controls().Label30->text().isEmpty());
        QVERIFY(window_.Controls().Label29->text().isEmpty());
        QCOMPARE(window_.Controls().ComboBox1->currentText(), QStringLiteral("80"));
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), 0);
        QCOMPARE(window_.Controls().ComboBox1->count(), 15);
        QCOMPARE(window_.Controls().ComboBox1->itemText(14), QStringLiteral("500"));
        QCOMPARE(window_.Controls().ComboBox1->maxVisibleItems(), 8);

        QCOMPARE(window_.Controls().RadioGroup1->title(), QStringLiteral("Veličiny pro výpočty"));
        QCOMPARE(window_.Controls().RadioGroup2->title(), QStringLiteral("Geometrie rozvodu"));
        QCOMPARE(window_.Controls().RadioGroup1->Items(),
                 (std::vector<std::string>{"Q, dT, v, S", "V, v, S", "Q, dT, V"}));
        QCOMPARE(window_.Controls().RadioGroup2->Items(),
                 (std::vector<std::string>{"Kruhová", "Obdélníková", "Zadávat plochou"}));
        QCOMPARE(window_.Controls().RadioGroup1->ItemIndex(), 0);
        QCOMPARE(window_.Controls().RadioGroup2->ItemIndex(), 0);

        QVERIFY(!IsEditable(window_.Controls().Edit3));
        QVERIFY(!IsEditable(window_.Controls().ComboBox1));
        for (QWidget* open : {window_.Controls().Edit1, window_.Controls().Edit2,
                              window_.Controls().Edit4, window_.Controls().Edit5}) {
            QVERIFY(IsEditable(open));
        }
    }

    void windowSizeIsFixed() {
        QCOMPARE(window_.Form().frameGeometry().size(),
                 QSize(TForm1::OuterWidth, TForm1::OuterHeight));
        QCOMPARE(window_.Form().minimumSize(), window_.Form().maximumSize());
        QCOMPARE(window_.Form().size(), window_.Form().minimumSize());
        const QSize fixed = window_.Form().size();
        window_.Form().resize(fixed + QSize(120, 80));
        QCOMPARE(window_.Form().size(), fixed);
        window_.Form().showMaximized();
        QCOMPARE(window_.Form().size(), fixed);
        const Qt::WindowFlags flags = window_.Form().windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    // Bevel1 keeps its distances to the right and bottom edges; everything else its place.
    void controlsKeepTheirPlaces() {
        QCOMPARE(window_.Form().width() - window_.Controls().Bevel1->geometry().right() - 1, 197);
        QCOMPARE(window_.Form().height() - window_.Controls().Bevel1->geometry().bottom() - 1, 7);
        QCOMPARE(window_.Controls().Edit1->geometry(), QRect(363, 79, 81, 21));
        QCOMPARE(window_.Controls().ComboBox1->geometry(), QRect(363, 288, 82, 21));
        QCOMPARE(window_.Controls().Button5->geometry(), QRect(528, 253, 81, 23));
        QCOMPARE(window_.Controls().RadioGroup2->geometry(), QRect(32, 248, 161, 89));
        QCOMPARE(window_.Controls().Image1->geometry(), QRect(665, 72, 169, 57));
        QCOMPARE(window_.Controls().Image1->pixmap().size(), QSize(166, 48));
        QCOMPARE(window_.Controls().Image2->pixmap().size(), QSize(92, 46));
        QCOMPARE(window_.Controls().Image3->pixmap().size(), QSize(102, 48));
        QCOMPARE(window_.Controls().Label3->pos(), QPoint(224, 80));
        QCOMPARE(window_.Controls().Label5->geometry().right() + 1, 478 + 28);  // right-aligned
        QCOMPARE(window_.Controls().Label38->text(), QStringLiteral("ρ"));
        QVERIFY(QFontMetrics(window_.Controls().Label38->font()).inFont(QChar(0x03C1)));
    }

    static QString Text(std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    static QString Text(std::u16string_view text) {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The text that a control shows, by its kind.
    static QString ShownText(const QWidget& control) {
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            return label->text();
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            return button->text();
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
            return group->title();
        }
        if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
            return list->itemText(0);  // the start-up sequence selects the first entry
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
            return edit->text();
        }
        return QString();
    }

    // Every control of the layout description stands on the window as described: in drawing
    // order, at its place (a label that sizes itself at its left or right edge and its top),
    // with its text, font and accessible name.
    void controlsFollowTheLayoutDescription() {
        const QWidget& form = window_.Form();
        const QObjectList children = form.children();
        const QSize growth =
            form.size() - QSize(layout::MainForm.ClientWidth, layout::MainForm.ClientHeight);
        qsizetype previous = -1;
        for (const layout::TControl& item : layout::MainWindowControls()) {
            const QByteArray name = Text(item.Name).toUtf8();
            const QWidget* control = window_.Controls().Control(item.Name);
            QVERIFY2(control != nullptr, name);
            QVERIFY2(children.indexOf(control) > previous, name);
            previous = children.indexOf(control);
            QRect place(item.Place.Left, item.Place.Top, item.Place.Width, item.Place.Height);
            if (item.Anchor == layout::TAnchor::RightBottom) {
                place.translate(growth.width(), growth.height());
            }
            if (!item.AutoSize) {
                QCOMPARE(control->geometry(), place);
            } else if (item.Alignment == layout::TAlignment::Right) {
                QCOMPARE(control->geometry().topRight(), place.topRight());
            } else {
                QCOMPARE(control->pos(), place.topLeft());
            }
            const layout::TFont font = item.Font.value_or(layout::MainForm.Font);
            QCOMPARE(control->font().pixelSize(), font.PixelSize());
            QCOMPARE(QFontInfo(control->font()).bold(), font.Bold);
            if (item.Kind != layout::TControlKind::Image && !item.Text.empty()) {
                QCOMPARE(ShownText(*control), Text(item.Text));
            }
            QCOMPARE(control->accessibleName(), Text(item.AccessibleName));
        }
    }

    // The window's fonts are the layout's face at its shown sizes: the numbers below hold for
    // them.
    void fontsAreTheLayoutFace() {
        const std::vector<std::pair<QWidget*, int>> fonts = {
            {&window_.Form(), 11},
            {window_.Controls().RadioGroup1, 13},
            {window_.Controls().Label3, 13},
            {window_.Controls().Label1, 24},
        };
        for (const auto& [control, pixelSize] : fonts) {
            const QFontInfo shown(control->font());
            QCOMPARE(shown.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(shown.pixelSize(), pixelSize);
        }
    }

    // The radio items stand in one column below the caption: with a line height of 15, each
    // of the three items gets a third of the 69 pixels below it.
    void radioItemsStandBelowTheCaption() {
        for (TRadioGroup* group :
             {window_.Controls().RadioGroup1, window_.Controls().RadioGroup2}) {
            QCOMPARE(QFontMetrics(group->font()).height(), 15);
            QCOMPARE(group->Item(0)->geometry(), QRect(8, 16, 151, 23));
            QCOMPARE(group->Item(1)->geometry(), QRect(8, 39, 151, 23));
            QCOMPARE(group->Item(2)->geometry(), QRect(8, 62, 151, 23));
            QCOMPARE(testui::ControlsOutside(*group).join("; "), QString());
            QCOMPARE(testui::OverlappingControls(*group, {}).join("; "), QString());
            QCOMPARE(testui::ClippedControls(*group).join("; "), QString());
            const int captionWidth = QFontMetrics(group->font()).horizontalAdvance(group->title());
            QVERIFY(8 + captionWidth <= group->width());
        }
    }

    // Every control lies inside the client area, shows its text whole, and overlaps no other
    // control but the exponent labels and the density symbol, which cover blanks on purpose,
    // and the anchored line Bevel1, which moves right with a client area wider than laid out
    // and meets the left end of Bevel3.
    void layoutFitsTheClientArea_data() {
        QTest::addColumn<int>("geometry");
        QTest::newRow("round") << 0;
        QTest::newRow("rectangular, with results") << 1;
    }

    void layoutFitsTheClientArea() {
        QFETCH(int, geometry);
        SelectGeometry(geometry);
        if (geometry == 1) {
            window_.Panel().SetFieldText(TPanelField::Label30, "0,0314159");
            window_.Panel().SetFieldText(TPanelField::Label29, "1,23456789012346E-4000");
        }
        const QWidget& form = window_.Form();
        QCOMPARE(testui::ControlsOutside(form).join("; "), QString());
        const QStringList intended = {"Label12/Label11", "Label20/Label19", "Label38/Label32",
                                      "Label34/Label32", "Bevel3/Bevel1"};
        QCOMPARE(testui::OverlappingControls(form, intended).join("; "), QString());
        QCOMPARE(testui::ClippedControls(form).join("; "), QString());
    }

    // Exponent labels and the density symbol are drawn above the labels they cover.
    void exponentLabelsCoverTheBlanks() {
        const QObjectList children = window_.Form().children();
        const auto above = [&](QObject* upper, QObject* lower) {
            return children.indexOf(upper) > children.indexOf(lower);
        };
        QVERIFY(above(window_.Controls().Label12, window_.Controls().Label11));
        QVERIFY(above(window_.Controls().Label20, window_.Controls().Label19));
        QVERIFY(above(window_.Controls().Label38, window_.Controls().Label32));
        QVERIFY(above(window_.Controls().Label34, window_.Controls().Label32));
        for (QLabel* label : {window_.Controls().Label11, window_.Controls().Label12,
                              window_.Controls().Label32, window_.Controls().Label38}) {
            QVERIFY(label->autoFillBackground());
        }
        QVERIFY(window_.Controls().Label12->geometry().intersects(
            window_.Controls().Label11->geometry()));
        QVERIFY(window_.Controls().Label38->geometry().intersects(
            window_.Controls().Label32->geometry()));
    }

    // Every switch shows on the controls: read-only or disabled and grey when locked,
    // editable on the window colour when open; also when the program sets the selection.
    void statesShowOnTheControls_data() {
        QTest::addColumn<int>("quantitySet");
        QTest::addColumn<int>("geometry");
        for (int quantitySet = 0; quantitySet < 3; ++quantitySet) {
            for (int geometry = 0; geometry < 3; ++geometry) {
                QTest::addRow("set %d, geometry %d", quantitySet, geometry)
                    << quantitySet << geometry;
            }
        }
    }

    void statesShowOnTheControls() {
        QFETCH(int, quantitySet);
        QFETCH(int, geometry);
        window_.Controls().RadioGroup1->SetItemIndex(quantitySet);  // set by the program
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(geometry), Qt::LeftButton);
        QCOMPARE(window_.Panel().QuantitySet(), static_cast<TQuantitySet>(quantitySet));
        QCOMPARE(window_.Panel().Geometry(), static_cast<TDuctGeometry>(geometry));
        for (const auto& [control, which] : InputControls()) {
            const TFieldState state = window_.Panel().FieldState(which);
            QCOMPARE(IsEditable(control), state == TFieldState::fsOpen);
            QCOMPARE(Background(control), TForm1::StateColour(state));
        }
        QCOMPARE(TForm1::StateColour(TFieldState::fsLocked), QColor(160, 160, 164));
    }

    void lockedControls() {
        // A read-only edit box takes the focus and lets its text be selected, not changed.
        window_.Panel().SetFieldText(TPanelField::Edit3, "123");
        window_.Controls().Edit3->setFocus();
        QCOMPARE(QApplication::focusWidget(), window_.Controls().Edit3);
        QTest::keyClicks(window_.Controls().Edit3, QStringLiteral("45"));
        QCOMPARE(window_.Controls().Edit3->text(), QStringLiteral("123"));
        window_.Controls().Edit3->selectAll();
        QCOMPARE(window_.Controls().Edit3->selectedText(), QStringLiteral("123"));
        // A disabled size list takes no focus and does not drop down.
        window_.Controls().ComboBox1->setFocus();
        QVERIFY(!window_.Controls().ComboBox1->hasFocus());
        QTest::mouseClick(window_.Controls().ComboBox1, Qt::LeftButton);
        QVERIFY(!window_.Controls().ComboBox1->view()->isVisible());
    }

    // Typed characters pass the key filter in Edit1 to Edit4; Edit5 takes every character.
    void keyFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filtered");
        QTest::newRow("digits and both separators pass") << "0123456789,."
                                                         << "0123456789,.";
        QTest::newRow("letters are dropped") << "1a2E3e"
                                             << "123";
        QTest::newRow("signs and blanks are dropped") << "-1 +2"
                                                      << "12";
        QTest::newRow("other signs are dropped") << "1/2*3;"
                                                 << "123";
        QTest::newRow("non-ASCII letters are dropped") << "1ř2ρ"
                                                       << "12";
    }

    void keyFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, filtered);
        const std::vector<std::pair<QLineEdit*, TPanelField>> filteredEdits = {
            {window_.Controls().Edit1, TPanelField::Edit1},
            {window_.Controls().Edit2, TPanelField::Edit2},
            {window_.Controls().Edit4, TPanelField::Edit4}};
        for (const auto& [edit, field] : filteredEdits) {
            Type(edit, typed);
            QCOMPARE(edit->text(), filtered);
            QCOMPARE(window_.Panel().FieldText(field), filtered.toStdString());
        }
        window_.Controls().RadioGroup1->SetItemIndex(1);  // opens Edit3
        Type(window_.Controls().Edit3, typed);
        QCOMPARE(window_.Controls().Edit3->text(), filtered);
        Type(window_.Controls().Edit5, typed);
        QCOMPARE(window_.Controls().Edit5->text(), typed);
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit5), typed.toStdString());
    }

    // Editing keys and shortcuts keep working, and pasted text is not filtered.
    void editingKeysKeepWorking() {
        QTest::keyClicks(window_.Controls().Edit1, QStringLiteral("123"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Backspace);
        QCOMPARE(window_.Controls().Edit1->text(), QStringLiteral("12"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Home);
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Delete);
        QCOMPARE(window_.Controls().Edit1->text(), QStringLiteral("2"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_.Controls().Edit1->text(), QStringLiteral("12"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(window_.Controls().Edit1->selectedText(), QStringLiteral("12"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(window_.Controls().Edit1->text().isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12"));

        QGuiApplication::clipboard()->setText(QStringLiteral("1e5 x"));
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window_.Controls().Edit1->text(), QStringLiteral("1e5 x"));
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit1), std::string("1e5 x"));
        window_.Controls().Edit1->selectAll();
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1e5 x"));
    }

    // Typing into the size list completes to the first entry that begins with the text.
    void sizeListCompletion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("selected");
        QTest::newRow("2 gives 200") << "2"
                                     << "200" << 6 << "00";
        QTest::newRow("25 gives 250") << "25"
                                      << "250" << 8 << "0";
        QTest::newRow("4 gives 400") << "4"
                                     << "400" << 12 << "00";
        QTest::newRow("500 is whole") << "500"
                                      << "500" << 14 << "";
        QTest::newRow("300 selects nothing") << "300"
                                             << "300" << -1 << "";
        QTest::newRow("9 selects nothing") << "9"
                                           << "9" << -1 << "";
        QTest::newRow("a letter selects nothing") << "x"
                                                  << "x" << -1 << "";
    }

    void sizeListCompletion() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, entry);
        QFETCH(QString, selected);
        SelectGeometry(1);
        QCOMPARE(TabFrom(window_.Controls().Edit5),
                 window_.Controls().ComboBox1);  // Tab selects the whole line
        QCOMPARE(window_.Controls().ComboBox1->lineEdit()->selectedText(), QStringLiteral("80"));
        QTest::keyClicks(window_.Controls().ComboBox1, typed);
        QCOMPARE(window_.Controls().ComboBox1->currentText(), text);
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), entry);
        QCOMPARE(window_.Controls().ComboBox1->lineEdit()->selectedText(), selected);
        QCOMPARE(window_.Panel().SizeIndex().value_or(-1), entry);
        QCOMPARE(window_.Panel().SizeText(), text.toStdString());
    }

    void sizeListBackspaceAndArrows() {
        SelectGeometry(1);
        TabFrom(window_.Controls().Edit5);
        QTest::keyClicks(window_.Controls().ComboBox1, QStringLiteral("2"));  // 200, "00" selected
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Backspace);
        QCOMPARE(window_.Controls().ComboBox1->currentText(), QStringLiteral("2"));
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), -1);
        QVERIFY(!window_.Panel().SizeIndex());
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Backspace);
        QCOMPARE(window_.Controls().ComboBox1->currentText(), QString());

        window_.Controls().ComboBox1->setCurrentIndex(
            3);  // any change of the selection reaches the panel
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(3));
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Down);
        QCOMPARE(window_.Controls().ComboBox1->currentText(), QStringLiteral("140"));
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(4));
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Up);
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Up);
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(2));
        QCOMPARE(window_.Panel().SizeText(), std::string("110"));
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_Return);  // Enter picks nothing
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(2));
    }

    // A pasted text is not completed, and leaving the line selects nothing.
    void sizeListPasteSelectsNothing() {
        SelectGeometry(1);
        TabFrom(window_.Controls().Edit5);
        QGuiApplication::clipboard()->setText(QStringLiteral("315"));
        QTest::keyClick(window_.Controls().ComboBox1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window_.Controls().ComboBox1->currentText(), QStringLiteral("315"));
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), -1);
        window_.Controls().Edit1->setFocus();
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), -1);
        QVERIFY(!window_.Panel().SizeIndex());
        QCOMPARE(window_.Panel().SizeText(), std::string("315"));
    }

    void tabOrder_data() {
        QTest::addColumn<int>("geometry");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("round: the disabled size list is passed over")
            << 0 << QStringList{"Edit2",   "Edit3",   "Edit4",   "Edit5",   "Button1",
                                "Button2", "Button3", "Button4", "Button5", "group 1",
                                "group 2", "Button6", "Edit1"};
        QTest::newRow("rectangular: the size list is visited")
            << 1 << QStringList{"Edit2",   "Edit3",   "Edit4",   "Edit5",   "ComboBox1",
                                "Button1", "Button2", "Button3", "Button4", "Button5",
                                "group 1", "group 2", "Button6", "Edit1"};
    }

    void tabOrder() {
        QFETCH(int, geometry);
        QFETCH(QStringList, order);
        SelectGeometry(geometry);
        window_.Controls().RadioGroup1->SetItemIndex(1);  // the selected item need not be the first
        QWidget* focus = window_.Controls().Edit1;
        for (const QString& expected : order) {
            focus = TabFrom(focus);
            QVERIFY(focus != nullptr);
            if (expected == "group 1") {
                QCOMPARE(focus, window_.Controls().RadioGroup1->Item(1));  // the selected item
            } else if (expected == "group 2") {
                QCOMPARE(focus, window_.Controls().RadioGroup2->Item(geometry));
            } else {
                QCOMPARE(focus->objectName(), expected);
            }
        }
    }

    // The arrow keys move a group's selection, which switches the panel.
    void arrowKeysMoveTheSelection() {
        QRadioButton* first = window_.Controls().RadioGroup2->Item(0);
        first->setFocus(Qt::TabFocusReason);
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(window_.Controls().RadioGroup2->ItemIndex(), 1);
        QCOMPARE(window_.Panel().Geometry(), TDuctGeometry::dgRectangular);
        QVERIFY(window_.Controls().ComboBox1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), window_.Controls().RadioGroup2->Item(1));
    }

    // Alt with the letter presses the button anywhere; the bare letter only while a button or
    // a radio item has the focus; in an edit box the letter is typed. Here every command is
    // refused by the quantity set, so each press shows the error message.
    void accelerators_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("refusedSet");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Alt+Y in Edit1")
            << "Edit1" << int(Qt::Key_Y) << int(Qt::AltModifier) << 0 << true;
        QTest::newRow("Alt+Q in Edit4")
            << "Edit4" << int(Qt::Key_Q) << int(Qt::AltModifier) << 1 << true;
        QTest::newRow("Alt+T in Edit2")
            << "Edit2" << int(Qt::Key_T) << int(Qt::AltModifier) << 1 << true;
        QTest::newRow("Alt+V on Button1")
            << "Button1" << int(Qt::Key_V) << int(Qt::AltModifier) << 2 << true;
        QTest::newRow("Alt+S on a radio item")
            << "radio" << int(Qt::Key_S) << int(Qt::AltModifier) << 2 << true;
        QTest::newRow("y on Button1") << "Button1" << int(Qt::Key_Y) << 0 << 0 << true;
        QTest::newRow("s on Button3") << "Button3" << int(Qt::Key_S) << 0 << 2 << true;
        QTest::newRow("Shift+Y on a radio item")
            << "radio" << int(Qt::Key_Y) << int(Qt::ShiftModifier) << 0 << true;
        QTest::newRow("y in Edit5 is typed") << "Edit5" << int(Qt::Key_Y) << 0 << 0 << false;
        QTest::newRow("Ctrl+Y on Button1 presses nothing")
            << "Button1" << int(Qt::Key_Y) << int(Qt::ControlModifier) << 0 << false;
        QTest::newRow("x on Button1 presses nothing")
            << "Button1" << int(Qt::Key_X) << 0 << 0 << false;
    }

    void accelerators() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, refusedSet);
        QFETCH(bool, presses);
        window_.Controls().RadioGroup1->SetItemIndex(refusedSet);
        QWidget* target = focus == "radio" ? window_.Controls().RadioGroup1->Item(refusedSet)
                                           : window_.Form().findChild<QWidget*>(focus);
        target->setFocus();
        TModalDriver driver;
        QTest::keyClick(target, static_cast<Qt::Key>(key),
                        static_cast<Qt::KeyboardModifiers>(modifiers));
        QCOMPARE(driver.seen.size(), std::size_t{presses ? 1u : 0u});
        if (presses) {
            QCOMPARE(driver.seen[0].text, QString::fromUtf8(CannotComputeMessage));
            QVERIFY(QTest::qWaitForWindowActive(&window_.Form()));
            QCOMPARE(QApplication::focusWidget(), target);  // the focus returns, unmoved
        }
        if (focus == "Edit5") {
            QCOMPARE(window_.Controls().Edit5->text(), QStringLiteral("y"));
        }
    }

    // No button is the window's default: Enter in an edit box and Esc press nothing.
    void noDefaultButton() {
        window_.Controls().RadioGroup1->SetItemIndex(2);  // Button4 would be refused with a message
        for (QPushButton* button : window_.Form().findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
        }
        TModalDriver driver;
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Return);
        QTest::keyClick(window_.Controls().Edit1, Qt::Key_Escape);
        QTest::keyClick(window_.Controls().RadioGroup1->Item(2), Qt::Key_Return);
        QVERIFY(driver.seen.empty());
        window_.Controls().Button4->setFocus();
        QTest::keyClick(window_.Controls().Button4, Qt::Key_Return);
        QCOMPARE(driver.seen.size(), std::size_t{1});
    }

    // The mend of the result labels: a long result is never silently cut.
    void resultLabels_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("elided");
        QTest::newRow("a short result shows whole") << "0,25" << false;
        QTest::newRow("an exponent result shows whole") << "1,2345E-5" << false;
        QTest::newRow("15 digits show elided") << "0,157158573000157" << true;
        QTest::newRow("a long exponent result shows elided") << "-1,23456789012346E-4000" << true;
    }

    void resultLabels() {
        QFETCH(QString, result);
        QFETCH(bool, elided);
        const std::vector<std::pair<TResultLabel*, std::pair<TPanelField, QLabel*>>> labels = {
            {window_.Controls().Label30, {TPanelField::Label30, window_.Controls().Label19}},
            {window_.Controls().Label29, {TPanelField::Label29, window_.Controls().Label28}}};
        for (const auto& [label, row] : labels) {
            const auto& [field, unit] = row;
            window_.Panel().SetFieldText(field, result.toStdString());
            QCOMPARE(label->x(), 385);
            QVERIFY(label->width() > 39);
            QVERIFY(label->geometry().right() < unit->x());
            QCOMPARE(label->FullText(), result);
            QCOMPARE(label->toolTip(), result);
            QCOMPARE(label->IsElided(), elided);
            if (elided) {
                QVERIFY(label->text().endsWith(QChar(0x2026)));
                QVERIFY(result.startsWith(label->text().chopped(1)));
            } else {
                QCOMPARE(label->text(), result);
            }
            QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);

            QGuiApplication::clipboard()->clear();
            label->setSelection(0, static_cast<int>(label->text().size()));
            label->setFocus();
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), result);
            label->setSelection(1, 2);
            QCOMPARE(label->SelectedFullText(), result.mid(1, 2));
        }
    }

    void decimalSeparatorFollowsTheLocale() {
        const QString system = QLocale::system().decimalPoint();
        SetDecimalSeparator("x");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&window_.Form(), &change);
        QCOMPARE(QString::fromStdString(DecimalSeparator()), system.size() == 1 ? system : ".");
    }

    void accessibleNames() {
        const std::vector<std::pair<QWidget*, QString>> named = {
            {window_.Controls().Edit1, "Výkon Q [kW]"},
            {window_.Controls().Edit2, "Rozdíl teplot dT [K]"},
            {window_.Controls().Edit3, "Průtok V [m³/h]"},
            {window_.Controls().Edit4, "Rychlost v [m/s]"},
            {window_.Controls().Edit5, "Průměr DN [mm]"},
            {window_.Controls().ComboBox1, "Rozměry A [mm]"},
            {window_.Controls().Label30, "Plocha S [m²]"},
            {window_.Controls().Label29, "Nejmenší druhý rozměr rozvodu B [mm]"},
            {window_.Controls().RadioGroup1, "Veličiny pro výpočty"},
            {window_.Controls().RadioGroup2, "Geometrie rozvodu"}};
        for (const auto& [control, name] : named) {
            QCOMPARE(control->accessibleName(), name);
        }
    }
};

VETROLAN_UI_TEST_MAIN(TForm1Test)
#include "form1_test.moc"
