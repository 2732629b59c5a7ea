// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "tests/support/extended_testing.h"

namespace vetrolan {
namespace {

struct TFixedCase {
    Extended value;
    int decimals;
    const char* text;
};

// Values whose binary form is exact, so that each tie is a true tie; the others lie just
// beside their decimal and round by what they really are.
TEST(FormatFixed, RoundsTheBinaryValueHalfAwayFromZero) {
    const std::vector<TFixedCase> cases = {
        {0, 2, "0,00"},
        {-0.0_x, 2, "0,00"},
        {2.5_x, 0, "3"},
        {-2.5_x, 0, "-3"},
        {0.125_x, 2, "0,13"},
        {-0.125_x, 2, "-0,13"},
        {0.375_x, 3, "0,375"},
        {0.004_x, 2, "0,00"},
        {-0.004_x, 2, "0,00"},    // rounds to zero: no sign
        {-0.005_x, 2, "0,00"},    // 0.005 in binary lies a hair below 0.005
        {1.005_x, 2, "1,00"},     // and so does 1.005
        {99.995_x, 2, "100,00"},  // 99.995 a hair above
        {0.9999_x, 3, "1,000"},
        {123456.789_x, 2, "123456,79"},
        {7, 4, "7,0000"},
        {1e-4000_x, 9, "0,000000000"},
        {999999999999999.4_x, 0, "999999999999999"},
        {1e15_x, 2, "1E15"},
        {-1.5e20_x, 3, "-1,5E20"},
        {std::numeric_limits<Extended>::denorm_min(), 1, "0,0"},
        {9999999999.5_x, 9, "9999999999,500000000"},
        {12345678901.5_x, 9, "12345678901,5"},  // beyond 10^10 with nine decimals
    };
    for (const TFixedCase& item : cases) {
        EXPECT_EQ(FormatFixed(item.value, item.decimals, ","), item.text)
            << EncodingText(item.value) << " with " << item.decimals << " decimals";
    }
}

TEST(FormatFixed, UsesTheGivenOrProcessWideSeparator) {
    EXPECT_EQ(FormatFixed(1.5_x, 2, "."), "1.50");
    EXPECT_EQ(FormatFixed(1.5_x, 2, "\u066B"), "1\u066B50");
    EXPECT_EQ(FormatFixed(1.5_x, 2, "e"), "1.50");  // no usable separator: "."
    SetDecimalSeparator(",");
    EXPECT_EQ(FormatFixed(1.5_x, 1), "1,5");
    SetDecimalSeparator(".");
    EXPECT_EQ(FormatFixed(1.5_x, 1), "1.5");
}

}  // namespace
}  // namespace vetrolan
