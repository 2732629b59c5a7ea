// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/display_check.h"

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
QByteArray platformOption;  // the value of -platform, if given
QByteArray displayOption;   // the value of -display, if given

QByteArray Platform() {
    return platformOption.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : platformOption;
}

bool ConnectsToWayland() {
    const QByteArray platform = Platform();
    return platform.startsWith("wayland") ||
           (platform.isEmpty() && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"));
}

// The variable that the platform looks the display up in.
const char* DisplayVariable() {
    return ConnectsToWayland() ? "WAYLAND_DISPLAY" : "DISPLAY";
}

// The variable that the display was looked up in, and what it held.
std::string NoDisplayLine() {
    if (!displayOption.isEmpty()) {
        return "vetrolan: no display could be opened: -display " + displayOption.toStdString() +
               " cannot be reached\n";
    }
    const char* variable = DisplayVariable();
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
    const QByteArray platform = Platform();
    return platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
}

bool DisplayWasMissing() {
    if (!NeedsDisplay()) {
        return false;
    }
    if (displayOption.isEmpty() && !qEnvironmentVariableIsSet(DisplayVariable())) {
        return true;
    }
    for (const THeldMessage& held : heldMessages) {
        if (held.text.contains(QStringLiteral("display"), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// Any other failure of the platform plugin (one that is not installed, say).
std::string PlatformFailureLine(const QString& text) {
    const QByteArray platform = Platform();
    if (platform.isEmpty()) {
        return "vetrolan: " + text.section(QLatin1Char('\n'), 0, 0).toStdString() + "\n";
    }
    return "vetrolan: the platform plugin \"" + platform.toStdString() +
           "\" could not be started\n";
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

TDisplayCheck::TDisplayCheck(const TCommandLineReading& commandLine) {
    platformOption = QByteArray::fromStdString(commandLine.platform);
    displayOption = QByteArray::fromStdString(commandLine.display);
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
