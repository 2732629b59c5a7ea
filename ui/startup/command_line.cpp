// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/command_line.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "vetrolan_config.h"

namespace vetrolan {

namespace {

// What QApplication (Qt 6) and its xcb platform plugin take out of the command line.
constexpr auto QtOptions = std::to_array<TQtOption>({
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowtitle", true},
    {"-qwindowicon", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-qmljsdebugger", true},
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-geometry", true},
    {"-title", true},
    {"-icon", true},
    {"-reverse", false},
    {"-testability", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
});

// The options that Qt also takes as "-name=value".
constexpr std::array<std::string_view, 3> QtOptionsWithAttachedValue = {"-style", "-stylesheet",
                                                                        "-qmljsdebugger"};

constexpr std::string_view ProgramName = "vetrolan";

// The exit code of a wrong command line, as command-line tools use it.
constexpr int UsageErrorExitCode = 2;

// Qt reads "--name" as "-name".
std::string_view AsSingleDash(std::string_view argument) {
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument;
}

const TQtOption* FindQtOption(std::string_view argument) {
    const std::string_view name = AsSingleDash(argument);
    for (const TQtOption& option : QtOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

bool IsQtOptionWithAttachedValue(std::string_view argument) {
    const std::string_view name = AsSingleDash(argument);
    for (const std::string_view option : QtOptionsWithAttachedValue) {
        if (name.starts_with(option) && name.substr(option.size()).starts_with('=')) {
            return true;
        }
    }
    return false;
}

std::optional<TCommandLineAction> OwnOption(std::string_view argument) {
    if (argument == "-h" || argument == "--help") {
        return TCommandLineAction::caHelp;
    }
    if (argument == "-v" || argument == "--version") {
        return TCommandLineAction::caVersion;
    }
    return std::nullopt;
}

// The language of a locale name such as "cs_CZ.UTF-8" or "cs".
std::string_view LanguageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::string_view FirstSet(std::initializer_list<const char*> variables) {
    for (const char* value : variables) {
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

// The LANGUAGE list: its first Czech or English entry decides; none of them means English.
bool LanguageListIsCzech(std::string_view list) {
    while (!list.empty()) {
        const std::size_t end = list.find(':');
        const std::string_view language = LanguageOf(list.substr(0, end));
        if (language == "cs") {
            return true;
        }
        if (language == "en") {
            return false;
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return false;
}

const char* Variable(const char* name) {
    return std::getenv(name);
}

}  // namespace

std::span<const TQtOption> QtStandardOptions() {
    return QtOptions;
}

TCommandLineReading ReadCommandLine(std::span<const std::string_view> arguments) {
    TCommandLineReading reading;
    const auto ended = [&reading](TCommandLineAction action, std::string_view argument) {
        reading.action = action;
        reading.argument = std::string(argument);
        return reading;
    };
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        if (argument == "--") {
            // The options end here; whatever follows is a word the program does not take.
            if (++next != arguments.end()) {
                return ended(TCommandLineAction::caUnexpectedArgument, *next);
            }
            break;
        }
        if (const auto own = OwnOption(argument)) {
            return ended(*own, argument);
        }
        if (!argument.starts_with('-') || argument == "-") {
            return ended(TCommandLineAction::caUnexpectedArgument, argument);
        }
        if (IsQtOptionWithAttachedValue(argument)) {
            continue;
        }
        const TQtOption* option = FindQtOption(argument);
        if (option == nullptr) {
            return ended(TCommandLineAction::caUnknownOption, argument);
        }
        if (option->takesValue && ++next == arguments.end()) {
            return ended(TCommandLineAction::caMissingValue, argument);
        }
        // A value is taken as it stands, even one that looks like an option.
        if (option->name == "-platform") {
            reading.platform = std::string(*next);
        } else if (option->name == "-display") {
            reading.display = std::string(*next);
        }
    }
    return reading;
}

TCommandLineReading ReadCommandLine(int argc, const char* const* argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return ReadCommandLine(arguments);
}

bool MessagesInCzech(const char* lcAll, const char* lcMessages, const char* lang,
                     const char* language) {
    const std::string_view locale = FirstSet({lcAll, lcMessages, lang});
    if (locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX") {
        return false;
    }
    const std::string_view list = FirstSet({language});
    if (!list.empty()) {
        return LanguageListIsCzech(list);
    }
    return LanguageOf(locale) == "cs";
}

std::string VersionText() {
    return std::string("Vetrolan ") + VETROLAN_VERSION + "\n";
}

std::string HelpText(bool czech) {
    if (czech) {
        return "Použití: vetrolan [VOLBA]\n"
               "Kalkulačka pro návrh vzduchotechnického potrubí. Bez voleb otevře své okno.\n"
               "\n"
               "  -h, --help     vypíše tuto nápovědu a skončí\n"
               "  -v, --version  vypíše název a verzi programu a skončí\n"
               "\n"
               "Platí i standardní volby Qt, například -platform, -style a -display.\n";
    }
    return "Usage: vetrolan [OPTION]\n"
           "Air duct sizing calculator with a Czech interface. Without options it opens its "
           "window.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "  -v, --version  print the program's name and version and exit\n"
           "\n"
           "Qt's standard options, such as -platform, -style and -display, also apply.\n";
}

std::string ErrorLine(const TCommandLineReading& reading, bool czech) {
    const std::string prefix = std::string(ProgramName) + ": ";
    const std::string& argument = reading.argument;
    switch (reading.action) {
        case TCommandLineAction::caUnknownOption:
            return prefix +
                   (czech ? "neznámá volba „" + argument + "“, nápovědu vypíše --help"
                          : "unknown option '" + argument + "'; try --help") +
                   "\n";
        case TCommandLineAction::caMissingValue:
            return prefix +
                   (czech ? "volbě „" + argument + "“ chybí hodnota, nápovědu vypíše --help"
                          : "option '" + argument + "' needs a value; try --help") +
                   "\n";
        case TCommandLineAction::caUnexpectedArgument:
            return prefix +
                   (czech ? "nečekaný argument „" + argument + "“, nápovědu vypíše --help"
                          : "unexpected argument '" + argument + "'; try --help") +
                   "\n";
        default:
            return {};
    }
}

namespace {

// Prints the text and reports whether it reached the stream.
bool Print(const std::string& text, std::FILE* stream) {
    return std::fputs(text.c_str(), stream) != EOF && std::fflush(stream) == 0;
}

}  // namespace

std::optional<int> HandleCommandLine(const TCommandLineReading& reading) {
    const bool czech = MessagesInCzech(Variable("LC_ALL"), Variable("LC_MESSAGES"),
                                       Variable("LANG"), Variable("LANGUAGE"));
    switch (reading.action) {
        case TCommandLineAction::caStart:
            return std::nullopt;
        case TCommandLineAction::caHelp:
            return Print(HelpText(czech), stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
        case TCommandLineAction::caVersion:
            return Print(VersionText(), stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
        default:
            Print(ErrorLine(reading, czech), stderr);
            return UsageErrorExitCode;
    }
}

}  // namespace vetrolan
