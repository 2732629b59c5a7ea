// Number text: the key filter of the typed number fields, and the conversions between text
// and number. No other code converts between the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "extended.h"

namespace vetrolan {

// The process-wide decimal separator, as UTF-8 text of one character; "." until set.
const std::string& DecimalSeparator();

// Sets the decimal separator from the user's locale setting. Anything but a single character
// (or a character that would make the number grammar ambiguous: a digit, a sign, "E", "e",
// a blank or a control character) gives ".".
void SetDecimalSeparator(std::string_view separator);

// A typed character: returns it when it may enter a number field (backspace, "," "." and the
// ten digits), nothing otherwise.
std::optional<char32_t> FilterNumberKey(char32_t key);

// Parses a number text; the value is exactly rounded to the extended format. Throws
// EConvertError "'<text>' is not a valid floating point value" for a text that is no number.
Extended ParseNumber(std::string_view text);

// Writes a number in the general format with 15 significant digits.
std::string FormatNumber(Extended value);

}  // namespace vetrolan
