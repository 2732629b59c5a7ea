// FormatNumber on every 80-bit pattern that the arithmetic can produce: the text reads back
// to a value that formats to the same text, and lies within the 15-digit rounding.
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "number_text.h"

using namespace vetrolan;
using vetrolan::fuzz::Require;

namespace {

constexpr std::size_t PatternBytes = 10;
// Half a unit in the 15th digit, relative, with room for the two rounding steps.
constexpr Extended RoundingBound = 5.0001e-15L;

// Finite numbers only, with the integer bit as the arithmetic sets it: no infinities, NaNs,
// unnormals or pseudo-denormals.
Extended PatternThatCanArise(const std::uint8_t* bytes) {
    unsigned char pattern[sizeof(Extended)] = {};
    std::memcpy(pattern, bytes, PatternBytes);
    unsigned exponent = (pattern[8] | (pattern[9] << 8)) & 0x7fffU;
    if (exponent == 0x7fffU) {
        exponent = 0x7ffeU;
        pattern[8] = static_cast<unsigned char>(exponent & 0xffU);
        pattern[9] = static_cast<unsigned char>((pattern[9] & 0x80U) | (exponent >> 8));
    }
    pattern[7] =
        static_cast<unsigned char>(exponent == 0 ? pattern[7] & 0x7fU : pattern[7] | 0x80U);
    Extended value = 0;
    std::memcpy(&value, pattern, sizeof value);
    return value;
}

bool BelowNormalRange(Extended value) {
    return std::fabs(value) < LDBL_MIN;
}

}  // namespace

// Ten bytes of the pattern, then one that picks the separator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < PatternBytes + 1) {
        return 0;
    }
    SetDecimalSeparator(fuzz::SeparatorFor(data[PatternBytes]));
    const Extended value = PatternThatCanArise(data);
    const std::string text = FormatNumber(value);
    Require((text == "0") == BelowNormalRange(value),
            "\"0\" exactly below the normal range: " + text);
    const Extended back = ParseNumber(text);
    Require(BelowNormalRange(value) || std::fabs(back - value) <= std::fabs(value) * RoundingBound,
            "the text is the value to 15 digits: " + text);
    const std::string again = FormatNumber(back);
    // A text just above the lower edge of the normal range can read back as a denormal, which
    // is written "0".
    Require(again == text || (BelowNormalRange(back) && again == "0"),
            "formatting the read-back value gives the same text: " + text + " / " + again);
    return 0;
}
