// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 unit, bit for bit: products, quotients,
// sums, differences and square roots of seeded random operands weighted towards the cases where
// rounding is hard. The number of operands per operation is --operands=N (ten million unless told).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

#include "core/number/extended.h"
#include "tests/soft_extended/hard_cases.h"
#include "tests/support/test_seed.h"

namespace vetrolan::soft_test {
namespace {

std::uint64_t OperandCount = 10'000'000;

TSoftExtended ToSoft(long double value) {
    const TExtendedBits bits = BitsOf(value);
    return TSoftExtended::FromBits(bits.signExponent, bits.significand);
}

std::string Hex(long double value) {
    const TExtendedBits bits = BitsOf(value);
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64 " (%La)", bits.signExponent,
                  bits.significand, value);
    return text;
}

std::string Hex(TSoftExtended value) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, value.SignExponent(), value.Significand());
    return text;
}

// Equal encodings; any NaN matches any NaN.
bool Agree(long double hardware, TSoftExtended software) {
    if (std::isnan(hardware) || software.IsNan()) {
        return std::isnan(hardware) && software.IsNan();
    }
    const TExtendedBits bits = BitsOf(hardware);
    return bits.signExponent == software.SignExponent() &&
           bits.significand == software.Significand();
}

// Counts disagreements, reporting the first few in full.
class TDisagreements {
  public:
    explicit TDisagreements(const char* operation) : operation_(operation) {}
    ~TDisagreements() {
        EXPECT_EQ(count_, 0u) << operation_ << ": disagreements with the x87 unit";
    }
    void Check(const std::string& operands, long double hardware, TSoftExtended software) {
        if (Agree(hardware, software)) {
            return;
        }
        if (++count_ <= Reported) {
            ADD_FAILURE() << operation_ << " " << operands << ": x87 " << Hex(hardware)
                          << ", software " << Hex(software);
        }
    }

  private:
    static constexpr std::uint64_t Reported = 10;
    const char* operation_;
    std::uint64_t count_ = 0;
};

// Runs one binary operation on both types over OperandCount pairs from the generator.
template <typename TOperands, typename THardware, typename TSoftware>
void CompareBinaryOperation(const char* operation, const char* symbol, std::uint64_t seed,
                            TOperands operands, THardware hardwareOperation,
                            TSoftware softwareOperation) {
    auto random = testkit::SeededGenerator(seed);
    std::cout << operation << "s: " << OperandCount << " operand pairs\n";
    TDisagreements disagreements(operation);
    for (std::uint64_t i = 0; i < OperandCount; ++i) {
        const TPair pair = operands(random);
        const long double hardware = hardwareOperation(pair.a, pair.b);
        const TSoftExtended software = softwareOperation(ToSoft(pair.a), ToSoft(pair.b));
        if (!Agree(hardware, software)) {
            disagreements.Check(Hex(pair.a) + symbol + Hex(pair.b), hardware, software);
        }
    }
}

TEST(SoftExtendedDifferentialTest, ProductsMatchTheX87Unit) {
    CompareBinaryOperation("product", " * ", 101, MultiplyOperands, std::multiplies<long double>(),
                           std::multiplies<TSoftExtended>());
}

TEST(SoftExtendedDifferentialTest, QuotientsMatchTheX87Unit) {
    CompareBinaryOperation("quotient", " / ", 102, DivideOperands, std::divides<long double>(),
                           std::divides<TSoftExtended>());
}

TEST(SoftExtendedDifferentialTest, SumsMatchTheX87Unit) {
    CompareBinaryOperation("sum", " + ", 105, AddOperands, std::plus<long double>(),
                           std::plus<TSoftExtended>());
}

TEST(SoftExtendedDifferentialTest, DifferencesMatchTheX87Unit) {
    CompareBinaryOperation("difference", " - ", 106, AddOperands, std::minus<long double>(),
                           std::minus<TSoftExtended>());
}

TEST(SoftExtendedDifferentialTest, SquareRootsMatchTheX87Unit) {
    auto random = testkit::SeededGenerator(103);
    std::cout << "square roots: " << OperandCount << " operands\n";
    TDisagreements disagreements("square root");
    for (std::uint64_t i = 0; i < OperandCount; ++i) {
        const long double operand = SquareRootOperand(random);
        const long double hardware = std::sqrt(operand);
        const TSoftExtended software = ToSoft(operand).SquareRoot();
        if (!Agree(hardware, software)) {
            disagreements.Check("sqrt " + Hex(operand), hardware, software);
        }
    }
}

// Scaling by powers of two, comparisons and the conversions from integers and long double
// against the x87 unit on the same operand mix.
TEST(SoftExtendedDifferentialTest, ScalingComparisonsAndConversionsMatchTheX87Unit) {
    auto random = testkit::SeededGenerator(104);
    const std::uint64_t count = OperandCount / 10;
    TDisagreements disagreements("scaling, comparison or conversion");
    std::uniform_int_distribution<int> scale(-33000, 33000);
    for (std::uint64_t i = 0; i < count; ++i) {
        const TPair pair = MultiplyOperands(random);
        const TSoftExtended a = ToSoft(pair.a);
        const TSoftExtended b = ToSoft(pair.b);
        const int exponent = i % 2 == 0 ? scale(random) : scale(random) / 500;
        disagreements.Check("ldexp " + Hex(pair.a) + " " + std::to_string(exponent),
                            std::ldexp(pair.a, exponent), a.ScaleByPowerOfTwo(exponent));
        const bool sameOrder = (pair.a < pair.b) == (a < b) && (pair.a == pair.b) == (a == b) &&
                               (pair.a > pair.b) == (a > b) && (pair.a <= pair.b) == (a <= b);
        EXPECT_TRUE(sameOrder) << Hex(pair.a) << " <=> " << Hex(pair.b);
        disagreements.Check("from long double " + Hex(pair.a), pair.a,
                            TSoftExtended::FromLongDouble(pair.a));
        const auto integer = static_cast<std::int64_t>(random());
        const std::uint64_t natural = random() >> (i % 64);
        disagreements.Check("from " + std::to_string(integer), static_cast<long double>(integer),
                            TSoftExtended(integer));
        disagreements.Check("from " + std::to_string(natural), static_cast<long double>(natural),
                            TSoftExtended(natural));
    }
}

TEST(SoftExtendedTest, SpecialOperandsFollowTheX87Unit) {
    const long double infinity = HUGE_VALL;
    const long double values[] = {0.0L,      -0.0L,    1.0L,          -2.5L,    infinity,
                                  -infinity, LDBL_MIN, LDBL_TRUE_MIN, -LDBL_MAX};
    TDisagreements disagreements("special operand");
    for (const long double a : values) {
        disagreements.Check("sqrt " + Hex(a), std::sqrt(a), ToSoft(a).SquareRoot());
        for (const long double b : values) {
            disagreements.Check(Hex(a) + " * " + Hex(b), a * b, ToSoft(a) * ToSoft(b));
            disagreements.Check(Hex(a) + " / " + Hex(b), a / b, ToSoft(a) / ToSoft(b));
            disagreements.Check(Hex(a) + " + " + Hex(b), a + b, ToSoft(a) + ToSoft(b));
            disagreements.Check(Hex(a) + " - " + Hex(b), a - b, ToSoft(a) - ToSoft(b));
        }
    }
    EXPECT_TRUE((ToSoft(std::nanl("")) <=> ToSoft(1.0L)) == std::partial_ordering::unordered);
}

}  // namespace
}  // namespace vetrolan::soft_test

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--operands=", 11) == 0) {
            vetrolan::soft_test::OperandCount = std::strtoull(argv[i] + 11, nullptr, 10);
        }
    }
    return RUN_ALL_TESTS();
}
