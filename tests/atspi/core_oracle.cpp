// SPDX-License-Identifier: GPL-3.0-or-later
// What the core computes for one scenario, for the end-to-end test to compare the window with:
//   core_oracle <quantity set> <geometry> <size entry> <button 1-5> <separator> [field=text]...
//               [answer=text]...
// Fields are Edit1 to Edit5. Prints each field as "name<TAB>text", then "failure<TAB>message"
// when the command failed.
#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "core/commands.h"
#include "core/number/number_text.h"
#include "tests/support/scripted_host.h"

using namespace vetrolan;

namespace {

constexpr std::array<std::string_view, PanelFieldCount> FieldNames = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Label30", "Label29"};

// Takes one "field=text" or "answer=text" argument.
bool TakeArgument(std::string_view argument, TDuctPanel& panel, testkit::TScriptedHost& host) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) {
        return false;
    }
    const std::string_view name = argument.substr(0, equals);
    const std::string text(argument.substr(equals + 1));
    if (name == "answer") {
        host.QueueAnswers({text});
        return true;
    }
    for (std::size_t field = 0; field < 5; ++field) {
        if (name == FieldNames[field]) {
            panel.SetFieldText(static_cast<TPanelField>(field), text);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 6) {
        std::cerr << "usage: core_oracle set geometry entry button separator [name=text]...\n";
        return 2;
    }
    SetDecimalSeparator(argv[5]);
    testkit::TScriptedHost host;
    TDuctPanel panel(host);
    panel.SelectQuantitySet(static_cast<TQuantitySet>(std::stoi(argv[1])));
    panel.SelectGeometry(static_cast<TDuctGeometry>(std::stoi(argv[2])));
    panel.SelectSize(std::stoi(argv[3]));
    for (int index = 6; index < argc; ++index) {
        if (!TakeArgument(argv[index], panel, host)) {
            std::cerr << "not a field or an answer: " << argv[index] << '\n';
            return 2;
        }
    }
    std::string failure;
    try {
        RunCommand(panel, AllCommands.at(static_cast<std::size_t>(std::stoi(argv[4]) - 1)));
    } catch (const Exception& caught) {
        failure = caught.Message();
    }
    for (std::size_t field = 0; field < FieldNames.size(); ++field) {
        std::cout << FieldNames[field] << '\t' << panel.FieldText(static_cast<TPanelField>(field))
                  << '\n';
    }
    if (!failure.empty()) {
        std::cout << "failure\t" << failure << '\n';
    }
    return 0;
}
