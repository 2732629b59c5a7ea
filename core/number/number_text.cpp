// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/number_text.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

#include "core/exceptions.h"
#include "core/number/internal/decimal_to_extended.h"
#include "core/number/internal/extended_parts.h"
#include "core/number/internal/extended_to_decimal.h"
#include "core/number/internal/number_grammar.h"

// The public face of number text: the key filter, and parsing and formatting built from the
// grammar scanner, the two conversions and the notation rules. Nothing here depends on the C
// library's locale.

namespace vetrolan {

namespace {

constexpr int LargestFixedExponent = 15;
constexpr int SmallestFixedExponent = -3;
constexpr std::string_view DefaultSeparator = ".";

std::string_view SeparatorOrDefault(std::string_view separator) {
    return IsUsableSeparator(separator) ? separator : DefaultSeparator;
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message));
}

// A short text built on the stack. A formatted number needs at most 26 bytes: in scientific
// notation a sign, one digit, a separator of up to four bytes, 14 digits, "E", "-" and the
// four digits of an exponent down to -4932; fixed notation needs fewer (a sign, "0", the
// separator, three zeros and 15 digits).
class TShortText {
  public:
    void Append(char c) {
        assert(length_ < text_.size());
        text_[length_++] = c;
    }
    void Append(std::size_t count, char c) {
        std::fill_n(text_.begin() + static_cast<std::ptrdiff_t>(length_), count, c);
        length_ += count;
    }
    void Append(std::string_view part) {
        std::copy(part.begin(), part.end(), text_.begin() + static_cast<std::ptrdiff_t>(length_));
        length_ += part.size();
    }
    std::string_view View() const { return {text_.data(), length_}; }

  private:
    std::array<char, 32> text_;
    std::size_t length_ = 0;
};

void AppendScientific(TShortText& out, std::string_view digits, int exponent,
                      std::string_view separator) {
    out.Append(digits[0]);
    if (digits.size() > 1) {
        out.Append(separator);
        out.Append(digits.substr(1));
    }
    out.Append('E');
    const int shown = exponent - 1;
    if (shown < 0) {
        out.Append('-');
    }
    std::array<char, 8> exponentDigits{};
    std::size_t start = exponentDigits.size();
    for (int rest = std::abs(shown); start == exponentDigits.size() || rest != 0; rest /= 10) {
        exponentDigits[--start] = static_cast<char>('0' + rest % 10);
    }
    out.Append(std::string_view(exponentDigits.data() + start, exponentDigits.size() - start));
}

void AppendFixed(TShortText& out, std::string_view digits, int exponent,
                 std::string_view separator) {
    if (exponent <= 0) {
        out.Append('0');
        out.Append(separator);
        out.Append(static_cast<std::size_t>(-exponent), '0');
        out.Append(digits);
        return;
    }
    const auto integerCount = static_cast<std::size_t>(exponent);
    out.Append(digits.substr(0, integerCount));
    if (digits.size() < integerCount) {
        out.Append(integerCount - digits.size(), '0');
    } else if (digits.size() > integerCount) {
        out.Append(separator);
        out.Append(digits.substr(integerCount));
    }
}

// The conversions with a separator that IsUsableSeparator accepts.
Extended ParseWithSeparator(std::string_view text, std::string_view separator) {
    const auto parts = ScanNumber(text, separator);
    if (!parts) {
        ThrowNotANumber(text);
    }
    const auto magnitude = DecimalToExtended(*parts);
    if (!magnitude) {
        ThrowNotANumber(text);
    }
    return parts->negative ? -*magnitude : *magnitude;
}

std::string FormatWithSeparator(Extended value, std::string_view separator) {
    assert(IsFinite(value));
    if (IsBelowNormalRange(value)) {
        return "0";
    }
    const TSignificantDigits digits = RoundToSignificantDigits(RoundToDecimalDigits(Abs(value)));
    TShortText out;
    if (value < 0) {
        out.Append('-');
    }
    if (digits.exponent > LargestFixedExponent || digits.exponent < SmallestFixedExponent) {
        AppendScientific(out, digits.View(), digits.exponent, separator);
    } else {
        AppendFixed(out, digits.View(), digits.exponent, separator);
    }
    return std::string(out.View());
}

}  // namespace

// Where the locale's separator is neither "," nor ".", it could not be typed otherwise.
std::optional<char32_t> FilterNumberKey(char32_t key) {
    constexpr char32_t Backspace = 8;
    const bool passes = key == Backspace || key == ',' || key == '.' ||
                        (key >= '0' && key <= '9') || key == DecimalSeparatorCharacter();
    return passes ? std::optional<char32_t>(key) : std::nullopt;
}

namespace {

std::u32string PassingKeys(std::u32string_view typed,
                           std::optional<char32_t> (*filter)(char32_t key)) {
    std::u32string passed;
    for (const char32_t key : typed) {
        if (filter(key)) {
            passed.push_back(key);
        }
    }
    return passed;
}

}  // namespace

std::u32string FilterNumberKeys(std::u32string_view typed) {
    return PassingKeys(typed, FilterNumberKey);
}

std::optional<char32_t> FilterSignedNumberKey(char32_t key) {
    return key == '-' ? std::optional<char32_t>(key) : FilterNumberKey(key);
}

std::u32string FilterSignedNumberKeys(std::u32string_view typed) {
    return PassingKeys(typed, FilterSignedNumberKey);
}

Extended ParseNumber(std::string_view text, std::string_view separator) {
    return ParseWithSeparator(text, SeparatorOrDefault(separator));
}

// The process-wide separator was checked when it was set.
Extended ParseNumber(std::string_view text) {
    return ParseWithSeparator(text, DecimalSeparator());
}

std::string FormatNumber(Extended value, std::string_view separator) {
    return FormatWithSeparator(value, SeparatorOrDefault(separator));
}

std::string FormatNumber(Extended value) {
    return FormatWithSeparator(value, DecimalSeparator());
}

}  // namespace vetrolan
