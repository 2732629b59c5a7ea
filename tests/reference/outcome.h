// SPDX-License-Identifier: GPL-3.0-or-later
// The outcome of one computation, by the core or by the MPFR model, and its comparison.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/exceptions.h"
#include "tests/reference/extended_reference.h"

namespace vetrolan::reference {

struct TOutcome {
    TFault fault = TFault::ftNone;
    Extended value = 0;
    std::string message;  // of the failure, when there is one
};

// Runs a core computation; the calculator's failure classes become the fault, anything else
// leaves.
template <typename TComputation>
TOutcome CoreOutcome(TComputation&& computation) {
    try {
        return {TFault::ftNone, computation(), {}};
    } catch (const EConvertError& failure) {
        return {TFault::ftConvertError, 0, failure.Message()};
    } catch (const EZeroDivide& failure) {
        return {TFault::ftZeroDivide, 0, failure.Message()};
    } catch (const EInvalidOp& failure) {
        return {TFault::ftInvalidOp, 0, failure.Message()};
    } catch (const EOverflow& failure) {
        return {TFault::ftOverflow, 0, failure.Message()};
    }
}

// The message of a failure class; for the conversion failure, the one for `text`.
std::string FaultMessage(TFault fault, const std::string& text);

// Runs a computation of the MPFR model.
template <typename TComputation>
TOutcome ReferenceOutcome(TComputation&& computation) {
    try {
        return {TFault::ftNone, computation().ToExtended(), {}};
    } catch (const EReferenceFault& raised) {
        return {raised.fault, 0, FaultMessage(raised.fault, raised.text)};
    }
}

// Same fault class and message, and for a value the same bits.
bool SameOutcome(const TOutcome& core, const TOutcome& reference);

std::string Describe(const TOutcome& outcome);

// Base of the differential tests: MPFR computes in the extended format's range.
class TReferenceTest : public testing::Test {
  protected:
    TExtendedRange range_;
};

// Stops reporting after this many mismatches in one test; the rest are only counted.
inline constexpr int ReportedMismatches = 10;

}  // namespace vetrolan::reference
