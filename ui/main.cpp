// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application with its title, the one window, the event loop.
#include <QApplication>
#include <QLineEdit>

#include <memory>

#include "application.h"
#include "command_line.h"
#include "display_check.h"
#include "field_edit.h"
#include "font_config_start.h"
#include "form1.h"
#include "standard_streams.h"

int main(int argc, char* argv[]) {
    const vetrolan::TClosedStandardStreams closed = vetrolan::ReopenClosedStandardStreams();
    if (const auto exitCode = vetrolan::HandleCommandLine(argc, argv, closed.output)) {
        return *exitCode;
    }
    vetrolan::TFontConfigStart fontConfig;
    auto displayCheck = std::make_unique<vetrolan::TDisplayCheck>(argc, argv);
    QApplication application(argc, argv);
    displayCheck->ExitUnlessWindowCanShow(
        QSize(vetrolan::TForm1::OuterWidth, vetrolan::TForm1::OuterHeight));
    displayCheck.reset();
    vetrolan::InitialiseApplication();
    fontConfig.Await();
    vetrolan::TForm1 Form1;
    Form1.show();
    Form1.Controls().Edit1->setFocus();
    return QApplication::exec();
}
