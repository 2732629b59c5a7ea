// SPDX-License-Identifier: GPL-3.0-or-later
// A leak in a handler of the window, for LeakSanitizer to report: the window opens, a click on
// Button1 runs a handler that loses 4321 bytes beside the command, and the program ends. Run
// under the project's suppression list, the report must name the leak: the list may hide
// allocations made inside the libraries, never one made in a handler that Qt's event loop runs.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/ui_test_support.h"

namespace {

constexpr std::size_t LostBytes = 4321;

char* volatile lost = nullptr;

void LoseMemoryOnClick() {
    lost = new char[LostBytes];
    lost = nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    vetrolan::testui::PrepareEnvironment();
    QApplication application(argc, argv);
    vetrolan::InitialiseApplication();
    vetrolan::testui::TWindowFixture window;
    if (!window.Open()) {
        return 2;
    }
    QObject::connect(window.Button(1), &QPushButton::clicked, &LoseMemoryOnClick);
    const vetrolan::testui::TModalDriver driver;  // closes the failure of the empty fields
    QTest::mouseClick(window.Button(1), Qt::LeftButton);
    window.Close();
    return 0;
}
