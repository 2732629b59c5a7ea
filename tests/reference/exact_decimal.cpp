// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/exact_decimal.h"

#include <gmp.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vetrolan::reference {

namespace {

constexpr long GrammarExponentLimit = 4999;
constexpr long SmallestBinaryExponent = -16445;  // of the significand's last bit in a denormal

class TBigInteger {
  public:
    TBigInteger() { mpz_init(value_); }
    ~TBigInteger() { mpz_clear(value_); }
    TBigInteger(const TBigInteger&) = delete;
    TBigInteger& operator=(const TBigInteger&) = delete;
    mpz_ptr Raw() { return value_; }

    std::string Decimal() {
        std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, value_);
        text.resize(std::strlen(text.c_str()));
        return text;
    }

  private:
    mpz_t value_;
};

// value = significand × 2^binaryExponent with the significand as the 64 stored bits.
void Decompose(Extended value, std::uint64_t& significand, long& binaryExponent) {
    const TExtendedBits bits = BitsOf(value);
    significand = bits.significand;
    const long biased = bits.signExponent & 0x7fff;
    binaryExponent = biased == 0 ? SmallestBinaryExponent : biased - 16383 - 63;
}

// number = high * 2^64 + low; unsigned long may have only 32 bits.
void SetWords(mpz_ptr number, std::uint64_t high, std::uint64_t low) {
    const std::uint64_t words[2] = {low, high};
    mpz_import(number, 2, -1, sizeof words[0], 0, 0, words);
}

// mantissa × 2^binaryExponent, with the mantissa given as its high and low 64 bits.
TDecimal BinaryToDecimal(std::uint64_t high, std::uint64_t low, long binaryExponent) {
    TBigInteger number;
    SetWords(number.Raw(), high, low);
    if (binaryExponent >= 0) {
        mpz_mul_2exp(number.Raw(), number.Raw(), static_cast<mp_bitcnt_t>(binaryExponent));
        return {number.Decimal(), 0};
    }
    // m · 2^-k = m · 5^k · 10^-k
    TBigInteger power;
    mpz_ui_pow_ui(power.Raw(), 5, static_cast<unsigned long>(-binaryExponent));
    mpz_mul(number.Raw(), number.Raw(), power.Raw());
    return {number.Decimal(), binaryExponent};
}

}  // namespace

TDecimal ExactDecimal(Extended value) {
    std::uint64_t significand = 0;
    long binaryExponent = 0;
    Decompose(value, significand, binaryExponent);
    return BinaryToDecimal(0, significand, binaryExponent);
}

TDecimal UpperMidpoint(Extended value) {
    std::uint64_t significand = 0;
    long binaryExponent = 0;
    Decompose(value, significand, binaryExponent);
    // (2·s + 1) · 2^(e-1): 65 bits
    const std::uint64_t high = significand >> 63;
    const std::uint64_t low = (significand << 1) | 1;
    return BinaryToDecimal(high, low, binaryExponent - 1);
}

TDecimal Nudge(const TDecimal& decimal, int direction) {
    std::string digits = decimal.digits + (direction > 0 ? "1" : "0");
    if (direction < 0) {
        // digits·10 - 1: borrow through the trailing zeros
        std::size_t at = digits.size();
        while (digits[--at] == '0') {
            digits[at] = '9';
        }
        --digits[at];
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    }
    return {digits, decimal.exponent - 1};
}

std::string DecimalText(const TDecimal& decimal, std::string_view separator) {
    if (decimal.exponent >= 0) {
        const long excess = std::max(0L, decimal.exponent - GrammarExponentLimit);
        return decimal.digits + std::string(static_cast<std::size_t>(excess), '0') + "E" +
               std::to_string(decimal.exponent - excess);
    }
    const long shown = std::min(GrammarExponentLimit, -decimal.exponent);
    const auto fraction = static_cast<std::size_t>(-decimal.exponent - shown);
    std::string digits = decimal.digits;
    if (digits.size() <= fraction) {
        digits.insert(0, fraction + 1 - digits.size(), '0');
    }
    const std::size_t whole = digits.size() - fraction;
    return digits.substr(0, whole) + std::string(separator) + digits.substr(whole) + "E-" +
           std::to_string(shown);
}

}  // namespace vetrolan::reference
