// SPDX-License-Identifier: GPL-3.0-or-later
// A small arbitrary-precision unsigned integer: just enough to convert exactly between decimal
// text and the extended format (products, powers of five, shifts, comparisons and a division
// whose quotient fits into 64 bits).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vetrolan {

class TBigUnsigned {
  public:
    TBigUnsigned() = default;
    explicit TBigUnsigned(std::uint64_t value);

    // The value of a string of the ASCII digits "0" to "9".
    static TBigUnsigned FromDecimalDigits(std::string_view digits);

    bool IsZero() const { return limbs_.empty(); }
    // The number of bits without leading zeros; 0 for zero.
    std::size_t BitLength() const;

    // 5^exponent. A table built on first use holds every 256th power; an exponent up to
    // PowerOfFiveTableReach then needs one multiplication by a table entry and at most 20 by
    // small powers. The conversions of the extended format need at most 5^16467.
    static TBigUnsigned PowerOfFive(std::size_t exponent);
    static constexpr std::size_t PowerTableStep = 256;
    static constexpr std::size_t PowerTableSize = 68;
    static constexpr std::size_t PowerOfFiveTableReach = PowerTableStep * PowerTableSize - 1;

    void MultiplyByPowerOfFive(std::size_t exponent);
    void ShiftLeft(std::size_t bits);

    friend TBigUnsigned operator*(const TBigUnsigned& a, const TBigUnsigned& b);
    friend std::strong_ordering operator<=>(const TBigUnsigned& a, const TBigUnsigned& b);
    friend bool operator==(const TBigUnsigned& a, const TBigUnsigned& b) = default;

  private:
    friend std::uint64_t DivideWithSmallQuotient(TBigUnsigned& dividend,
                                                 const TBigUnsigned& divisor);

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void MultiplyBySmallPowerOfFive(std::size_t exponent);
    static const std::vector<TBigUnsigned>& PowerOfFiveTable();
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limbs
};

// Divides dividend by divisor: returns the quotient and leaves the remainder in dividend.
// Requires a non-zero divisor and a quotient below 2^64 (dividend < divisor * 2^64).
std::uint64_t DivideWithSmallQuotient(TBigUnsigned& dividend, const TBigUnsigned& divisor);

}  // namespace vetrolan
