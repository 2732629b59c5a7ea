#include "display_check.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace vetrolan {
namespace {

struct THeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<THeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

bool ConnectsToWayland() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.startsWith("wayland") ||
           (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

// The variable that the display was looked up in, and what it held.
std::string NoDisplayLine() {
    const char* variable = ConnectsToWayland() ? "WAYLAND_DISPLAY" : "DISPLAY";
    const QByteArray value = qgetenv(variable);
    std::string line = "vetrolan: no display could be opened: ";
    if (value.isEmpty()) {
        return line.append(variable).append(" is not set\n");
    }
    return line.append(variable)
        .append("=")
        .append(value.constData())
        .append(" cannot be reached\n");
}

// Only the X11 and Wayland plugins look for a display; the default is one of them.
bool NeedsDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

bool DisplayWasMissing() {
    if (!NeedsDisplay()) {
        return false;
    }
    const char* variable = ConnectsToWayland() ? "WAYLAND_DISPLAY" : "DISPLAY";
    if (!qEnvironmentVariableIsSet(variable)) {
        return true;
    }
    for (const THeldMessage& held : heldMessages) {
        if (held.text.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// Any other failure of the platform plugin (one that is not installed, say): its first line.
std::string PlatformFailureLine(const QString& text) {
    return "vetrolan: " + text.section(QLatin1Char('\n'), 0, 0).toStdString() + "\n";
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = DisplayWasMissing() ? NoDisplayLine() : PlatformFailureLine(text);
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

TDisplayCheck::TDisplayCheck() {
    previousHandler = qInstallMessageHandler(HoldOrExit);
}

TDisplayCheck::~TDisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage& held : heldMessages) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace vetrolan
