// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/internal/number_grammar.h"

namespace vetrolan {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class TScanner {
  public:
    explicit TScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Accept(std::string_view token) {
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    void SkipBlanks() {
        while (Accept(' ')) {
        }
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    bool PeekDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    char Next() { return text_[pos_++]; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads the exponent's digits while the value read so far is below the limit; a digit after
// that makes the text invalid.
std::optional<std::int64_t> ScanExponent(TScanner& scanner) {
    const bool negative = !scanner.Accept('+') && scanner.Accept('-');
    std::int64_t value = 0;
    while (scanner.PeekDigit()) {
        if (value >= ExponentReadLimit) {
            return std::nullopt;
        }
        value = value * 10 + (scanner.Next() - '0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<TNumberParts> ScanNumber(std::string_view text, std::string_view separator) {
    TScanner scanner(text);
    TNumberParts parts;
    scanner.SkipBlanks();
    parts.negative = !scanner.Accept('+') && scanner.Accept('-');
    parts.integerDigits = scanner.Digits();
    const bool hasSeparator = scanner.Accept(separator);
    if (hasSeparator) {
        parts.fractionDigits = scanner.Digits();
    }
    if (parts.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (scanner.Accept('E') || scanner.Accept('e')) {
        const auto exponent = ScanExponent(scanner);
        if (!exponent) {
            return std::nullopt;
        }
        parts.exponent = *exponent;
    }
    scanner.SkipBlanks();
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace vetrolan
