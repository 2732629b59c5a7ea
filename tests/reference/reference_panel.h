// SPDX-License-Identifier: GPL-3.0-or-later
// The five compute commands modelled on plain texts with the MPFR number model, and the same
// command run on the core's panel, so that the two can be compared field by field.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "tests/reference/extended_reference.h"
#include "tests/support/panel_snapshot.h"

namespace vetrolan::reference {

using TFieldTexts = testkit::TFieldTexts;

// The panel as a command finds it, and the answers its prompts will receive.
struct TPanelScene {
    TQuantitySet quantitySet = TQuantitySet::qsQdTvS;
    TDuctGeometry geometry = TDuctGeometry::dgRound;
    std::optional<int> sizeIndex;
    TFieldTexts fields;
    std::vector<std::string> answers;
};

// What a command left behind.
struct TCommandResult {
    TFault fault = TFault::ftNone;
    std::string failureMessage;
    TFieldTexts fields;
    std::vector<std::string> prompts;  // "caption / prompt text", in order
    std::vector<std::string> errorMessages;
};

bool operator==(const TCommandResult& a, const TCommandResult& b);

std::string Describe(const TPanelScene& scene);
std::string Describe(const TCommandResult& result);

// The MPFR model of a command. The separator is the process-wide one the core uses.
TCommandResult RunReferenceCommand(TCommand command, const TPanelScene& scene,
                                   const std::string& separator);

// The core's command on a panel brought into the scene's state.
TCommandResult RunCoreCommand(TCommand command, const TPanelScene& scene);

}  // namespace vetrolan::reference
