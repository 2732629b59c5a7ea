// Starts the program: the application with its title, the one window, the event loop.
#include <QApplication>
#include <QLineEdit>

#include "application.h"
#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vetrolan::InitialiseApplication();
    vetrolan::TForm1 Form1;
    Form1.show();
    Form1.Edit1->setFocus();
    return QApplication::exec();
}
