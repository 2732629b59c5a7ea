#include "ui_test_support.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "error_message.h"
#include "sentence_layout.h"
#include "value_prompt.h"

namespace vetrolan::testui {

void PrepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QFileInfo given(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    const QFile::Permissions privateOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    if (given.isDir() && given.permissions() == privateOnly) {
        return;
    }
    static QTemporaryDir runtimeDirectory;  // created with mode 0700
    qputenv("XDG_RUNTIME_DIR", runtimeDirectory.path().toLocal8Bit());
}

namespace {

TSeenModal Describe(QWidget& modal) {
    if (auto* prompt = qobject_cast<TValuePrompt*>(&modal)) {
        return {QStringLiteral("prompt"), prompt->windowTitle(), KeptSentence(*prompt)};
    }
    if (auto* message = qobject_cast<TErrorMessage*>(&modal)) {
        return {QStringLiteral("error message"), message->windowTitle(), KeptSentence(*message)};
    }
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        return {QStringLiteral("failure"), box->windowTitle(), KeptSentence(*box)};
    }
    return {modal.metaObject()->className(), modal.windowTitle(), QString()};
}

}  // namespace

TModalDriver::TModalDriver() {
    timer_.setInterval(1);
    connect(&timer_, &QTimer::timeout, this, &TModalDriver::Poll);
    timer_.start();
}

void TModalDriver::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (modal == handled_) {
        // A failed check inside an action leaves its window open: close it, so that the
        // test ends with its failure instead of waiting.
        if (QTest::currentTestFailed()) {
            Dismiss(*modal);
        }
        return;
    }
    if (!modal->isActiveWindow()) {
        return;  // act as the user does, once the window has come up with its focus
    }
    handled_ = modal;
    seen.push_back(Describe(*modal));
    if (actions_.empty()) {
        Dismiss(*modal);
        return;
    }
    const TAction action = std::move(actions_.front());
    actions_.pop_front();
    action(*modal);
}

void TModalDriver::Dismiss(QWidget& modal) {
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->reject();
    }
}

TModalDriver::TAction AnswerPrompt(const QString& answer) {
    return [answer](QWidget& modal) {
        auto* prompt = qobject_cast<TValuePrompt*>(&modal);
        QVERIFY(prompt != nullptr);
        QTest::keyClicks(prompt->AnswerEdit, answer);
        QTest::mouseClick(prompt->OkButton, Qt::LeftButton);
    };
}

TModalDriver::TAction PressKey(Qt::Key key) {
    return [key](QWidget& modal) {
        QWidget* target = modal.focusWidget() != nullptr ? modal.focusWidget() : &modal;
        QTest::keyClick(target, key);
    };
}

}  // namespace vetrolan::testui
