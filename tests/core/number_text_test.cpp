// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exceptions.h"
#include "tests/support/extended_testing.h"

namespace vetrolan {
namespace {

using namespace std::string_literals;

constexpr const char* ArabicSeparator = "\u066B";  // two bytes in UTF-8

std::string HexText(Extended value) {
    return EncodingText(value);
}

// Same value and same sign, so that -0 and +0 differ.
void ExpectSameValue(Extended actual, Extended expected, std::string_view text) {
    EXPECT_TRUE(actual == expected && SignBit(actual) == SignBit(expected))
        << "text " << text.substr(0, 80) << ": got " << HexText(actual) << ", expected "
        << HexText(expected);
}

std::string Repeated(char c, std::size_t count) {
    return std::string(count, c);
}

std::string NotANumberMessage(std::string_view text) {
    return std::string("'").append(text).append("' is not a valid floating point value");
}

// The conversion failure of a text, with the given separator or, without one, with the
// process-wide separator.
void ExpectNotANumber(const std::string& text, std::optional<std::string_view> separator = {}) {
    try {
        const Extended value = separator ? ParseNumber(text, *separator) : ParseNumber(text);
        ADD_FAILURE() << "text " << text.substr(0, 80) << " parsed as " << HexText(value);
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), NotANumberMessage(text));
    }
}

// Exact decimal digits of big integers, independent of the code under test: base 10^9 limbs,
// least significant first.
class DecimalNumber {
  public:
    explicit DecimalNumber(std::string_view digits) {
        for (std::size_t end = digits.size(); end > 0; end -= std::min<std::size_t>(end, 9)) {
            const std::size_t start = end - std::min<std::size_t>(end, 9);
            limbs_.push_back(static_cast<std::uint32_t>(
                std::stoul(std::string(digits.substr(start, end - start)))));
        }
    }

    void MultiplyBy(std::uint32_t factor, int times) {
        for (int i = 0; i < times; ++i) {
            std::uint64_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint64_t product = std::uint64_t{limb} * factor + carry;
                limb = static_cast<std::uint32_t>(product % LimbBase);
                carry = product / LimbBase;
            }
            for (; carry != 0; carry /= LimbBase) {
                limbs_.push_back(static_cast<std::uint32_t>(carry % LimbBase));
            }
        }
    }

    std::string Digits() const {
        std::string digits = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            digits.append(9 - part.size(), '0').append(part);
        }
        return digits;
    }

  private:
    static constexpr std::uint64_t LimbBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal text of integer * 2^exponent2, with "#" for the separator.
std::string ExactText(std::string_view integer, int exponent2) {
    DecimalNumber number(integer);
    if (exponent2 >= 0) {
        number.MultiplyBy(1u << 16, exponent2 / 16);
        number.MultiplyBy(2, exponent2 % 16);
        return number.Digits();
    }
    // integer * 2^-n = integer * 5^n / 10^n
    const auto fractionLength = static_cast<std::size_t>(-exponent2);
    number.MultiplyBy(5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5 * 5, -exponent2 / 13);
    number.MultiplyBy(5, -exponent2 % 13);
    const std::string digits = number.Digits();
    if (digits.size() > fractionLength) {
        const std::size_t integerLength = digits.size() - fractionLength;
        return digits.substr(0, integerLength) + "#" + digits.substr(integerLength);
    }
    return std::string("0#") + Repeated('0', fractionLength - digits.size()) + digits;
}

// Sets the separator for the test and restores "." afterwards.
class ScopedSeparator {
  public:
    explicit ScopedSeparator(std::string_view separator) { SetDecimalSeparator(separator); }
    ~ScopedSeparator() { SetDecimalSeparator("."); }
    ScopedSeparator(const ScopedSeparator&) = delete;
    ScopedSeparator& operator=(const ScopedSeparator&) = delete;
};

// Runs every case with each separator, passed to the conversions. In the texts, "#" stands for
// the separator and "~" for another one.
class NumberTextTest : public testing::TestWithParam<const char*> {
  protected:
    Extended Parse(std::string_view text) const { return ParseNumber(text, GetParam()); }
    std::string Format(Extended value) const { return FormatNumber(value, GetParam()); }
    void ExpectNotANumber(const std::string& text) const {
        vetrolan::ExpectNotANumber(text, GetParam());
    }

    std::string Text(std::string_view pattern) const {
        const std::string current = GetParam();
        const std::string other = current == "." ? "," : ".";
        std::string text;
        for (char c : pattern) {
            text += c == '#' ? current : c == '~' ? other : std::string(1, c);
        }
        return text;
    }
};

std::string SeparatorName(const testing::TestParamInfo<const char*>& info) {
    const std::string separator = info.param;
    return separator == "," ? "Comma" : separator == "." ? "FullStop" : "ArabicDecimal";
}

INSTANTIATE_TEST_SUITE_P(Separators, NumberTextTest, testing::Values(",", ".", ArabicSeparator),
                         SeparatorName);

// ---------------------------------------------------------------------------------------
// Key filter

bool IsNumberKey(char32_t key) {
    return key == 8 || key == ',' || key == '.' || (key >= '0' && key <= '9');
}

TEST(FilterNumberKey, PassesExactlyBackspaceSeparatorsAndDigits) {
    for (char32_t key = 0; key < 0x3000; ++key) {
        const auto filtered = FilterNumberKey(key);
        if (IsNumberKey(key)) {
            EXPECT_EQ(filtered, key) << "key " << static_cast<std::uint32_t>(key);
        } else {
            EXPECT_EQ(filtered, std::nullopt) << "key " << static_cast<std::uint32_t>(key);
        }
    }
}

TEST(FilterNumberKey, DropsSignsExponentLettersBlanksAndForeignDigits) {
    for (char32_t key : {U'-', U'+', U'e', U'E', U' ', U'\t', U'\r', U'\x7F', U'\u066B', U'\u0660',
                         U'\uFF10', U'\u2212', U'\U0001D7CE', U'\U0010FFFF'}) {
        EXPECT_EQ(FilterNumberKey(key), std::nullopt) << static_cast<std::uint32_t>(key);
    }
}

// ---------------------------------------------------------------------------------------
// Decimal separator

TEST(DecimalSeparator, IsFullStopUntilSet) {
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST(DecimalSeparator, AcceptsOneCodePointOfAnyLength) {
    for (const char* separator : {",", ".", "'", "\u066B", "\u2396", "\U0001D15E"}) {
        ScopedSeparator scoped(separator);
        EXPECT_EQ(DecimalSeparator(), separator);
    }
}

TEST(DecimalSeparator, FallsBackToFullStopForUnusableSeparators) {
    const char* const unusable[] = {
        "",
        ",,",
        ", ",
        "0",
        "9",
        "+",
        "-",
        "E",
        "e",
        " ",
        "\t",
        "\x7F",
        "\xC2\x85" /*C1*/,
        "\xC2",
        "\x80",
        "\xC0\xAC" /*overlong ","*/,
        "\xED\xA0\x80" /*surrogate*/,
        "\xF4\x90\x80\x80" /*beyond U+10FFFF*/,
        "\xD9\xAB\xD9\xAB",
        "\xF8\x88\x80\x80\x80",
    };
    for (const char* separator : unusable) {
        ScopedSeparator scoped(",");
        SetDecimalSeparator(separator);
        EXPECT_EQ(DecimalSeparator(), ".") << "separator " << separator;
    }
}

TEST(DecimalSeparator, ParsingAndFormattingFollowAChange) {
    ScopedSeparator scoped(",");
    EXPECT_EQ(ParseNumber("1,5"), 1.5_x);
    EXPECT_EQ(FormatNumber(1.5_x), "1,5");
    ExpectNotANumber("1.5");
    SetDecimalSeparator(".");
    EXPECT_EQ(ParseNumber("1.5"), 1.5_x);
    EXPECT_EQ(FormatNumber(1.5_x), "1.5");
    ExpectNotANumber("1,5");
}

TEST(DecimalSeparator, PassedSeparatorLeavesTheProcessWideOneAside) {
    ScopedSeparator scoped(",");
    EXPECT_EQ(ParseNumber("1.5", "."), 1.5_x);
    EXPECT_EQ(FormatNumber(1.5_x, "."), "1.5");
    ExpectNotANumber("1,5", ".");
    EXPECT_EQ(ParseNumber("1\u066B5", ArabicSeparator), 1.5_x);
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(ParseNumber("1,5"), 1.5_x);
}

TEST(DecimalSeparator, UnusablePassedSeparatorStandsForFullStop) {
    ScopedSeparator scoped(",");
    for (const char* separator : {"", ",,", "e", "0", "-", " ", "\xC0\xAC"}) {
        EXPECT_EQ(ParseNumber("1.5", separator), 1.5_x) << "separator " << separator;
        EXPECT_EQ(FormatNumber(1.5_x, separator), "1.5") << "separator " << separator;
        EXPECT_EQ(ParseNumber("1e2", separator), 100) << "separator " << separator;
    }
}

TEST(DecimalSeparator, PartOfAMultibyteSeparatorIsNoSeparator) {
    ScopedSeparator scoped(ArabicSeparator);
    EXPECT_EQ(ParseNumber("1\u066B5"), 1.5_x);
    for (const char* text : {"1\xD9",
                             "1\xD9"
                             "5",
                             "1\xAB"
                             "5",
                             "1\u066A5"}) {
        ExpectNotANumber(text);
    }
}

// ---------------------------------------------------------------------------------------
// Parsing: grammar

struct TParseCase {
    std::string pattern;
    Extended expected;
};

TEST_P(NumberTextTest, AcceptsTheGrammar) {
    const TParseCase cases[] = {
        {"0", 0},
        {"1", 1},
        {"#", 0},
        {"1#", 1},
        {"#5", 0.5_x},
        {"1#5", 1.5_x},
        {"+1", 1},
        {"-1", -1},
        {"+#", 0},
        {"-#", -0.0_x},
        {"  1", 1},
        {"1   ", 1},
        {"   -1#25   ", -1.25_x},
        {"1E", 1},
        {"1e", 1},
        {"1E-", 1},
        {"1e+", 1},
        {"1#5E ", 1.5_x},
        {"#E", 0},
        {"#E5", 0},
        {"1E3", 1000},
        {"1e+3", 1000},
        {"25E-2", 0.25_x},
        {"1E0004", 10000},
        {"1E0000000000000002", 100},
        {"1E499", 0xC.7C265EA160544ACp1654_x},
        {"0E4999", 0},
        {"1E-4999", 0},
        {"-1E-4999", -0.0_x},
        {"00000000000000000000000000001", 1},
        {"1#E2", 100},
        {std::string("#") + Repeated('0', 4998) + "1E4999", 1},
        {std::string("12") + Repeated('0', 3000) + "E-3000", 12},
    };
    for (const TParseCase& entry : cases) {
        const std::string text = Text(entry.pattern);
        ExpectSameValue(Parse(text), entry.expected, text);
    }
}

TEST_P(NumberTextTest, RejectsEverythingElse) {
    const std::string patterns[] = {
        "",
        " ",
        "   ",
        "+",
        "-",
        "+-1",
        "-+1",
        "--1",
        "- 1",
        "+ 1",
        "1 E5",
        "1E 5",
        "1E+ 5",
        "1 5",
        "1#5#",
        "1#2#3",
        "##",
        "#1#",
        "E5",
        "e",
        "E",
        "+E5",
        "1EE5",
        "1E--5",
        "1e+-5",
        "1E5#5",
        "1E4#",
        "1#5e5e",
        "1-",
        "1+",
        "1x",
        "x1",
        "1~5",
        "~5",
        "1~000#5",
        "\t1",
        "1\t",
        "1\n",
        "\n",
        "1\xC2\xA0",
        "0x10",
        "inf",
        "nan",
        "\xD9\xA1" /*ARABIC-INDIC DIGIT ONE*/,
        "1\0"
        "5"s,
        "1E5000",
        "1E50000",
        "0E5000",
        "1E-5000",
        "1E+5000",
        "0E-5000",
        "1E49999",
    };
    for (const std::string& pattern : patterns) {
        ExpectNotANumber(Text(pattern));
    }
}

TEST_P(NumberTextTest, ExponentDigitsAreReadWhileBelowFiveHundred) {
    // 4999 is read whole; the mantissa's fraction brings it back into range.
    ExpectSameValue(Parse(Text(std::string("#") + Repeated('0', 4998) + "5E4999")), 5, "E4999");
    ExpectSameValue(Parse(Text("1E500")), 0xF.9B2FF649B8695D7p1657_x, "1E500");
    ExpectSameValue(Parse(Text("1E-500")), 0x8.33ADA2003DB9A8p-1664_x, "1E-500");
    // 500 is reached, one digit more makes the text invalid whatever the mantissa or the sign.
    ExpectNotANumber(Text(std::string("#") + Repeated('0', 5000) + "1E5000"));
    ExpectNotANumber(Text(std::string("1") + Repeated('0', 5000) + "E-5000"));
}

TEST_P(NumberTextTest, InvalidTextIsQuotedWholeAndUntrimmed) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "'' is not a valid floating point value"},
        {"   ", "'   ' is not a valid floating point value"},
        {"  abc ", "'  abc ' is not a valid floating point value"},
        {" 1 E5 ", "' 1 E5 ' is not a valid floating point value"},
        {"1~5", "'1~5' is not a valid floating point value"},
        {"1E5000", "'1E5000' is not a valid floating point value"},
        {"1E4933", "'1E4933' is not a valid floating point value"},
        {"\xFF\xFE", "'\xFF\xFE' is not a valid floating point value"},
    };
    for (const auto& [pattern, message] : cases) {
        try {
            Parse(Text(pattern));
            ADD_FAILURE() << "parsed: " << pattern;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), Text(message));
            EXPECT_STREQ(error.what(), Text(message).c_str());
        }
    }
}

// ---------------------------------------------------------------------------------------
// Parsing: exact rounding

const std::string OnePlusHalfUlp = ExactText("18446744073709551617", -64);  // 1 + 2^-64
const std::string MaxText = ExactText("18446744073709551615", 16320);
const std::string OverflowHalfway = ExactText("36893488147419103231", 16319);  // max + ulp/2

std::string JustBelow(std::string integerText) {
    // The halfway integers here end in 2, 4, 6 or 8, never in 0.
    --integerText.back();
    return integerText;
}

TEST_P(NumberTextTest, RoundsExactlyToNearestWithTiesToEven) {
    const TParseCase cases[] = {
        {"0#1", 0xC.CCCCCCCCCCCCCCDp-7_x},
        {"#001", 0x8.3126E978D4FDF3Bp-13_x},
        {"1E-27", 0x9.E74D1B791E07E48p-93_x},
        {"4E27", 0xC.ECB8F27F4200F3Ap88_x},
        {"123E30", 0xC.20F4DEB023B45CAp103_x},
        {"1234567890123456789E-27", 0xA.9AD7EFAD7436E8p-33_x},
        {"9999999999999999999", 0x8.AC7230489E7FFFFp60_x},
        {"123456789012345678901234567", 0xC.C3DFBE2B1E55059p83_x},
        {"18446744073709551615", 0xF.FFFFFFFFFFFFFFFp60_x},   // 2^64 - 1, exact
        {"18446744073709551617", 0x8p61_x},                   // tie, to the even 2^64
        {"18446744073709551619", 0x8.000000000000002p61_x},   // tie, to the even 2^64 + 4
        {"1#0000000000000000001", 0x8.000000000000001p-3_x},  // 2^-64 + a bit: up
        {OnePlusHalfUlp, 1},                                  // tie, to the even 1
        {OnePlusHalfUlp + "0000000001", 0x8.000000000000001p-3_x},
        {OnePlusHalfUlp + Repeated('0', 20000) + "1", 0x8.000000000000001p-3_x},
        {OnePlusHalfUlp + Repeated('0', 1000000), 1},
        {JustBelow(OnePlusHalfUlp) + Repeated('9', 20000), 1},
        {ExactText("18446744073709551619", -64), 0x8.000000000000002p-3_x},  // tie, up to even
        {"1E4932", 0xD.72CB2A95C7EF6CDp16380_x},
        {"1E-4932", 0x9.8491F23CA4D5FCp-16387_x},
    };
    for (const TParseCase& entry : cases) {
        const std::string text = Text(entry.pattern);
        ExpectSameValue(Parse(text), entry.expected, text);
        ExpectSameValue(Parse("-" + text), -entry.expected, "-" + text);
    }
}

TEST_P(NumberTextTest, UnderflowsGraduallyToDenormalsAndZero) {
    const Extended smallestDenormal = Limits::denorm_min();
    const TParseCase cases[] = {
        {ExactText("1", -16382), Limits::min()},
        {ExactText("9223372036854775807", -16445),
         ScaleByPowerOfTwo(9223372036854775807.0_x, -16445)},
        {ExactText("1", -16445), smallestDenormal},
        {ExactText("1", -16446), 0},  // half the smallest: tie, to 0
        {ExactText("1", -16446) + "0000001", smallestDenormal},
        {JustBelow(ExactText("1", -16446)) + "999", 0},
        {ExactText("3", -16446), 2 * smallestDenormal},  // 1.5 quanta: tie, to 2
        {ExactText("5", -16446), 2 * smallestDenormal},  // 2.5 quanta: tie, to 2
        {"1#8E-4951", 0},
        {"1#83E-4951", smallestDenormal},
        {"5E-4951", smallestDenormal},
        {"1E-4951", 0},
        {std::string("#") + Repeated('0', 1000000) + "1E4999", 0},
    };
    for (const TParseCase& entry : cases) {
        const std::string text = Text(entry.pattern);
        ExpectSameValue(Parse(text), entry.expected, text);
        ExpectSameValue(Parse("-" + text), -entry.expected, "-" + text);
    }
}

TEST_P(NumberTextTest, NegativeZeroKeepsItsSign) {
    for (const char* pattern : {"-0", "-#", "-0#000", "-0E4999", "-1E-4999", " -#E "}) {
        const Extended value = Parse(Text(pattern));
        EXPECT_EQ(value, 0) << pattern;
        EXPECT_TRUE(SignBit(value)) << pattern;
    }
    EXPECT_FALSE(SignBit(Parse(Text("0"))));
    EXPECT_FALSE(SignBit(Parse(Text("+#"))));
}

TEST_P(NumberTextTest, LargestFiniteValueParsesAndBeyondItIsInvalid) {
    ExpectSameValue(Parse(Text(MaxText)), Limits::max(), "max");
    ExpectSameValue(Parse(Text("-" + MaxText)), -Limits::max(), "-max");
    ExpectSameValue(Parse(Text("1#189731495357231765E4932")), Limits::max(), "1.19E4932");
    ExpectSameValue(Parse(Text(JustBelow(OverflowHalfway) + "#9999")), Limits::max(),
                    "just below max + ulp/2");
    for (const std::string& pattern :
         {OverflowHalfway, "-" + OverflowHalfway, OverflowHalfway + "#0001",
          std::string("1#19E4932"), std::string("1E4933"),
          std::string("1") + Repeated('0', 1000000)}) {
        ExpectNotANumber(Text(pattern));
    }
}

// ---------------------------------------------------------------------------------------
// Formatting

struct TFormatCase {
    Extended value;
    const char* expected;
};

TEST_P(NumberTextTest, FormatsWithFifteenSignificantDigits) {
    const TFormatCase cases[] = {
        {1.0_x / 3, "0#333333333333333"},
        {2.0_x / 3, "0#666666666666667"},
        {100, "100"},
        {1234.5_x, "1234#5"},
        {-2.5_x, "-2#5"},
        {0.0001_x, "0#0001"},
        {0.00001_x, "1E-5"},
        {0.000012345_x, "1#2345E-5"},
        {999999999999999.0_x, "999999999999999"},
        {999999999999999.5_x, "1E15"},
        {1e15_x, "1E15"},
        {123456789012345678.0_x, "1#23456789012346E17"},
        {1, "1"},
        {10, "10"},
        {120, "120"},
        {0.5_x, "0#5"},
        {9.5_x, "9#5"},
        {0.001234_x, "0#001234"},
        {-0.0001_x, "-0#0001"},
        {-0.00001_x, "-1E-5"},
        {100000000000000.0_x, "100000000000000"},
        {123456789012345.0_x, "123456789012345"},
        {12345678901234.5_x, "12345678901234#5"},
        {1e16_x, "1E16"},
        {1e18_x, "1E18"},
        {1e19_x, "1E19"},
        {1e45_x, "1E45"},
        {1e100_x, "1E100"},
        {1.5e-10_x, "1#5E-10"},
        {1e-100_x, "1E-100"},
        {1e4000_x, "1E4000"},
        {1e-4000_x, "1E-4000"},
        {0.000099999999999999_x, "9#9999999999999E-5"},
    };
    for (const TFormatCase& entry : cases) {
        EXPECT_EQ(Format(entry.value), Text(entry.expected)) << HexText(entry.value);
    }
}

TEST_P(NumberTextTest, FormatRoundsTwiceAtItsBoundaries) {
    const TFormatCase cases[] = {
        // The 18-digit rounding reaches 10^18 and moves to the next power of ten.
        {NextTowardZero(1.0_x), "1"},
        {NextTowardZero(1e15_x), "1E15"},
        {NextTowardZero(0.0001_x), "0#0001"},
        // ...4996 rounds to ...500 at 18 digits, then the 16th digit 5 rounds up.
        {1.000000000000004996_x, "1#00000000000001"},
        {1.000000000000004994_x, "1"},
        // An exact tie at 18 digits goes to the even neighbour, which decides the 15 digits.
        {100000000000000499.5_x, "1#00000000000001E17"},
        {100000000000000498.5_x, "1E17"},
        {1000000000000004995.0_x, "1#00000000000001E18"},  // tie at 18 digits: odd, up
        {1000000000000004985.0_x, "1E18"},                 // tie at 18 digits: even, stays
        {1000000000000004994.0_x, "1E18"},
        // The 16th digit: 5 rounds up, 4 cuts.
        {1234567890123455.0_x, "1#23456789012346E15"},
        {1234567890123454.0_x, "1#23456789012345E15"},
        {99999999999999.94_x, "99999999999999#9"},
        {99999999999999.95_x, "100000000000000"},
    };
    for (const TFormatCase& entry : cases) {
        EXPECT_EQ(Format(entry.value), Text(entry.expected)) << HexText(entry.value);
    }
}

TEST_P(NumberTextTest, FormatsTheEndsOfTheRange) {
    const TFormatCase cases[] = {
        {0, "0"},
        {-0.0_x, "0"},
        {Limits::min(), "3#36210314311209E-4932"},
        {-Limits::min(), "-3#36210314311209E-4932"},
        {NextTowardZero(Limits::min()), "0"},
        {Limits::denorm_min(), "0"},
        {-Limits::denorm_min(), "0"},
        {Limits::max(), "1#18973149535723E4932"},
        {-Limits::max(), "-1#18973149535723E4932"},
    };
    for (const TFormatCase& entry : cases) {
        EXPECT_EQ(Format(entry.value), Text(entry.expected)) << HexText(entry.value);
    }
}

TEST_P(NumberTextTest, FormattedTextParsesBackToTheSameText) {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto nextSignificand = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return static_cast<Extended>(state | (std::uint64_t{1} << 63));
    };
    std::vector<Extended> values = {1.0_x / 3,           0.1_x,         1e15_x,
                                    999999999999999.5_x, Limits::max(), 2 * Limits::min()};
    for (int exponent = -16380; exponent < 16320; exponent += 37) {
        values.push_back(ScaleByPowerOfTwo(nextSignificand(), exponent));
    }
    for (int exponent = -80; exponent < 80; ++exponent) {
        values.push_back(-ScaleByPowerOfTwo(nextSignificand(), exponent));
    }
    for (Extended value : values) {
        const std::string text = Format(value);
        EXPECT_EQ(Format(Parse(text)), text) << HexText(value);
    }
}

}  // namespace
}  // namespace vetrolan
