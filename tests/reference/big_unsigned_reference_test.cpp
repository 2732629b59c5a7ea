// SPDX-License-Identifier: GPL-3.0-or-later
// TBigUnsigned's and TUint128's divisions against GMP's mpz_tdiv_qr: quotient and remainder,
// for tables that reach every branch of the long divisions (the add-back of a quotient digit
// one too large among them) and for seeded random operands built from the limb values at the
// edges.
#include "core/number/internal/big_unsigned.h"
#include "core/number/uint128.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

// One GMP integer that lives as long as the object.
class TMpz {
  public:
    TMpz() { mpz_init(value_); }
    explicit TMpz(const std::string& hex) { mpz_init_set_str(value_, hex.c_str(), 16); }
    ~TMpz() { mpz_clear(value_); }
    TMpz(const TMpz&) = delete;
    TMpz& operator=(const TMpz&) = delete;

    mpz_ptr Raw() { return value_; }
    mpz_srcptr Raw() const { return value_; }
    std::string Text(int base) const {
        const std::unique_ptr<char, void (*)(void*)> text(mpz_get_str(nullptr, base, value_),
                                                          [](void* p) { std::free(p); });
        return text.get();
    }

  private:
    mpz_t value_;
};

TBigUnsigned ToBig(const TMpz& value) {
    return TBigUnsigned::FromDecimalDigits(value.Text(10));
}

// Divides with both and compares; the quotient must lie below 2^64.
void ExpectSameDivision(const std::string& dividendHex, const std::string& divisorHex) {
    const TMpz dividend(dividendHex);
    const TMpz divisor(divisorHex);
    TMpz quotient;
    TMpz remainder;
    mpz_tdiv_qr(quotient.Raw(), remainder.Raw(), dividend.Raw(), divisor.Raw());
    ASSERT_LE(mpz_sizeinbase(quotient.Raw(), 2), 64u) << "the case needs a quotient below 2^64";

    TBigUnsigned big = ToBig(dividend);
    const std::uint64_t bigQuotient = DivideWithSmallQuotient(big, ToBig(divisor));
    EXPECT_EQ(bigQuotient, std::stoull(quotient.Text(16), nullptr, 16))
        << dividendHex << " / " << divisorHex;
    EXPECT_TRUE(big == ToBig(remainder)) << dividendHex << " % " << divisorHex;
}

struct TDivisionCase {
    const char* name;
    const char* dividend;  // hexadecimal
    const char* divisor;
};

void PrintTo(const TDivisionCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class BigUnsignedDivisionTest : public testing::TestWithParam<TDivisionCase> {};

TEST_P(BigUnsignedDivisionTest, AgreesWithGmp) {
    ExpectSameDivision(GetParam().dividend, GetParam().divisor);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BigUnsignedDivisionTest,
    testing::Values(
        TDivisionCase{"DividendBelowDivisor", "ffffffff", "100000000"},
        TDivisionCase{"EqualOperands", "123456789abcdef0123", "123456789abcdef0123"},
        TDivisionCase{"OneLimbDivisor", "fffffffd00000002fffffffe", "ffffffff"},
        TDivisionCase{"NormalisedDivisor", "7fffffffffffffff8000000000000000", "8000000000000000"},
        TDivisionCase{"LargestQuotient", "ffffffffffffffff0000000000000000", "10000000000000001"},
        TDivisionCase{"PowerOfTwoDivisor", "123456789abcdef0123456789", "1000000000000000000"},
        TDivisionCase{"QuotientDigitEstimateCorrectedTwice", "ffff8000000100000002",
                      "80000000ffff"},
        TDivisionCase{"AddBackThreeLimbs", "80000001000000007fffffff", "10000000200000001"},
        TDivisionCase{"AddBackFourByThreeLimbs", "fffffffe000000010000800000008000",
                      "8000000000000000fffffffe"},
        TDivisionCase{"AddBackFourLimbs", "ffffffff800000007ffffffffffffffe",
                      "1000000008000000100008000"},
        TDivisionCase{"AddBackFiveByFourLimbs", "fffffffffffffffefffffffe0000ffff00000002",
                      "800000007fffffffffffffff0000ffff"},
        TDivisionCase{"AddBackFiveByThreeLimbs", "ffff00000002000000020000800000000002",
                      "ffff000000020000ffff"},
        TDivisionCase{"AddBackSixByFourLimbs", "7fffffff0000000180000001000000020000000280000001",
                      "7fffffff00000001800000010000ffff"}),
    [](const testing::TestParamInfo<TDivisionCase>& testInfo) { return testInfo.param.name; });

// A hexadecimal number of `limbs` limbs, each one of the values where carries and estimates
// go wrong first; the top limb is not zero.
std::string EdgeLimbs(std::mt19937_64& random, int limbs) {
    static const char* const values[] = {"00000000", "00000001", "00000002", "7fffffff",
                                         "80000000", "80000001", "fffffffe", "ffffffff",
                                         "00008000", "0000ffff"};
    std::string hex;
    while (hex.empty() || hex.starts_with("00000000")) {
        hex.clear();
        for (int limb = 0; limb < limbs; ++limb) {
            hex += values[random() % std::size(values)];
        }
    }
    return hex;
}

TEST(BigUnsignedDivisionRandomTest, AgreesWithGmpOnEdgeLimbs) {
    std::mt19937_64 random = testkit::SeededGenerator(0xd1);
    for (int run = 0; run < 20000; ++run) {
        const int divisorLimbs = 1 + static_cast<int>(random() % 4);
        const std::string divisor = EdgeLimbs(random, divisorLimbs);
        // At most two limbs longer keeps the quotient below 2^64 once the top limbs compare.
        std::string dividend = EdgeLimbs(random, divisorLimbs + static_cast<int>(random() % 3));
        const TMpz dividendValue(dividend);
        const TMpz divisorValue(divisor);
        TMpz limit;
        mpz_mul_2exp(limit.Raw(), divisorValue.Raw(), 64);
        if (mpz_cmp(dividendValue.Raw(), limit.Raw()) >= 0) {
            continue;
        }
        ExpectSameDivision(dividend, divisor);
        if (HasFailure()) {
            return;
        }
    }
}

// The value of at most 32 hexadecimal digits.
TUint128 ToUint128(const std::string& hex) {
    const std::size_t split = hex.size() > 16 ? hex.size() - 16 : 0;
    return {split == 0 ? 0 : std::stoull(hex.substr(0, split), nullptr, 16),
            std::stoull(hex.substr(split), nullptr, 16)};
}

std::string Hex(TUint128 value) {
    TMpz number;
    mpz_set_ui(number.Raw(), 0);
    for (const std::uint64_t half : {value.high, value.low}) {
        mpz_mul_2exp(number.Raw(), number.Raw(), 32);
        mpz_add_ui(number.Raw(), number.Raw(), static_cast<unsigned long>(half >> 32));
        mpz_mul_2exp(number.Raw(), number.Raw(), 32);
        mpz_add_ui(number.Raw(), number.Raw(), static_cast<unsigned long>(half & 0xFFFFFFFF));
    }
    return number.Text(16);
}

void ExpectSameWideDivision(const std::string& dividendHex, const std::string& divisorHex) {
    const TMpz dividend(dividendHex);
    const TMpz divisor(divisorHex);
    TMpz quotient;
    TMpz remainder;
    mpz_tdiv_qr(quotient.Raw(), remainder.Raw(), dividend.Raw(), divisor.Raw());
    const auto [wideQuotient, wideRemainder] =
        uint128::DivideWithRemainder(ToUint128(dividendHex), ToUint128(divisorHex));
    EXPECT_EQ(Hex(wideQuotient), quotient.Text(16)) << dividendHex << " / " << divisorHex;
    EXPECT_EQ(Hex(wideRemainder), remainder.Text(16)) << dividendHex << " % " << divisorHex;
}

class Uint128DivisionTest : public testing::TestWithParam<TDivisionCase> {};

TEST_P(Uint128DivisionTest, AgreesWithGmp) {
    ExpectSameWideDivision(GetParam().dividend, GetParam().divisor);
}

// Narrow divisors (below 2^64) go through two steps of the schoolbook division after
// normalising; wide ones one quotient bit at a time.
INSTANTIATE_TEST_SUITE_P(
    Table, Uint128DivisionTest,
    testing::Values(TDivisionCase{"ByOne", "ffffffffffffffffffffffffffffffff", "1"},
                    TDivisionCase{"DividendBelowDivisor", "fffffffffffffffe", "ffffffffffffffff"},
                    TDivisionCase{"NormalisedNarrowDivisor", "ffffffffffffffffffffffffffffffff",
                                  "8000000000000000"},
                    TDivisionCase{"NarrowDivisorShiftedOnce", "ffffffffffffffffffffffffffffffff",
                                  "7fffffffffffffff"},
                    TDivisionCase{"QuotientOfTwoHalves", "123456789abcdef0fedcba9876543210", "3"},
                    TDivisionCase{"PowerOfFive", "1a784379d99db42000000", "6765c793fa10079d"},
                    TDivisionCase{"DigitEstimateCorrected", "7fffffff800000010000000000000000",
                                  "800000008000000"},
                    TDivisionCase{"SmallestWideDivisor", "ffffffffffffffffffffffffffffffff",
                                  "10000000000000000"},
                    TDivisionCase{"LargestWideDivisor", "ffffffffffffffffffffffffffffffff",
                                  "ffffffffffffffffffffffffffffffff"},
                    TDivisionCase{"WideDividendBelowDivisor", "fffffffffffffffffffffffffffffffe",
                                  "ffffffffffffffffffffffffffffffff"},
                    TDivisionCase{"WideQuotientAllOnes", "ffffffffffffffff0000000000000000",
                                  "10000000000000001"}),
    [](const testing::TestParamInfo<TDivisionCase>& testInfo) { return testInfo.param.name; });

TEST(Uint128DivisionRandomTest, AgreesWithGmpOnEdgeLimbs) {
    std::mt19937_64 random = testkit::SeededGenerator(0xd2);
    for (int run = 0; run < 20000; ++run) {
        const std::string divisor = EdgeLimbs(random, 1 + static_cast<int>(random() % 4));
        const std::string dividend = EdgeLimbs(random, 1 + static_cast<int>(random() % 4));
        ExpectSameWideDivision(dividend, divisor);
        if (HasFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace vetrolan::reference
