// SPDX-License-Identifier: GPL-3.0-or-later
// An empty Qt Widgets window of the main window's size, built only as the first baseline of the
// start-up measurement (bench/startup.sh).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.setFixedSize(850, 397);  // the main window's client area as laid out
    window.show();
    return application.exec();
}
