// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide decimal separator: one character in UTF-8 that the number grammar cannot
// confuse with another part of a number.
#include <optional>
#include <string>
#include <string_view>

#include "core/number/number_text.h"

namespace vetrolan {

namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of a UTF-8 sequence, its lead byte's payload bits and the smallest code point
// that the length may encode (anything smaller is an overlong encoding).
struct TUtf8Lead {
    std::size_t length;
    char32_t payload;
    char32_t smallest;
};

std::optional<TUtf8Lead> DecodeLeadByte(unsigned char lead) {
    if (lead < 0x80) {
        return TUtf8Lead{1, lead, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return TUtf8Lead{2, char32_t{lead} & 0x1F, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return TUtf8Lead{3, char32_t{lead} & 0x0F, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return TUtf8Lead{4, char32_t{lead} & 0x07, 0x10000};
    }
    return std::nullopt;
}

// The code point of a text that holds exactly one code point in valid UTF-8.
std::optional<char32_t> SingleCodePoint(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = DecodeLeadByte(static_cast<unsigned char>(text[0]));
    if (!lead || text.size() != lead->length) {
        return std::nullopt;
    }
    char32_t code = lead->payload;
    for (char c : text.substr(1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsContinuationByte(byte)) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lead->smallest || code > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return code;
}

bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// A separator that the number grammar could confuse with another part of a number.
bool IsAmbiguousSeparator(char32_t code) {
    const bool digit = code >= '0' && code <= '9';
    const bool grammarCharacter =
        code == '+' || code == '-' || code == 'E' || code == 'e' || code == ' ';
    return digit || grammarCharacter || IsControlCharacter(code);
}

std::string& CurrentSeparator() {
    static std::string separator = ".";
    return separator;
}

}  // namespace

bool IsUsableSeparator(std::string_view separator) {
    // Every parse and format checks its separator: a single ASCII byte is decided at once.
    if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 0x80) {
        return !IsAmbiguousSeparator(static_cast<unsigned char>(separator[0]));
    }
    const auto code = SingleCodePoint(separator);
    return code && !IsAmbiguousSeparator(*code);
}

const std::string& DecimalSeparator() {
    return CurrentSeparator();
}

void SetDecimalSeparator(std::string_view separator) {
    CurrentSeparator() = IsUsableSeparator(separator) ? std::string(separator) : std::string(".");
}

}  // namespace vetrolan
