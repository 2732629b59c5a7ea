// SPDX-License-Identifier: GPL-3.0-or-later
// ParseNumber on arbitrary bytes: a finite value that can be written and read back, or an
// EConvertError carrying the text unchanged; never anything else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/exceptions.h"
#include "core/number/number_text.h"
#include "fuzz/fuzz_check.h"

using namespace vetrolan;
using vetrolan::fuzz::Require;

// The first byte picks the decimal separator, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char* separator = fuzz::SeparatorFor(data[0]);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    Extended value = 0;
    try {
        value = ParseNumber(text, separator);
    } catch (const EConvertError& failure) {
        Require(failure.Message() == "'" + text + "' is not a valid floating point value",
                "the conversion failure quotes the text unchanged: " + failure.Message());
        return 0;
    }
    Require(std::isfinite(value), "a parsed value is finite");
    const std::string written = FormatNumber(value, separator);
    try {
        ParseNumber(written, separator);
    } catch (const EConvertError&) {
        Require(false, "a written value reads back: " + written);
    }
    return 0;
}
