// SPDX-License-Identifier: GPL-3.0-or-later
// Every client that changes an edit box's text: typing, pasting, an input method, undo and
// redo, drag and drop and an assistive technology. The panel always holds the text shown,
// the panel's own writes are not announced back, and a locked box refuses every outside write.
// While a prompt is open, nothing that reaches the main window from outside acts.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "core/commands.h"
#include "core/number/number_text.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/field_edit.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/window/form1.h"

using namespace vetrolan;

namespace {

using TClient = std::function<void(QLineEdit& edit, const QString& text)>;

QAccessibleInterface& Accessible(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    Q_ASSERT(accessible != nullptr);
    return *accessible;
}

QAccessibleEditableTextInterface& EditableText(QLineEdit& edit) {
    QAccessibleEditableTextInterface* editable = Accessible(&edit).editableTextInterface();
    Q_ASSERT(editable != nullptr);
    return *editable;
}

void Paste(QLineEdit& edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

void Drop(QLineEdit& edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
}

void CommitInputMethod(QLineEdit& edit, const QString& text) {
    QInputMethodEvent composing(text, {});
    QCoreApplication::sendEvent(&edit, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &commit);
}

const std::vector<std::pair<const char*, TClient>>& Clients() {
    static const std::vector<std::pair<const char*, TClient>> clients = {
        {"typing", [](QLineEdit& edit, const QString& text) { QTest::keyClicks(&edit, text); }},
        {"pasting", Paste},
        {"dropping", Drop},
        {"undoing a deletion",
         [](QLineEdit& edit, const QString& text) {
             Paste(edit, text);
             edit.selectAll();
             QTest::keyClick(&edit, Qt::Key_Delete);
             edit.undo();
         }},
        {"redoing a paste",
         [](QLineEdit& edit, const QString& text) {
             Paste(edit, text);
             edit.undo();
             edit.redo();
         }},
        {"setting the accessible value",
         [](QLineEdit& edit, const QString& text) {
             Accessible(&edit).setText(QAccessible::Value, text);
         }},
        {"replacing the accessible text",  // AT-SPI's SetTextContents
         [](QLineEdit& edit, const QString& text) {
             EditableText(edit).replaceText(0, static_cast<int>(edit.text().size()), text);
         }},
        {"inserting accessible text",
         [](QLineEdit& edit, const QString& text) { EditableText(edit).insertText(0, text); }},
        {"deleting accessible text",
         [](QLineEdit& edit, const QString& text) {
             Paste(edit, text + QStringLiteral("99"));
             const int length = static_cast<int>(edit.text().size());
             EditableText(edit).deleteText(length - 2, length);
         }},
    };
    return clients;
}

// The outcome of typed fields and one command on a bare panel.
std::vector<std::string> ComputedOnPanel(TQuantitySet set,
                                         const std::vector<std::pair<TPanelField, QString>>& typed,
                                         TCommand command) {
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    panel.SelectQuantitySet(set);
    for (const auto& [field, text] : typed) {
        panel.SetFieldText(field, text.toStdString());
    }
    RunCommand(panel, command);
    std::vector<std::string> fields;
    for (const TPanelField field : testkit::AllFields) {
        fields.push_back(panel.FieldText(field));
    }
    return fields;
}

// What reaches the main window from outside: an assistive technology's actions and edits, and
// what a program's own calls do (a press that lands late clicks, a selector or the size list set).
using TOutsideAct = std::function<void(const testui::TWindowFixture& window)>;

std::vector<QAbstractButton*> ButtonsAndRadioItems(const testui::TWindowFixture& window) {
    std::vector<QAbstractButton*> buttons;
    for (int number = 1; number <= 5; ++number) {
        buttons.push_back(window.Button(number));
    }
    for (const TRadioGroup* group :
         {window.Controls().RadioGroup1, window.Controls().RadioGroup2}) {
        for (int item = 0; item < group->ItemCount(); ++item) {
            buttons.push_back(group->Item(item));
        }
    }
    return buttons;
}

const std::vector<std::pair<const char*, TOutsideAct>>& OutsideActs() {
    static const std::vector<std::pair<const char*, TOutsideAct>> acts = {
        {"every action of every button and radio item",
         [](const testui::TWindowFixture& window) {
             for (QAbstractButton* button : ButtonsAndRadioItems(window)) {
                 QAccessibleActionInterface& actions = *Accessible(button).actionInterface();
                 for (const QString& action : actions.actionNames()) {
                     actions.doAction(action);
                 }
             }
         }},
        {"a click of every button and radio item",
         [](const testui::TWindowFixture& window) {
             for (QAbstractButton* button : ButtonsAndRadioItems(window)) {
                 button->click();
             }
         }},
        {"a text set into every field",
         [](const testui::TWindowFixture& window) {
             for (int field = 0; field < 5; ++field) {
                 QLineEdit& edit = *window.Edit(static_cast<TPanelField>(field));
                 EditableText(edit).replaceText(0, static_cast<int>(edit.text().size()),
                                                QStringLiteral("7"));
                 edit.setText(QStringLiteral("8"));
             }
             window.Controls().ComboBox1->lineEdit()->setText(QStringLiteral("315"));
         }},
        {"the size list chosen, selected and dropped down",
         [](const testui::TWindowFixture& window) {
             TSizeList& list = *window.Controls().ComboBox1;
             list.setCurrentIndex(6);
             Accessible(list.view()).tableInterface()->selectRow(8);
             Accessible(&list).actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
         }},
    };
    return acts;
}

}  // namespace

class TClientsTest : public testui::TWindowTest {
    Q_OBJECT

  private:
    std::vector<std::string> Shown() const {
        std::vector<std::string> fields;
        for (int field = 0; field < 5; ++field) {
            fields.push_back(window_.Edit(static_cast<TPanelField>(field))->text().toStdString());
        }
        fields.push_back(window_.Controls().Label30->FullText().toStdString());
        fields.push_back(window_.Controls().Label29->FullText().toStdString());
        return fields;
    }

  private Q_SLOTS:

    void everyClientReachesThePanel_data() {
        QTest::addColumn<int>("client");
        QTest::addColumn<int>("field");
        for (std::size_t client = 0; client < Clients().size(); ++client) {
            for (const TPanelField field : {TPanelField::Edit1, TPanelField::Edit5}) {
                QTest::addRow("%s into Edit%d", Clients()[client].first,
                              static_cast<int>(field) + 1)
                    << static_cast<int>(client) << static_cast<int>(field);
            }
        }
        QTest::addRow("an input method into Edit5") << -1 << static_cast<int>(TPanelField::Edit5);
    }

    void everyClientReachesThePanel() {
        QFETCH(int, client);
        QFETCH(int, field);
        const auto which = static_cast<TPanelField>(field);
        QLineEdit& edit = *window_.Edit(which);
        const QString text = QStringLiteral("12,5");
        if (client < 0) {
            CommitInputMethod(edit, text);
        } else {
            Clients()[static_cast<std::size_t>(client)].second(edit, text);
        }
        QCOMPARE(edit.text(), text);
        QCOMPARE(QString::fromStdString(window_.Panel().FieldText(which)), text);
    }

    // A panel write shows in the box and is not announced back as a client's change.
    void panelWritesDoNotEcho() {
        auto* edit = qobject_cast<TFieldEdit*>(window_.Controls().Edit2);
        QVERIFY(edit != nullptr);
        QSignalSpy announced(edit, &TFieldEdit::TextChangedByClient);
        window_.Panel().SetFieldText(TPanelField::Edit2, "0,009");
        QCOMPARE(edit->text(), QStringLiteral("0,009"));
        QCOMPARE(edit->cursorPosition(), 0);
        window_.Panel().ClearField(TPanelField::Edit2);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(announced.count(), 0);
        EditableText(*edit).insertText(0, QStringLiteral("7"));
        QCOMPARE(announced.count(), 1);
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit2), std::string("7"));
    }

    // Fields set through the accessibility interface compute as on the bare panel.
    void accessibleTextsCompute_data() {
        QTest::addColumn<int>("quantitySet");
        QTest::addColumn<int>("button");
        QTest::newRow("V from Q and dT") << int(TQuantitySet::qsQdTV) << 3;
        QTest::newRow("dT from Q and V") << int(TQuantitySet::qsQdTV) << 2;
        QTest::newRow("v from Q, dT and S (round)") << int(TQuantitySet::qsQdTvS) << 4;
        QTest::newRow("S from V and v (round)") << int(TQuantitySet::qsVvS) << 5;
    }

    void accessibleTextsCompute() {
        QFETCH(int, quantitySet);
        QFETCH(int, button);
        const auto set = static_cast<TQuantitySet>(quantitySet);
        window_.Controls().RadioGroup1->SetItemIndex(quantitySet);
        const std::vector<std::pair<TPanelField, QString>> typed = {{TPanelField::Edit1, "5"},
                                                                    {TPanelField::Edit2, "0,009"},
                                                                    {TPanelField::Edit3, "1200"},
                                                                    {TPanelField::Edit4, "3,5"},
                                                                    {TPanelField::Edit5, "250"}};
        std::vector<std::pair<TPanelField, QString>> accepted;
        for (const auto& [field, text] : typed) {
            QLineEdit& edit = *window_.Edit(field);
            if (!edit.isReadOnly()) {
                EditableText(edit).replaceText(0, static_cast<int>(edit.text().size()), text);
                accepted.emplace_back(field, text);
            }
        }
        const std::vector<std::string> expected =
            ComputedOnPanel(set, accepted, AllCommands[static_cast<std::size_t>(button - 1)]);
        testui::TModalDriver driver;
        QTest::mouseClick(window_.Button(button), Qt::LeftButton);
        QVERIFY(driver.seen.empty());
        QCOMPARE(Shown(), expected);
    }

    // A locked box (V at start) refuses every write that is not the panel's.
    void lockedBoxRefusesEveryClient_data() {
        QTest::addColumn<int>("client");
        for (std::size_t client = 0; client < Clients().size(); ++client) {
            QTest::addRow("%s", Clients()[client].first) << static_cast<int>(client);
        }
        QTest::addRow("an input method") << -1;
        QTest::addRow("setText") << -2;
    }

    void lockedBoxRefusesEveryClient() {
        QFETCH(int, client);
        QLineEdit& edit = *window_.Controls().Edit3;
        QVERIFY(edit.isReadOnly());
        window_.Panel().SetFieldText(TPanelField::Edit3, "42");
        const QString text = QStringLiteral("5");
        if (client == -1) {
            CommitInputMethod(edit, text);
        } else if (client == -2) {
            edit.setText(text);
        } else {
            Clients()[static_cast<std::size_t>(client)].second(edit, text);
        }
        QCOMPARE(edit.text(), QStringLiteral("42"));
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit3), std::string("42"));
        QCOMPARE(Accessible(&edit).text(QAccessible::Value), QStringLiteral("42"));

        window_.Controls().RadioGroup1->SetItemIndex(int(TQuantitySet::qsVvS));  // opens V
        QVERIFY(!edit.isReadOnly());
        EditableText(edit).replaceText(0, static_cast<int>(edit.text().size()), text);
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit3), text.toStdString());
    }

    // A text set into the size list's line from outside selects no entry, as typing does.
    void sizeLineTakesOutsideTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("an entry's text") << "200";
        QTest::newRow("a beginning of an entry") << "31";
        QTest::newRow("no entry") << "77";
    }

    void sizeLineTakesOutsideTexts() {
        QFETCH(QString, text);
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(1), Qt::LeftButton);
        window_.Controls().ComboBox1->setCurrentIndex(3);
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(3));
        QLineEdit& line = *window_.Controls().ComboBox1->lineEdit();
        EditableText(line).replaceText(0, static_cast<int>(line.text().size()), text);
        QCOMPARE(line.text(), text);
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), -1);
        QVERIFY(!window_.Panel().SizeIndex());
        QCOMPARE(QString::fromStdString(window_.Panel().SizeText()), text);
        Accessible(&line).setText(QAccessible::Value, QStringLiteral("125"));
        QVERIFY(!window_.Panel().SizeIndex());
        QCOMPARE(window_.Panel().SizeText(), std::string("125"));
    }

    // The size list, disabled while the duct is not rectangular, refuses outside texts too.
    void lockedSizeLineRefusesOutsideTexts() {
        QLineEdit& line = *window_.Controls().ComboBox1->lineEdit();
        QVERIFY(!window_.Controls().ComboBox1->isEnabled());
        EditableText(line).replaceText(0, static_cast<int>(line.text().size()),
                                       QStringLiteral("315"));
        line.setText(QStringLiteral("355"));
        QCOMPARE(line.text(), QStringLiteral("80"));
        QCOMPARE(window_.Panel().SizeText(), std::string("80"));
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(0));
    }

    // With the prompt of a rectangular duct open, nothing from outside starts a command, runs
    // a switch or changes a field, and the command then finishes exactly as without it.
    void nothingActsUnderAPrompt_data() {
        QTest::addColumn<int>("act");
        for (std::size_t act = 0; act < OutsideActs().size(); ++act) {
            QTest::addRow("%s", OutsideActs()[act].first) << static_cast<int>(act);
        }
    }

    void nothingActsUnderAPrompt() {
        QFETCH(int, act);
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(1), Qt::LeftButton);
        window_.Panel().SetFieldText(TPanelField::Edit2, "6");
        window_.Panel().SetFieldText(TPanelField::Edit4, "2,5");
        testkit::TScriptedHost host;
        TDuctPanel expected(host);
        expected.SelectGeometry(TDuctGeometry::dgRectangular);
        expected.SelectSize(0);
        testkit::SetFieldTexts(expected, testkit::FieldTexts(window_.Panel()));
        host.QueueAnswers({"150"});
        RunCommand(expected, TCommand::cmPower);

        const testkit::TFieldTexts before = testkit::FieldTexts(window_.Panel());
        testkit::TFieldTexts during;
        std::vector<int> selectorsDuring;
        bool droppedDown = true;
        // A window that a second command opens over the prompt is counted and closed, so that
        // the test fails instead of waiting for it.
        QPointer<QWidget> promptWindow;
        int secondWindows = 0;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (modal != nullptr && promptWindow != nullptr && modal != promptWindow) {
                ++secondWindows;
                modal->reject();
            }
        });
        closer.start(20);
        testui::TModalDriver driver;
        driver.Then([&](QWidget& prompt) {
            promptWindow = &prompt;
            OutsideActs()[static_cast<std::size_t>(act)].second(window_);
            // Qt's press lands 100 ms later: answer only once it would have.
            QTimer::singleShot(300, &prompt, [&] {
                during = testkit::FieldTexts(window_.Panel());
                selectorsDuring = {window_.Controls().RadioGroup1->ItemIndex(),
                                   window_.Controls().RadioGroup2->ItemIndex(),
                                   window_.Controls().ComboBox1->currentIndex()};
                droppedDown = window_.Controls().ComboBox1->view()->isVisible();
                testui::AnswerPrompt(QStringLiteral("150"))(prompt);
            });
        });
        QTest::mouseClick(window_.Button(1), Qt::LeftButton);
        QTest::qWait(300);  // a late press would land now
        QCOMPARE(secondWindows, 0);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(during, before);
        QCOMPARE(selectorsDuring, (std::vector<int>{0, 1, 0}));
        QVERIFY(!droppedDown);
        const testkit::TFieldTexts computed = testkit::FieldTexts(expected);
        QCOMPARE(testkit::FieldTexts(window_.Panel()), computed);
        QCOMPARE(window_.Panel().SizeIndex(), std::optional<int>(0));
        QCOMPARE(Shown(), std::vector<std::string>(computed.begin(), computed.end()));
    }

    // The edit boxes take texts of any length.
    void editBoxesHaveNoLengthLimit() {
        const QString longText(40000, QChar(u'7'));
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(1),
                          Qt::LeftButton);  // opens the size list
        for (QLineEdit* edit : {window_.Controls().Edit1, window_.Controls().Edit4,
                                &window_.Controls().ComboBox1->Line()}) {
            edit->setText(QString());
            Paste(*edit, longText);
            QCOMPARE(edit->text().size(), longText.size());
        }
        QCOMPARE(window_.Panel().FieldText(TPanelField::Edit1).size(), std::size_t{40000});
        window_.Panel().SetFieldText(TPanelField::Edit5, longText.toStdString() + "1");
        QCOMPARE(window_.Controls().Edit5->text().size(), longText.size() + 1);
    }
};

VETROLAN_UI_TEST_MAIN(TClientsTest)
#include "clients_test.moc"
