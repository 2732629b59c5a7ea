// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technologies see it: the roles, names, values and texts of its
// controls, the labels that label its inputs, and the size list's selection.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "core/number/number_text.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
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

void SetFromOutside(QComboBox& list, const QString& text) {
    QAccessibleInterface& line = Accessible(list.lineEdit());
    line.editableTextInterface()->replaceText(0, static_cast<int>(list.lineEdit()->text().size()),
                                              text);
}

}  // namespace

class TAccessibilityTest : public testui::TWindowTest {
    Q_OBJECT

  private:
    // The rows that the size list's view shows selected, as its accessible table has them.
    QList<int> SelectedRows() const {
        QAccessibleTableInterface* table =
            Accessible(window_.Controls().ComboBox1->view()).tableInterface();
        return table != nullptr ? table->selectedRows() : QList<int>{-2};
    }

  private Q_SLOTS:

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

VETROLAN_UI_TEST_MAIN(TAccessibilityTest)
#include "accessibility_test.moc"
