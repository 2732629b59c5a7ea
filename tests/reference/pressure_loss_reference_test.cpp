// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal logarithm and the Colebrook–White friction factor against their exact values,
// computed by MPFR at 256 bits: the error in units in the last place of the extended format,
// over the whole positive range for the logarithm and over the duct range for λ.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "core/logarithm.h"
#include "core/pressure_loss.h"
#include "tests/reference/outcome.h"
#include "tests/reference/random_inputs.h"
#include "tests/support/test_seed.h"

namespace vetrolan::reference {
namespace {

constexpr mpfr_prec_t ExactPrecision = 256;

// A number held by MPFR at 256 bits.
class TExact {
  public:
    TExact() { mpfr_init2(value_, ExactPrecision); }
    explicit TExact(Extended value) : TExact() {
        const TRefNumber held(value);
        mpfr_set(value_, held.Raw(), MPFR_RNDN);  // exact
    }
    explicit TExact(long value) : TExact() { mpfr_set_si(value_, value, MPFR_RNDN); }
    TExact(const TExact&) = delete;
    TExact& operator=(const TExact&) = delete;
    ~TExact() { mpfr_clear(value_); }
    mpfr_ptr Raw() { return value_; }
    mpfr_srcptr Raw() const { return value_; }

  private:
    mpfr_t value_;
};

// |computed − exact| in units of the last place of the extended format at the exact value.
double UlpError(Extended computed, const TExact& exact) {
    TExact difference(computed);
    mpfr_sub(difference.Raw(), difference.Raw(), exact.Raw(), MPFR_RNDN);
    mpfr_abs(difference.Raw(), difference.Raw(), MPFR_RNDN);
    // exact = m · 2^e with 1/2 ≤ |m| < 1: the last place of 64 bits is 2^(e − 64).
    mpfr_mul_2si(difference.Raw(), difference.Raw(), 64 - mpfr_get_exp(exact.Raw()), MPFR_RNDN);
    return mpfr_get_d(difference.Raw(), MPFR_RNDN);
}

// The largest error met, with the input that met it.
class TWorstCase {
  public:
    void Add(double error, Extended input) {
        if (error > error_) {
            error_ = error;
            input_ = input;
        }
    }
    double Error() const { return error_; }
    std::string Input() const { return Describe(input_); }

  private:
    double error_ = 0;
    Extended input_ = 0;
};

Extended PositiveFinite(TGenerator& random) {
    Extended x = 0;
    while (x == 0) {
        x = Abs(AnyFinite(random));
    }
    return x;
}

// Neighbours of 1, where log10 is nearly 0 and its relative accuracy is hardest to keep.
Extended NearOne(TGenerator& random) {
    const int shift = UniformInt(random, 1, 70);
    // below 2^-shift ≤ 1/2
    const Extended offset =
        ScaleByPowerOfTwo(Extended(static_cast<long>(random() >> 44)), -shift - 20);
    return UniformInt(random, 0, 1) == 0 ? Extended(1) + offset : Extended(1) - offset / 2;
}

// 10^n rounded, and its neighbours, over the whole range: results next to integers.
Extended NearPowerOfTen(TGenerator& random) {
    const long exponent = UniformInt(random, -4950, 4931);
    Extended x = RefDecimal("1", exponent, false).ToExtended();
    for (int step = UniformInt(random, -2, 2); step != 0; step += step > 0 ? -1 : 1) {
        x = step > 0 ? NextAwayFromZero(x) : NextTowardZero(x);
    }
    return x == 0 ? Limits::denorm_min() : x;
}

Extended Log10Input(TGenerator& random) {
    switch (UniformInt(random, 0, 5)) {
        case 0:
        case 1:
            return PositiveFinite(random);  // every exponent, denormals included
        case 2:
            return NearOne(random);
        case 3:
            return NearPowerOfTen(random);
        case 4:
            return ExtendedFromBits(false, 0, (random() >> UniformInt(random, 0, 63)) | 1);
        default:
            return ExtendedFromBits(false,
                                    static_cast<unsigned>(UniformInt(random, 0x3fc0, 0x4040)),
                                    random() | (std::uint64_t{1} << 63));
    }
}

class TPressureLossReferenceTest : public TReferenceTest {};

TEST_F(TPressureLossReferenceTest, Log10IsWithinHalfAnUlpAndAHundredthOverTheWholeRange) {
    TGenerator random = testkit::SeededGenerator(1801);
    TWorstCase worst;
    const Extended ends[] = {Limits::denorm_min(),
                             Limits::min(),
                             Limits::max(),
                             NextTowardZero(Extended(1)),
                             NextAwayFromZero(Extended(1)),
                             2,
                             10};
    auto check = [&](Extended x) {
        TExact exact(x);
        mpfr_log10(exact.Raw(), exact.Raw(), MPFR_RNDN);
        const Extended computed = Log10(x);
        if (mpfr_zero_p(exact.Raw())) {
            EXPECT_EQ(computed, 0);
            return;
        }
        worst.Add(UlpError(computed, exact), x);
    };
    for (const Extended x : ends) {
        check(x);
    }
    for (int run = 0; run < 300000; ++run) {
        check(Log10Input(random));
    }
    std::cout << "log10: largest error " << worst.Error() << " ulp at " << worst.Input() << "\n";
    // The last addition rounds once (half a unit). Before it, the series' tail (below 2^-16 of
    // atanh(s)) and the pairs of extended numbers carry errors below 0.01 units of the result.
    EXPECT_LT(worst.Error(), 0.51) << worst.Input();
}

// The root x = 1/√λ of x + 2 log10(k / (3.71 Dh) + 2.51 x / Re) = 0 at 256 bits, by Newton's
// method from x = 1; none where the root lies below 1 (λ > 1).
bool ExactColebrook(TExact& lambda, Extended re, Extended k, Extended dh) {
    TExact a(k), b(251L), x(1L), value, slope, argument, step;
    mpfr_div_si(a.Raw(), a.Raw(), 371, MPFR_RNDN);
    mpfr_mul_si(a.Raw(), a.Raw(), 100, MPFR_RNDN);
    mpfr_div(a.Raw(), a.Raw(), TExact(dh).Raw(), MPFR_RNDN);
    mpfr_div_si(b.Raw(), b.Raw(), 100, MPFR_RNDN);
    mpfr_div(b.Raw(), b.Raw(), TExact(re).Raw(), MPFR_RNDN);
    TExact ln10(10L);
    mpfr_log(ln10.Raw(), ln10.Raw(), MPFR_RNDN);
    for (int iteration = 0; iteration < 200; ++iteration) {
        mpfr_fma(argument.Raw(), b.Raw(), x.Raw(), a.Raw(), MPFR_RNDN);
        mpfr_log10(value.Raw(), argument.Raw(), MPFR_RNDN);
        mpfr_mul_2si(value.Raw(), value.Raw(), 1, MPFR_RNDN);
        mpfr_add(value.Raw(), value.Raw(), x.Raw(), MPFR_RNDN);
        if (iteration == 0 && mpfr_sgn(value.Raw()) > 0) {
            return false;
        }
        mpfr_mul(slope.Raw(), argument.Raw(), ln10.Raw(), MPFR_RNDN);
        mpfr_div(slope.Raw(), b.Raw(), slope.Raw(), MPFR_RNDN);
        mpfr_mul_2si(slope.Raw(), slope.Raw(), 1, MPFR_RNDN);
        mpfr_add_si(slope.Raw(), slope.Raw(), 1, MPFR_RNDN);
        mpfr_div(step.Raw(), value.Raw(), slope.Raw(), MPFR_RNDN);
        mpfr_sub(x.Raw(), x.Raw(), step.Raw(), MPFR_RNDN);
        if (mpfr_zero_p(step.Raw()) ||
            mpfr_get_exp(step.Raw()) < mpfr_get_exp(x.Raw()) - ExactPrecision + 8) {
            break;  // quadratic convergence: the next step is far below the last bit
        }
    }
    mpfr_sqr(lambda.Raw(), x.Raw(), MPFR_RNDN);
    mpfr_si_div(lambda.Raw(), 1, lambda.Raw(), MPFR_RNDN);
    return true;
}

// A number spread evenly over the decades from 10^low to 10^high.
Extended LogUniform(TGenerator& random, int low, int high) {
    const std::string digits = RandomDigits(random, 6);
    return RefDecimal(digits, UniformInt(random, low, high - 1) - 5, false).ToExtended();
}

// The bound on λ. The root x carries the rounding of the equation's two terms and of f(x), whose
// noise Newton's method cannot get below (about an ulp of x); λ = 1 / x² doubles the relative
// error of x and adds two roundings. The largest error seen is about 5 ulps.
constexpr double ColebrookBound = 8;

TEST_F(TPressureLossReferenceTest, ColebrookFactorIsWithinEightUlpsOfTheExactRoot) {
    TGenerator random = testkit::SeededGenerator(1802);
    TWorstCase worst;
    int rough = 0;
    for (int run = 0; run < 40000; ++run) {
        const Extended re = UniformInt(random, 0, 9) == 0 ? Extended(LaminarReynoldsLimit)
                                                          : LogUniform(random, 3, 9);
        const Extended dh = LogUniform(random, 1, 4);
        const int kind = UniformInt(random, 0, 9);
        const Extended k = kind == 0   ? Extended(0)
                           : kind == 1 ? dh / LogUniform(random, 0, 1)  // beyond any wall
                                       : LogUniform(random, -4, 1);
        if (re < LaminarReynoldsLimit) {
            continue;
        }
        TExact exact;
        const TOutcome core = CoreOutcome([&] { return FrictionFactor(re, k, dh); });
        if (!ExactColebrook(exact, re, k, dh)) {
            ++rough;
            EXPECT_EQ(core.fault, TFault::ftInvalidOp) << Describe(re) << Describe(k);
            continue;
        }
        ASSERT_EQ(core.fault, TFault::ftNone)
            << Describe(re) << " " << Describe(k) << " " << Describe(dh);
        worst.Add(UlpError(core.value, exact), re);
    }
    std::cout << "Colebrook: largest error " << worst.Error() << " ulp at Re " << worst.Input()
              << "; " << rough << " walls without a root\n";
    EXPECT_GT(rough, 0);
    EXPECT_LE(worst.Error(), ColebrookBound) << worst.Input();
}

}  // namespace
}  // namespace vetrolan::reference
