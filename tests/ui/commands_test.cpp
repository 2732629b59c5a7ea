// SPDX-License-Identifier: GPL-3.0-or-later
// Every command driven through the window as a user drives it (clicks, accelerators, typed
// keys, answers typed into the prompt), compared with the same steps on a bare panel.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/number/number_text.h"
#include "tests/support/panel_snapshot.h"
#include "tests/support/scripted_host.h"
#include "tests/ui/ui_test_support.h"
#include "ui/controls/push_button.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/result_label.h"
#include "ui/dialogs/failure_display.h"
#include "ui/window/form1.h"

using namespace vetrolan;
using vetrolan::testui::TModalDriver;

namespace {

enum class TTrigger { Click, AltLetter, BareLetterOnButton1, EnterOnButton };

struct TTyped {
    TPanelField field;
    const char* text;
};

// A prompt answer typed and confirmed, or nullptr for a cancelled prompt.
struct TScenario {
    const char* name;
    TQuantitySet quantitySet;
    TDuctGeometry geometry;
    std::vector<TTyped> typed;
    const char* sizeTyping;  // typed into the size list after selecting all; "" for none
    int sizeEntry;           // the entry that the typing selects
    std::vector<const char*> answers;
    int button;  // 1 to 5
    TTrigger trigger;
};

const std::vector<TScenario>& Scenarios() {
    using enum TPanelField;
    static const std::vector<TScenario> scenarios = {
        {"Q by click, round",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgRound,
         {{Edit2, "10"}, {Edit4, "2,5"}, {Edit5, "200"}},
         "",
         0,
         {},
         1,
         TTrigger::Click},
        {"dT by Alt+T, rectangular",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgRectangular,
         {{Edit1, "5"}, {Edit4, "3"}},
         "25",
         8,
         {"150"},
         2,
         TTrigger::AltLetter},
        {"V by Alt+Y, Q dT V",
         TQuantitySet::qsQdTV,
         TDuctGeometry::dgRound,
         {{Edit1, "12"}, {Edit2, "8"}},
         "",
         0,
         {},
         3,
         TTrigger::AltLetter},
        {"v by Alt+V, entered area",
         TQuantitySet::qsVvS,
         TDuctGeometry::dgEnteredArea,
         {{Edit3, "1500"}},
         "",
         0,
         {"0,2"},
         4,
         TTrigger::AltLetter},
        {"S by the bare letter on a button, round",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgRound,
         {{Edit1, "5"}, {Edit2, "10"}, {Edit4, "2"}},
         "",
         0,
         {},
         5,
         TTrigger::BareLetterOnButton1},
        {"S and B by Enter on the focused button",
         TQuantitySet::qsVvS,
         TDuctGeometry::dgRectangular,
         {{Edit3, "2000"}, {Edit4, "4"}},
         "2",
         6,
         {},
         5,
         TTrigger::EnterOnButton},
        {"a refused command shows the error message",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgRound,
         {{Edit1, "5"}},
         "",
         0,
         {},
         3,
         TTrigger::Click},
        {"a cancelled prompt fails the parse",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgRectangular,
         {{Edit2, "10"}, {Edit4, "2"}},
         "",
         0,
         {nullptr},
         1,
         TTrigger::Click},
        {"letters answered in the prompt fail the parse",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgEnteredArea,
         {{Edit2, "10"}, {Edit4, "2"}},
         "",
         0,
         {"abc"},
         1,
         TTrigger::Click},
        {"an entered area stays when the next parse fails",
         TQuantitySet::qsQdTvS,
         TDuctGeometry::dgEnteredArea,
         {{Edit4, "2"}},
         "",
         0,
         {"0,5"},
         1,
         TTrigger::Click},
        {"division by zero",
         TQuantitySet::qsQdTV,
         TDuctGeometry::dgRound,
         {{Edit1, "5"}, {Edit2, "0"}},
         "",
         0,
         {},
         3,
         TTrigger::AltLetter},
    };
    return scenarios;
}

// The outcome of the scenario on a bare panel: its fields, its messages and its failure.
struct TExpected {
    std::vector<std::string> fields;
    std::vector<std::string> errorMessages;
    std::string failure;  // the failure's message, empty when the command ends normally
    bool wroteAField = false;
};

TExpected RunOnPanel(const TScenario& scenario) {
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    panel.SelectQuantitySet(scenario.quantitySet);
    panel.SelectGeometry(scenario.geometry);
    for (const TTyped& typed : scenario.typed) {
        panel.SetFieldText(typed.field, typed.text);
    }
    panel.SelectSize(scenario.sizeEntry);
    for (const char* answer : scenario.answers) {
        host.QueueAnswers({answer != nullptr ? answer : ""});
    }
    std::vector<std::string> before;
    for (TPanelField field : testkit::AllFields) {
        before.push_back(panel.FieldText(field));
    }
    TExpected expected;
    try {
        RunCommand(panel, AllCommands[static_cast<std::size_t>(scenario.button - 1)]);
    } catch (const Exception& failure) {
        expected.failure = failure.Message();
    }
    for (TPanelField field : testkit::AllFields) {
        expected.fields.push_back(panel.FieldText(field));
    }
    expected.wroteAField = expected.fields != before;
    expected.errorMessages = host.errorMessages;
    return expected;
}

}  // namespace

class TCommandsTest : public testui::TWindowTest {
    Q_OBJECT

  private:
    TPushButton* Button(int number) const { return window_.Button(number); }

    QString ShownText(TPanelField field) const {
        switch (field) {
            case TPanelField::Label30:
                return window_.Controls().Label30->FullText();
            case TPanelField::Label29:
                return window_.Controls().Label29->FullText();
            default:
                break;
        }
        return window_.Edit(field)->text();
    }

    // Clicks a control as the window system delivers a click: to the window, at the control's
    // place. A modal window blocks such a click; a click sent to the control itself would
    // pass by the blocking.
    void ClickThroughTheWindow(QWidget* control) {
        QWidget& form = window_.Form();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control->mapTo(&form, control->rect().center()));
    }

    void Trigger(const TScenario& scenario) {
        TPushButton* button = Button(scenario.button);
        switch (scenario.trigger) {
            case TTrigger::Click:
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            case TTrigger::AltLetter:
                QTest::keyClick(QApplication::focusWidget(),
                                static_cast<Qt::Key>(button->AcceleratorKey()), Qt::AltModifier);
                break;
            case TTrigger::BareLetterOnButton1:
                window_.Controls().Button1->setFocus();
                QTest::keyClick(window_.Controls().Button1,
                                static_cast<Qt::Key>(button->AcceleratorKey()));
                break;
            case TTrigger::EnterOnButton:
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
                break;
        }
    }

  private Q_SLOTS:

    void commandThroughTheWindow_data() {
        QTest::addColumn<int>("scenario");
        for (std::size_t index = 0; index < Scenarios().size(); ++index) {
            QTest::newRow(Scenarios()[index].name) << static_cast<int>(index);
        }
    }

    void commandThroughTheWindow() {
        QFETCH(int, scenario);
        const TScenario& steps = Scenarios()[static_cast<std::size_t>(scenario)];

        QTest::mouseClick(window_.Controls().RadioGroup1->Item(static_cast<int>(steps.quantitySet)),
                          Qt::LeftButton);
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(static_cast<int>(steps.geometry)),
                          Qt::LeftButton);
        for (const TTyped& typed : steps.typed) {
            QTest::keyClicks(window_.Edit(typed.field), QString::fromUtf8(typed.text));
        }
        if (*steps.sizeTyping != '\0') {
            window_.Controls().ComboBox1->setFocus();
            window_.Controls().ComboBox1->lineEdit()->selectAll();
            QTest::keyClicks(window_.Controls().ComboBox1, QString::fromUtf8(steps.sizeTyping));
        }
        QCOMPARE(window_.Controls().ComboBox1->currentIndex(), steps.sizeEntry);

        TModalDriver driver;
        for (const char* answer : steps.answers) {
            if (answer != nullptr) {
                driver.Then(testui::AnswerPrompt(QString::fromUtf8(answer)));
            } else {
                driver.Then(testui::PressKey(Qt::Key_Escape));
            }
        }
        Trigger(steps);
        QCOMPARE(driver.PendingActions(), std::size_t{0});

        const TExpected expected = RunOnPanel(steps);
        // Every scenario has an outcome to see: a written field, a message or a failure.
        QVERIFY(expected.wroteAField || !expected.errorMessages.empty() ||
                !expected.failure.empty());
        for (std::size_t index = 0; index < std::size(testkit::AllFields); ++index) {
            QCOMPARE(ShownText(testkit::AllFields[index]),
                     QString::fromStdString(expected.fields[index]));
            QCOMPARE(window_.Panel().FieldText(testkit::AllFields[index]), expected.fields[index]);
        }

        std::vector<testui::TSeenModal> expectedModals;
        for (std::size_t index = 0; index < steps.answers.size(); ++index) {
            expectedModals.push_back({QStringLiteral("prompt"), QString(), QString()});
        }
        for (const std::string& message : expected.errorMessages) {
            expectedModals.push_back({QStringLiteral("error message"), QStringLiteral("Error"),
                                      QString::fromStdString(message)});
        }
        if (!expected.failure.empty()) {
            expectedModals.push_back({QStringLiteral("failure"), QStringLiteral("Aerodux"),
                                      WithFullStop(QString::fromStdString(expected.failure))});
        }
        QCOMPARE(driver.seen.size(), expectedModals.size());
        for (std::size_t index = 0; index < expectedModals.size(); ++index) {
            QCOMPARE(driver.seen[index].kind, expectedModals[index].kind);
            if (expectedModals[index].kind != QStringLiteral("prompt")) {
                QCOMPARE(driver.seen[index].title, expectedModals[index].title);
                QCOMPARE(driver.seen[index].text, expectedModals[index].text);
            }
        }
    }

    // The prompts ask what the commands ask: caption and text.
    void promptsAskForTheSecondDimensionAndTheArea() {
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(1), Qt::LeftButton);
        TModalDriver driver;
        QTest::mouseClick(window_.Controls().Button1, Qt::LeftButton);
        QTest::mouseClick(window_.Controls().RadioGroup2->Item(2), Qt::LeftButton);
        QTest::mouseClick(window_.Controls().Button1, Qt::LeftButton);
        QCOMPARE(driver.seen.size(), std::size_t{4});  // each prompt, then its failure
        QCOMPARE(driver.seen[0].title, QString::fromUtf8(SecondDimensionCaption));
        QCOMPARE(driver.seen[0].text, QString::fromUtf8(SecondDimensionPrompt));
        QCOMPARE(driver.seen[2].title, QString::fromUtf8(AreaCaption));
        QCOMPARE(driver.seen[2].text, QString::fromUtf8(AreaPrompt));
    }

    // While a prompt or a message is open, a click on the window starts no second command.
    // Button3 would show a message in both quantity sets, so a command that it started would
    // show as a second modal window.
    void clickWhileModalStartsNothing_data() {
        QTest::addColumn<int>("quantitySet");
        QTest::addColumn<int>("geometry");
        QTest::addColumn<QString>("modal");
        QTest::newRow("second-dimension prompt") << 0 << 1 << "prompt";
        QTest::newRow("area prompt") << 0 << 2 << "prompt";
        QTest::newRow("error message") << 1 << 0 << "error message";
        QTest::newRow("failure") << 0 << 0 << "failure";
    }

    void clickWhileModalStartsNothing() {
        QFETCH(int, quantitySet);
        QFETCH(int, geometry);
        QFETCH(QString, modal);
        const TForm1Controls& ui = window_.Controls();
        QTest::mouseClick(ui.RadioGroup1->Item(quantitySet), Qt::LeftButton);
        QTest::mouseClick(ui.RadioGroup2->Item(geometry), Qt::LeftButton);
        QTest::keyClicks(ui.Edit2, QStringLiteral("10"));
        QTest::keyClicks(ui.Edit4, QStringLiteral("2"));
        {
            TModalDriver driver;  // without a modal window the same click starts Button3
            ClickThroughTheWindow(ui.Button3);
            QCOMPARE(driver.seen.size(), std::size_t{1});
        }

        TModalDriver driver;
        bool clicked = false;
        bool nested = false;
        driver.Then([&](QWidget& open) {
            // A second modal window would open over the first one, active or not: close it.
            QTimer closer;
            connect(&closer, &QTimer::timeout, [&] {
                auto* second = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (second != nullptr && second != &open) {
                    nested = true;
                    second->reject();
                }
            });
            closer.start(1);
            ClickThroughTheWindow(ui.Button3);
            QCoreApplication::processEvents();
            clicked = true;
            if (modal == QStringLiteral("prompt")) {
                testui::AnswerPrompt(QStringLiteral("0,5"))(open);
            } else {
                static_cast<QDialog&>(open).reject();
            }
        });
        QTest::mouseClick(ui.Button1, Qt::LeftButton);
        QVERIFY(clicked);
        QVERIFY(!nested);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].kind, modal);
        if (modal == QStringLiteral("prompt")) {
            QVERIFY(!ui.Edit1->text().isEmpty());  // the command ran on to its end
        }
    }

    // After a failure the window takes the next click at once and computes as usual.
    void windowGoesOnAfterAFailure() {
        QTest::keyClicks(window_.Controls().Edit2, QStringLiteral("10"));
        QTest::keyClicks(window_.Controls().Edit4, QStringLiteral("2"));
        TModalDriver driver;
        QTest::mouseClick(window_.Controls().Button1, Qt::LeftButton);  // DN is empty
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QCOMPARE(driver.seen[0].kind, QStringLiteral("failure"));
        QVERIFY(window_.Controls().Edit1->text().isEmpty());

        QTest::keyClicks(window_.Controls().Edit5, QStringLiteral("200"));
        QTest::mouseClick(window_.Controls().Button1, Qt::LeftButton);
        QCOMPARE(driver.seen.size(), std::size_t{1});
        QVERIFY(!window_.Controls().Edit1->text().isEmpty());
        QCOMPARE(window_.Controls().Edit1->text().toStdString(),
                 window_.Panel().FieldText(TPanelField::Edit1));
    }
};

VETROLAN_UI_TEST_MAIN(TCommandsTest)
#include "commands_test.moc"
