// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the program's list of Qt's standard options against Qt itself: started on a private
// Xvfb display with every listed option, QApplication and the xcb platform plugin must take
// each of them (and its value) out of the command line, leaving nothing behind.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <string>
#include <vector>

#include "ui/startup/command_line.h"

namespace {

constexpr int SkipExitCode = 77;

struct TXvfb {
    pid_t pid = -1;
    std::string display;
};

// Starts Xvfb on a free display, which it reports through a pipe; nothing on failure.
TXvfb StartXvfb(const std::string& program) {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        const std::string fd = std::to_string(channel[1]);
        // -noreset: each program run is the only client, and a server that resets when it
        // leaves may refuse the next one.
        execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-noreset",
              "-screen", "0", "640x480x24", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(channel[1]);
    std::string number;
    char character = 0;
    while (read(channel[0], &character, 1) == 1 && character != '\n') {
        number += character;
    }
    close(channel[0]);
    if (pid < 0 || number.empty()) {
        return {};
    }
    return {pid, ":" + number};
}

void StopXvfb(const TXvfb& server) {
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

// The program's name, the platform and display, then every other listed option with a value
// where it takes one, and spellings with two dashes and attached values.
std::vector<std::string> ArgumentsWithEveryOption(const std::string& display) {
    std::vector<std::string> arguments{"qt_options_test", "-platform", "xcb", "-display", display};
    for (const vetrolan::TQtOption& option : vetrolan::QtStandardOptions()) {
        if (option.name == "-platform" || option.name == "-display") {
            continue;
        }
        arguments.emplace_back(option.name);
        if (option.takesValue) {
            arguments.emplace_back(option.name == "-style" ? "fusion" : "x");
        }
    }
    for (const char* spelling :
         {"-style=fusion", "--stylesheet=x", "-qmljsdebugger=x", "--reverse"}) {
        arguments.emplace_back(spelling);
    }
    return arguments;
}

int CheckTakenByQt(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
        std::printf("%s ", argument.c_str());
    }
    std::printf("\n");
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    QApplication application(argc, argv.data());
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("FAIL: the xcb platform did not start\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        std::printf("FAIL: Qt left \"%s\" on the command line\n",
                    argv[static_cast<std::size_t>(i)]);
    }
    if (argc != 1) {
        return 1;
    }
    std::printf("PASS: Qt took every listed option and its value\n");
    return 0;
}

}  // namespace

int main() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        std::printf("SKIP: Xvfb is not installed (Debian package xvfb)\n");
        return SkipExitCode;
    }
    const TXvfb server = StartXvfb(xvfb.toStdString());
    if (server.pid < 0) {
        std::printf("FAIL: Xvfb did not start\n");
        return 1;
    }
    const int result = CheckTakenByQt(ArgumentsWithEveryOption(server.display));
    StopXvfb(server);
    return result;
}
