// SPDX-License-Identifier: GPL-3.0-or-later
// The two rounding steps of formatting on their own: a value's 18 digits N with its decimal
// exponent e, rounded to nearest with ties to even, then N's 15 significant digits, rounded
// half up on the 16th digit.
#include "core/number/internal/extended_to_decimal.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/number/number_text.h"
#include "tests/support/case_names.h"
#include "tests/support/extended_testing.h"

namespace vetrolan {
namespace {

struct TDigitsCase {
    const char* name;
    Extended value;
    std::uint64_t digits;  // N
    int exponent;          // e
};

void PrintTo(const TDigitsCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class DecimalDigitsTest : public testing::TestWithParam<TDigitsCase> {};

TEST_P(DecimalDigitsTest, RoundsToEighteenDigits) {
    const TDecimalDigits decimal = RoundToDecimalDigits(GetParam().value);
    EXPECT_EQ(decimal.digits, GetParam().digits);
    EXPECT_EQ(decimal.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(
    FirstStep, DecimalDigitsTest,
    testing::Values(TDigitsCase{"One", 1.0_x, 100000000000000000u, 1},
                    TDigitsCase{"OneThird", 1.0_x / 3, 333333333333333333u, 0},
                    TDigitsCase{"TwoThirds", 2.0_x / 3, 666666666666666667u, 0},
                    TDigitsCase{"Hundred", 100.0_x, 100000000000000000u, 3},
                    TDigitsCase{"TieToEvenDown", 1000000000000000005.0_x, 100000000000000000u, 19},
                    TDigitsCase{"TieToEvenUp", 1000000000000000015.0_x, 100000000000000002u, 19},
                    TDigitsCase{"CarryToTheNextPower", 999999999999999999.5_x, 100000000000000000u,
                                19},
                    TDigitsCase{"LargestExactPowerOfTen", 1e27_x, 100000000000000000u, 28},
                    TDigitsCase{"InexactTenth", 0.1_x, 100000000000000000u, 0},
                    TDigitsCase{"SmallestNormal", Limits::min(), 336210314311209351u, -4931},
                    TDigitsCase{"Largest", Limits::max(), 118973149535723177u, 4933}),
    [](const testing::TestParamInfo<TDigitsCase>& testInfo) { return testInfo.param.name; });

struct TSignificantCase {
    const char* name;
    TDecimalDigits decimal;
    const char* digits;  // D
    int exponent;        // e
};

void PrintTo(const TSignificantCase& item, std::ostream* out) {
    testkit::PrintCaseName(item, out);
}

class SignificantDigitsTest : public testing::TestWithParam<TSignificantCase> {};

TEST_P(SignificantDigitsTest, RoundsToFifteenDigitsHalfUp) {
    const TSignificantDigits significant = RoundToSignificantDigits(GetParam().decimal);
    EXPECT_EQ(std::string(significant.View()), GetParam().digits);
    EXPECT_EQ(significant.exponent, GetParam().exponent);
}

INSTANTIATE_TEST_SUITE_P(
    SecondStep, SignificantDigitsTest,
    testing::Values(
        TSignificantCase{"CutBelowHalf", {333333333333333333u, 0}, "333333333333333", 0},
        TSignificantCase{"UpFromAboveHalf", {666666666666666667u, 0}, "666666666666667", 0},
        TSignificantCase{"SixteenthDigitFourCuts", {100000000000000499u, 1}, "1", 1},
        TSignificantCase{
            "SixteenthDigitFiveRoundsUp", {100000000000000500u, 1}, "100000000000001", 1},
        TSignificantCase{"CarryOutOfTheFirstDigit", {999999999999999500u, 15}, "1", 16},
        TSignificantCase{"NinesBelowTheCarry", {999999999999999499u, 3}, "999999999999999", 3},
        TSignificantCase{"TrailingZerosDropped", {123450000000000000u, 5}, "12345", 5}),
    [](const testing::TestParamInfo<TSignificantCase>& testInfo) { return testInfo.param.name; });

// The steps compose: the 18-digit rounding can lift the 16th digit to 5, and the 15-digit
// step then rounds up, where one rounding to 15 digits would have cut.
TEST(RoundingStepsTest, EighteenDigitCarryReachesTheFifteenthDigit) {
    const Extended value = ParseNumber("1.0000000000000049999999", ".");
    const TDecimalDigits decimal = RoundToDecimalDigits(value);
    EXPECT_EQ(decimal.digits, 100000000000000500u);
    EXPECT_EQ(decimal.exponent, 1);
    EXPECT_EQ(std::string(RoundToSignificantDigits(decimal).View()), "100000000000001");
    EXPECT_EQ(FormatNumber(value, "."), "1.00000000000001");
}

}  // namespace
}  // namespace vetrolan
