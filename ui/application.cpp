#include "application.h"

#include <QApplication>

#include "failure_display.h"
#include "layout_font.h"
#include "program_resources.h"

namespace vetrolan {

void InitialiseApplication() {
    QCoreApplication::setApplicationName(QString::fromUtf8(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(VETROLAN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("cz.vetrolan.vetrolan"));
    QGuiApplication::setWindowIcon(ApplicationIcon());
    RegisterFontSubstitutes();
}

}  // namespace vetrolan
