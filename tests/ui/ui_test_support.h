// What the window tests share: a headless, private environment for Qt, and a driver for the
// modal windows that open while a test runs.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <vector>

#include "application.h"

namespace vetrolan::testui {

// Without a display the tests run on the offscreen platform, and Qt gets a private runtime
// directory (mode 0700) of its own.
void PrepareEnvironment();

// One modal window as the tests saw it open.
struct TSeenModal {
    QString kind;  // "prompt", "error message" or "failure"
    QString title;
    QString text;  // the sentence as given to the window, without its layout marks
};

// Handles every modal window that opens while it lives: records it, then runs the next
// queued action on it, or, with none queued, closes it as Cancel or Esc would. Each window
// is handled once.
class TModalDriver : public QObject {
  public:
    using TAction = std::function<void(QWidget& modal)>;

    TModalDriver();
    void Then(TAction action) { actions_.push_back(std::move(action)); }
    std::size_t PendingActions() const { return actions_.size(); }

    std::vector<TSeenModal> seen;

  private:
    void Poll();
    static void Dismiss(QWidget& modal);

    QTimer timer_;
    QPointer<QWidget> handled_;
    std::deque<TAction> actions_;
};

// Actions for the driver.
TModalDriver::TAction AnswerPrompt(const QString& answer);  // types it, clicks OK
TModalDriver::TAction PressKey(Qt::Key key);                // a key on the modal window

}  // namespace vetrolan::testui

#define VETROLAN_UI_TEST_MAIN(TestClass)        \
    int main(int argc, char* argv[]) {          \
        vetrolan::testui::PrepareEnvironment(); \
        QApplication application(argc, argv);   \
        vetrolan::InitialiseApplication();      \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
