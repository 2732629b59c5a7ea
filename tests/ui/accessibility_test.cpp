// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technologies see it: the roles, names, values, states and texts of
// its controls, the pieces of their texts, the labels that label its inputs, the size list's
// selection and the sentence of the failure box.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <typeinfo>

#include "core/number/number_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/accessible_text.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/startup/application.h"
#include "ui/window/form1.h"

using namespace vetrolan;

namespace {

QAccessibleInterface& Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(accessible != nullptr);
    return *accessible;
}

using TSizeListAction = std::function<void(QComboBox& list)>;

void TypeInto(QComboBox& list, const QString& text) {
    list.setFocus(Qt::TabFocusReason);
    list.lineEdit()->selectAll();
    QTest::keyClicks(&list, text);
}

// A client's selection in the list: a row through the accessible table, or an item's toggle.
void SelectRowFromOutside(QComboBox& list, int row) {
    Accessible(list.view()).tableInterface()->selectRow(row);
}

void ToggleItemFromOutside(QComboBox& list, int row) {
    QAccessibleInterface* item = Accessible(list.view()).tableInterface()->cellAt(row, 0);
    Q_ASSERT(item != nullptr && item->actionInterface() != nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

void SetFromOutside(QComboBox& list, const QString& text) {
    QAccessibleInterface& line = Accessible(list.lineEdit());
    line.editableTextInterface()->replaceText(0, static_cast<int>(list.lineEdit()->text().size()),
                                              text);
}

// The states that an interface reports, by name, for comparing two interfaces.
QStringList StateNames(const QAccessible::State& state) {
    const std::vector<std::pair<const char*, bool>> states = {
        {"disabled", state.disabled},
        {"selected", state.selected},
        {"focusable", state.focusable},
        {"focused", state.focused},
        {"pressed", state.pressed},
        {"checkable", state.checkable},
        {"checked", state.checked},
        {"checkStateMixed", state.checkStateMixed},
        {"readOnly", state.readOnly},
        {"hotTracked", state.hotTracked},
        {"defaultButton", state.defaultButton},
        {"expanded", state.expanded},
        {"collapsed", state.collapsed},
        {"busy", state.busy},
        {"expandable", state.expandable},
        {"marqueed", state.marqueed},
        {"animated", state.animated},
        {"invisible", state.invisible},
        {"offscreen", state.offscreen},
        {"sizeable", state.sizeable},
        {"movable", state.movable},
        {"selfVoicing", state.selfVoicing},
        {"selectable", state.selectable},
        {"linked", state.linked},
        {"traversed", state.traversed},
        {"multiSelectable", state.multiSelectable},
        {"extSelectable", state.extSelectable},
        {"passwordEdit", state.passwordEdit},
        {"hasPopup", state.hasPopup},
        {"modal", state.modal},
        {"active", state.active},
        {"invalid", state.invalid},
        {"editable", state.editable},
        {"multiLine", state.multiLine},
        {"selectableText", state.selectableText},
        {"supportsAutoCompletion", state.supportsAutoCompletion},
        {"searchEdit", state.searchEdit},
    };
    QStringList names;
    for (const auto& [name, set] : states) {
        if (set) {
            names << QString::fromLatin1(name);
        }
    }
    return names;
}

}  // namespace

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(TPieceStep)

// A combo box like the size list, in a window of its own, with Qt's own accessible interface:
// made before the application installs the program's interfaces.
struct TQtComboBox {
    TQtComboBox() : box(new QComboBox(&window)) {
        box->setEditable(true);
        for (const int size : DuctSizes) {
            box->addItem(QString::number(size));
        }
        QAccessible::queryAccessibleInterface(box);
    }

    QWidget window;
    QComboBox* box;
};

class TAccessibilityTest : public testui::TWindowTest {
    Q_OBJECT

  public:
    explicit TAccessibilityTest(TQtComboBox& reference)
        : referenceWindow_(&reference.window), referenceBox_(reference.box) {}

  private:
    QWidget* referenceWindow_;
    QComboBox* referenceBox_;

    // The rows that the size list's view shows selected, as its accessible table has them.
    QList<int> SelectedRows() const {
        QAccessibleTableInterface* table =
            Accessible(window_.Controls().ComboBox1->view()).tableInterface();
        return table != nullptr ? table->selectedRows() : QList<int>{-2};
    }

  private Q_SLOTS:
    void initTestCase() {
        QAccessibleInterface& reference = Accessible(referenceBox_);
        QVERIFY2(QByteArray(typeid(reference).name()).contains("QAccessibleComboBox"),
                 typeid(reference).name());
    }

    void mainWindowIsAWindow() {
        QCOMPARE(Accessible(&window_.Form()).role(), QAccessible::Window);
        QCOMPARE(Accessible(&window_.Form()).text(QAccessible::Name),
                 QStringLiteral("Vetrolan   v 1.2"));
    }

    // The whole result is the label's value and text, also when the label shows it shortened.
    void resultLabelsExposeTheWholeResult_data() {
        QTest::addColumn<QString>("result");
        QTest::newRow("short") << "0,25";
        QTest::newRow("shortened on screen") << "0,157158573000157";
        QTest::newRow("long exponent") << "-1,23456789012346E-4000";
        QTest::newRow("empty") << "";
    }

    void resultLabelsExposeTheWholeResult() {
        QFETCH(QString, result);
        const std::vector<std::pair<TResultLabel*, TPanelField>> labels = {
            {window_.Controls().Label30, TPanelField::Label30},
            {window_.Controls().Label29, TPanelField::Label29}};
        for (const auto& [label, field] : labels) {
            window_.Panel().SetFieldText(field, result.toStdString());
            QAccessibleInterface& accessible = Accessible(label);
            QCOMPARE(accessible.role(), QAccessible::StaticText);
            QCOMPARE(accessible.text(QAccessible::Name), label->accessibleName());
            QCOMPARE(accessible.text(QAccessible::Value), result);
            QAccessibleTextInterface* text = accessible.textInterface();
            QVERIFY(text != nullptr);
            QCOMPARE(text->characterCount(), static_cast<int>(result.size()));
            QCOMPARE(text->text(0, text->characterCount()), result);
            if (!result.isEmpty()) {
                const QRect last = text->characterRect(text->characterCount() - 1);
                QVERIFY(QRect(label->mapToGlobal(QPoint(0, 0)), label->size()).contains(last));
                QCOMPARE(text->offsetAtPoint(text->characterRect(0).center()), 0);
            }
        }
    }

    // The size list reports every state that Qt's own combo-box interface reports for a combo
    // box in the same situation: open or locked, dropped down or not.
    void sizeListReportsQtsStates_data() {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("droppedDown");
        QTest::newRow("open") << false << false;
        QTest::newRow("open, dropped down") << false << true;
        QTest::newRow("locked") << true << false;
    }

    void sizeListReportsQtsStates() {
        QFETCH(bool, locked);
        QFETCH(bool, droppedDown);
        if (!locked) {
            QTest::mouseClick(window_.Controls().RadioGroup2->Item(1), Qt::LeftButton);
        }
        referenceBox_->setEnabled(!locked);
        referenceWindow_->setGeometry(window_.Form().geometry());
        referenceWindow_->show();
        QVERIFY(QTest::qWaitForWindowExposed(referenceWindow_));
        const auto statesOf = [droppedDown](QComboBox& box) {
            box.setFocus();  // a disabled box takes none
            if (droppedDown) {
                box.showPopup();
            }
            const QStringList names = StateNames(Accessible(&box).state());
            box.hidePopup();
            return names;
        };
        const QStringList qts = statesOf(*referenceBox_);
        referenceWindow_->hide();
        window_.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_.Form()));
        QCOMPARE(statesOf(*window_.Controls().ComboBox1), qts);
        QVERIFY(qts.contains(QStringLiteral("expandable")));
        QCOMPARE(qts.contains(QStringLiteral("expanded")), droppedDown);
        QCOMPARE(Accessible(window_.Controls().ComboBox1).text(QAccessible::Name),
                 QStringLiteral("Rozměry A [mm]"));
    }

    // The pieces of a text by boundary, as Unicode's text segmentation (UAX #29) and the line
    // breaks divide it: at, before and after an offset, -1 standing for the end.
    void textPiecesByBoundary_data() {
        QTest::addColumn<TPieceStep>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const TPieceStep at = TPieceStep::psAt;
        const TPieceStep before = TPieceStep::psBefore;
        const TPieceStep after = TPieceStep::psAfter;
        const auto word = QAccessible::WordBoundary;
        const auto character = QAccessible::CharBoundary;
        const auto sentence = QAccessible::SentenceBoundary;
        const auto line = QAccessible::LineBoundary;
        QTest::newRow("a decimal number is one word")
            << at << "12,5" << word << 0 << "12,5" << 0 << 4;
        QTest::newRow("the word at the end is empty") << at << "12,5" << word << 4 << "" << 4 << 4;
        QTest::newRow("-1 is the end") << at << "12,5" << word << -1 << "" << 4 << 4;
        QTest::newRow("the word before the end")
            << before << "12,5" << word << -1 << "12,5" << 0 << 4;
        QTest::newRow("no word after the last") << after << "12,5" << word << 1 << "" << -1 << -1;
        QTest::newRow("no word before the first")
            << before << "ab cd" << word << 1 << "" << -1 << -1;
        QTest::newRow("the blank between words") << after << "ab cd" << word << 0 << " " << 2 << 3;
        QTest::newRow("the second word") << at << "ab cd" << word << 4 << "cd" << 3 << 5;
        QTest::newRow("a character") << at << "ab" << character << 1 << "b" << 1 << 2;
        QTest::newRow("a letter with its accent")
            << at << QString::fromUtf8("e\u0301x") << character << 1 << QString::fromUtf8("e\u0301")
            << 0 << 2;
        QTest::newRow("the character before the end")
            << before << "ab" << character << 2 << "b" << 1 << 2;
        QTest::newRow("an offset past the end") << at << "ab" << character << 3 << "" << -1 << -1;
        QTest::newRow("an offset before the start") << at << "ab" << word << -3 << "" << -1 << -1;
        QTest::newRow("far past the end") << after << "ab" << sentence << 1000 << "" << -1 << -1;
        QTest::newRow("a sentence with its blank")
            << at << "Ab. Cd." << sentence << 1 << "Ab. " << 0 << 4;
        QTest::newRow("the next sentence")
            << after << "Ab. Cd." << sentence << 0 << "Cd." << 4 << 7;
        QTest::newRow("a line with its break") << at << "a\nb" << line << 0 << "a\n" << 0 << 2;
        QTest::newRow("the last line at the end") << at << "a\nb" << line << 3 << "b" << 2 << 3;
        QTest::newRow("the line before the last") << before << "a\nb" << line << -1 << "a\n"
                                                  << 0 << 2;
        QTest::newRow("CR LF ends one line") << after << "a\r\nb" << line << 0 << "b" << 3 << 4;
        QTest::newRow("a paragraph") << at << QString::fromUtf8("a\u2029b")
                                     << QAccessible::ParagraphBoundary << 2 << "b" << 2 << 3;
        QTest::newRow("no boundary: the whole text")
            << at << "ab cd" << QAccessible::NoBoundary << 2 << "ab cd" << 0 << 5;
        QTest::newRow("an empty text at its start") << at << "" << word << 0 << "" << 0 << 0;
        QTest::newRow("an empty text's line") << at << "" << line << 0 << "" << 0 << 0;
        QTest::newRow("nothing before in an empty text")
            << before << "" << line << -1 << "" << -1 << -1;
    }

    void textPiecesByBoundary() {
        QFETCH(TPieceStep, step);
        QFETCH(QString, text);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(int, offset);
        int start = -2;
        int end = -2;
        const QString piece = TextPiece(text, offset, boundary, step, &start, &end);
        QTEST(piece, "piece");
        QTEST(start, "start");
        QTEST(end, "end");
    }

    // The edit boxes and result labels answer by boundary at every offset, -2 standing for the
    // cursor, and every answer is a piece of the text at its place.
    void textsAnswerAtEveryOffset() {
        window_.Panel().SetFieldText(TPanelField::Edit1, "12,5");
        window_.Panel().SetFieldText(TPanelField::Edit5, "250 mm. Druhá věta");
        window_.Panel().SetFieldText(TPanelField::Label30, "0,0952380952380952");
        std::vector<QObject*> texts;
        for (int field = 0; field < PanelFieldCount; ++field) {
            texts.push_back(window_.Form().FieldControl(static_cast<TPanelField>(field)));
        }
        texts.push_back(window_.Controls().ComboBox1->lineEdit());
        const std::vector<QAccessible::TextBoundaryType> boundaries = {
            QAccessible::CharBoundary,     QAccessible::WordBoundary,
            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
            QAccessible::LineBoundary,     QAccessible::NoBoundary};
        for (QObject* object : texts) {
            QAccessibleTextInterface* text = Accessible(object).textInterface();
            QVERIFY(text != nullptr);
            const QString whole = text->text(0, text->characterCount());
            const int length = static_cast<int>(whole.size());
            for (const int offset : {-2, -1, 0, 1, length - 1, length, length + 1}) {
                for (const QAccessible::TextBoundaryType boundary : boundaries) {
                    int start = 0;
                    int end = 0;
                    const QString piece = text->textAtOffset(offset, boundary, &start, &end);
                    const QString place = QStringLiteral("%1 %2 at %3 by %4")
                                              .arg(object->objectName(), whole)
                                              .arg(offset)
                                              .arg(int(boundary));
                    if (start == -1) {
                        QVERIFY2(end == -1 && piece.isEmpty(), qPrintable(place));
                    } else {
                        QVERIFY2(0 <= start && start <= end && end <= length, qPrintable(place));
                        QVERIFY2(piece == whole.mid(start, end - start), qPrintable(place));
                    }
                }
            }
        }
        QLineEdit& edit = *window_.Controls().Edit5;
        edit.setCursorPosition(5);
        int start = 0;
        int end = 0;
        QCOMPARE(Accessible(&edit).textInterface()->textAtOffset(-2, QAccessible::WordBoundary,
                                                                 &start, &end),
                 QStringLiteral("mm"));
        QCOMPARE(start, 4);
    }

    // The failure box and its label read the sentence as the user reads it, without the marks
    // that keep it left to right on screen.
    void failureBoxReadsItsSentence() {
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(2), Qt::LeftButton);
        testui::TModalDriver driver;
        driver.Then(testui::AnswerPrompt(QStringLiteral("ab")));
        QString value;
        QStringList labelNames;
        driver.Then([&](QWidget& modal) {
            value = Accessible(&modal).text(QAccessible::Value);
            for (QLabel* label : modal.findChildren<QLabel*>()) {
                labelNames << Accessible(label).text(QAccessible::Name);
            }
            QTest::keyClick(&modal, Qt::Key_Escape);
        });
        QTest::mouseClick(window_.Button(1), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return driver.seen.size() == 2; }));
        const QString sentence = QStringLiteral("'ab' is not a valid floating point value.");
        QCOMPARE(driver.seen.back().kind, QStringLiteral("failure"));
        QCOMPARE(value, sentence);
        QVERIFY2(labelNames.contains(sentence), qPrintable(labelNames.join(QLatin1Char('|'))));
    }

    void sizeListIsNamed() {
        QAccessibleInterface& list = Accessible(window_.Controls().ComboBox1);
        QCOMPARE(list.role(), QAccessible::ComboBox);
        QCOMPARE(list.text(QAccessible::Name), QStringLiteral("Rozměry A [mm]"));
        QCOMPARE(list.text(QAccessible::Value), QStringLiteral("80"));
        QCOMPARE(list.childCount(), 2);
        QCOMPARE(list.child(1), &Accessible(window_.Controls().ComboBox1->lineEdit()));
        QCOMPARE(list.child(0), &Accessible(window_.Controls().ComboBox1->view()));
        QCOMPARE(list.indexOfChild(list.child(1)), 1);
        QVERIFY(list.actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
    }

    // Each edit box and the size list is labelled by its row's label.
    void inputsAreLabelled() {
        const std::vector<std::pair<QWidget*, QLabel*>> labelled = {
            {window_.Controls().Edit1, window_.Controls().Label3},
            {window_.Controls().Edit2, window_.Controls().Label6},
            {window_.Controls().Edit3, window_.Controls().Label9},
            {window_.Controls().Edit4, window_.Controls().Label13},
            {window_.Controls().Edit5, window_.Controls().Label22},
            {window_.Controls().ComboBox1, window_.Controls().Label25}};
        for (const auto& [input, label] : labelled) {
            const auto relations = Accessible(input).relations(QAccessible::Label);
            QCOMPARE(relations.size(), 1);
            QCOMPARE(relations.front().first, &Accessible(label));
        }
    }

    // The list's own selection is always the panel's selected entry.
    void sizeListSelectionFollowsThePanel_data() {
        QTest::addColumn<TSizeListAction>("action");
        QTest::newRow("Down with the list closed")
            << TSizeListAction([](QComboBox& list) { QTest::keyClick(&list, Qt::Key_Down); });
        QTest::newRow("Down, Down, Up") << TSizeListAction([](QComboBox& list) {
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Up);
        });
        QTest::newRow("typing a completed entry")
            << TSizeListAction([](QComboBox& list) { TypeInto(list, QStringLiteral("25")); });
        QTest::newRow("typing no entry")
            << TSizeListAction([](QComboBox& list) { TypeInto(list, QStringLiteral("9")); });
        QTest::newRow("Down, then typing no entry") << TSizeListAction([](QComboBox& list) {
            QTest::keyClick(&list, Qt::Key_Down);
            TypeInto(list, QStringLiteral("9"));
        });
        QTest::newRow("set from outside") << TSizeListAction(
            [](QComboBox& list) { SetFromOutside(list, QStringLiteral("200")); });
        QTest::newRow("Down, then Backspace") << TSizeListAction([](QComboBox& list) {
            QTest::keyClick(&list, Qt::Key_Down);
            list.lineEdit()->end(false);
            QTest::keyClick(&list, Qt::Key_Backspace);
        });
        QTest::newRow("a row selected from outside")
            << TSizeListAction([](QComboBox& list) { SelectRowFromOutside(list, 6); });
        QTest::newRow("an item toggled from outside")
            << TSizeListAction([](QComboBox& list) { ToggleItemFromOutside(list, 8); });
        QTest::newRow("the selected item toggled from outside")
            << TSizeListAction([](QComboBox& list) { ToggleItemFromOutside(list, 0); });
        QTest::newRow("a row selected in the dropped-down list")
            << TSizeListAction([](QComboBox& list) {
                   list.showPopup();
                   SelectRowFromOutside(list, 3);
               });
        QTest::newRow("the list closed after its highlight moved")
            << TSizeListAction([](QComboBox& list) {
                   list.showPopup();
                   QTest::keyClick(list.view(), Qt::Key_Down);
                   QTest::keyClick(list.view(), Qt::Key_Down);
                   list.hidePopup();
               });
    }

    // A locked list takes no client's selection and does not drop down through its action.
    void lockedSizeListRefusesClients() {
        QComboBox& list = *window_.Controls().ComboBox1;
        QVERIFY(!list.isEnabled());
        SelectRowFromOutside(list, 6);
        ToggleItemFromOutside(list, 8);
        Accessible(&list).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!list.view()->isVisible());
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(0));
        QCOMPARE(list.currentText(), QStringLiteral("80"));
        QCOMPARE(SelectedRows(), QList<int>{0});
    }

    void sizeListSelectionFollowsThePanel() {
        QFETCH(TSizeListAction, action);
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(1), Qt::LeftButton);
        QComboBox& list = *window_.Controls().ComboBox1;
        list.setFocus(Qt::TabFocusReason);
        action(list);
        const int entry = window_.Panel().SizeIndex().value_or(-1);
        const QList<int> expected = entry >= 0 ? QList<int>{entry} : QList<int>{};
        QCOMPARE(list.currentIndex(), entry);
        QCOMPARE(SelectedRows(), expected);
        list.showPopup();
        QCOMPARE(SelectedRows(), expected);  // what the dropped-down list shows selected
        if (entry >= 0) {
            QCOMPARE(list.view()->currentIndex().row(), entry);
        }
        list.hidePopup();
    }
};

// The test's own start: Qt's combo-box interface is made before the program's are installed.
int main(int argc, char* argv[]) {
    testui::PrepareEnvironment();
    QApplication application(argc, argv);
    TQtComboBox reference;
    InitialiseApplication();
    TAccessibilityTest test(reference);
    return QTest::qExec(&test, argc, argv);
}
#include "accessibility_test.moc"
