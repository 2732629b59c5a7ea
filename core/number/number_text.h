// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: the key filter of the typed number fields, and the conversions between text
// and number. No other code converts between the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/number/extended.h"

namespace vetrolan {

// Whether a text can be the decimal separator: a single character in UTF-8 that the number
// grammar cannot confuse with another part of a number (not a digit, a sign, "E", "e", a
// blank or a control character).
bool IsUsableSeparator(std::string_view separator);

// The process-wide decimal separator, as UTF-8 text of one character; "." until set.
const std::string& DecimalSeparator();

// Sets the process-wide decimal separator from the user's locale setting; a text that is no
// usable separator gives ".".
void SetDecimalSeparator(std::string_view separator);

// The process-wide decimal separator as one character.
char32_t DecimalSeparatorCharacter();

// A typed character: returns it when it may enter a number field (backspace, "," "." and the
// ten digits, and the process-wide decimal separator where that is neither "," nor "."),
// nothing otherwise.
std::optional<char32_t> FilterNumberKey(char32_t key);
// The same for a number that may be negative (a temperature, a sum of loss coefficients):
// the minus sign passes too.
std::optional<char32_t> FilterSignedNumberKey(char32_t key);

// The characters of a typed text (a key press or an input method's commit may carry more than
// one) that pass FilterNumberKey, in their order.
std::u32string FilterNumberKeys(std::u32string_view typed);
// The same with FilterSignedNumberKey.
std::u32string FilterSignedNumberKeys(std::u32string_view typed);

// Parses a number text with the given decimal separator ("." for a text that is no usable
// separator); the value is exactly rounded to the extended format. Throws EConvertError
// "'<text>' is not a valid floating point value" for a text that is no number.
Extended ParseNumber(std::string_view text, std::string_view separator);
// The same with the process-wide separator.
Extended ParseNumber(std::string_view text);

// Writes a finite number in the general format with 15 significant digits, with the given
// decimal separator ("." for a text that is no usable separator).
std::string FormatNumber(Extended value, std::string_view separator);
// The same with the process-wide separator.
std::string FormatNumber(Extended value);

// The most decimals that FormatFixed writes.
inline constexpr int MaxFixedDecimals = 9;

// Writes a finite number with a fixed count of decimals (0 to MaxFixedDecimals), rounded
// exactly from its binary value, half away from zero; no "-" before a value that rounds to
// zero. A magnitude of 10^15 or more (with more than four decimals, of 10^(19 - decimals)
// or more) is written as FormatNumber writes it.
std::string FormatFixed(Extended value, int decimals, std::string_view separator);
// The same with the process-wide separator.
std::string FormatFixed(Extended value, int decimals);

}  // namespace vetrolan
