// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application with its title, the one window, the event loop.
#include <QApplication>
#include <QLineEdit>

#include <memory>

#include "ui/controls/field_edit.h"
#include "ui/startup/application.h"
#include "ui/startup/command_line.h"
#include "ui/startup/display_check.h"
#include "ui/startup/font_config_start.h"
#include "ui/window/form1.h"

int main(int argc, char* argv[]) {
    const vetrolan::TCommandLineReading commandLine = vetrolan::ReadCommandLine(argc, argv);
    if (const auto exitCode = vetrolan::HandleCommandLine(commandLine)) {
        return *exitCode;
    }
    vetrolan::TFontConfigStart fontConfig;
    auto displayCheck = std::make_unique<vetrolan::TDisplayCheck>(commandLine);
    QApplication application(argc, argv);
    displayCheck.reset();
    vetrolan::InitialiseApplication();
    fontConfig.Await();
    vetrolan::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
