// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/outcome.h"

namespace vetrolan::reference {

bool SameOutcome(const TOutcome& core, const TOutcome& reference) {
    if (core.fault != reference.fault) {
        return false;
    }
    if (core.fault != TFault::ftNone) {
        return core.message == reference.message;
    }
    return SameBits(core.value, reference.value);
}

std::string Describe(const TOutcome& outcome) {
    if (outcome.fault == TFault::ftNone) {
        return Describe(outcome.value);
    }
    return std::string(FaultName(outcome.fault)) + " \"" + outcome.message + "\"";
}

std::string FaultMessage(TFault fault, const std::string& text) {
    switch (fault) {
        case TFault::ftConvertError:
            return "'" + text + "' is not a valid floating point value";
        case TFault::ftZeroDivide:
            return "Floating point division by zero";
        case TFault::ftInvalidOp:
            return "Invalid floating point operation";
        case TFault::ftOverflow:
            return "Floating point overflow";
        case TFault::ftNone:
            break;
    }
    return std::string();
}

}  // namespace vetrolan::reference
