// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number/internal/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace vetrolan {

namespace {

constexpr std::size_t LimbBits = 32;
constexpr std::uint64_t LimbMask = 0xFFFFFFFFu;
constexpr std::uint32_t PowerOfTenPerLimb[] = {1,      10,      100,      1000,      10000,
                                               100000, 1000000, 10000000, 100000000, 1000000000};
constexpr std::size_t DecimalDigitsPerChunk = 9;
constexpr std::uint32_t LargestPowerOfFiveInLimb = 1220703125;  // 5^13
constexpr std::size_t FivesPerChunk = 13;

std::uint32_t SmallPowerOfFive(std::size_t exponent) {
    std::uint32_t power = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        power *= 5;
    }
    return power;
}

std::uint32_t DecimalChunkValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (char digit : digits) {
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    return value;
}

}  // namespace

TBigUnsigned::TBigUnsigned(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= LimbBits;
    }
}

TBigUnsigned TBigUnsigned::FromDecimalDigits(std::string_view digits) {
    TBigUnsigned result;
    result.limbs_.reserve(digits.size() / DecimalDigitsPerChunk + 1);
    std::size_t chunk = digits.size() % DecimalDigitsPerChunk;
    if (chunk == 0) {
        chunk = DecimalDigitsPerChunk;
    }
    for (std::size_t pos = 0; pos < digits.size(); pos += chunk, chunk = DecimalDigitsPerChunk) {
        const std::string_view part = digits.substr(pos, chunk);
        result.MultiplyAdd(PowerOfTenPerLimb[part.size()], DecimalChunkValue(part));
    }
    return result;
}

std::size_t TBigUnsigned::BitLength() const {
    if (limbs_.empty()) {
        return 0;
    }
    return limbs_.size() * LimbBits - static_cast<std::size_t>(std::countl_zero(limbs_.back()));
}

const std::vector<TBigUnsigned>& TBigUnsigned::PowerOfFiveTable() {
    static const std::vector<TBigUnsigned> table = [] {
        std::vector<TBigUnsigned> powers;
        powers.reserve(PowerTableSize);
        powers.emplace_back(1);
        while (powers.size() < PowerTableSize) {
            TBigUnsigned next = powers.back();
            next.MultiplyBySmallPowerOfFive(PowerTableStep);
            powers.push_back(std::move(next));
        }
        return powers;
    }();
    return table;
}

TBigUnsigned TBigUnsigned::PowerOfFive(std::size_t exponent) {
    const std::vector<TBigUnsigned>& table = PowerOfFiveTable();
    const std::size_t index = std::min(exponent / PowerTableStep, table.size() - 1);
    TBigUnsigned power = table[index];
    power.MultiplyBySmallPowerOfFive(exponent - index * PowerTableStep);
    return power;
}

void TBigUnsigned::MultiplyByPowerOfFive(std::size_t exponent) {
    if (exponent < PowerTableStep) {
        MultiplyBySmallPowerOfFive(exponent);
    } else {
        *this = *this * PowerOfFive(exponent);
    }
}

void TBigUnsigned::ShiftLeft(std::size_t bits) {
    if (limbs_.empty() || bits == 0) {
        return;
    }
    const std::size_t bitShift = bits % LimbBits;
    if (bitShift != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t shifted = (limb << bitShift) | carry;
            carry = limb >> (LimbBits - bitShift);
            limb = shifted;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }
    limbs_.insert(limbs_.begin(), bits / LimbBits, 0);
}

TBigUnsigned operator*(const TBigUnsigned& a, const TBigUnsigned& b) {
    TBigUnsigned product;
    if (a.IsZero() || b.IsZero()) {
        return product;
    }
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            const std::uint64_t sum =
                std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> LimbBits;
        }
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.Trim();
    return product;
}

std::strong_ordering operator<=>(const TBigUnsigned& a, const TBigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() <=> b.limbs_.size();
    }
    // From the most significant limb down; a short loop of its own, as not every standard
    // library has std::lexicographical_compare_three_way.
    for (std::size_t index = a.limbs_.size(); index-- > 0;) {
        if (a.limbs_[index] != b.limbs_[index]) {
            return a.limbs_[index] <=> b.limbs_[index];
        }
    }
    return std::strong_ordering::equal;
}

void TBigUnsigned::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> LimbBits;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
}

void TBigUnsigned::MultiplyBySmallPowerOfFive(std::size_t exponent) {
    for (; exponent >= FivesPerChunk; exponent -= FivesPerChunk) {
        MultiplyAdd(LargestPowerOfFiveInLimb, 0);
    }
    if (exponent > 0) {
        MultiplyAdd(SmallPowerOfFive(exponent), 0);
    }
}

void TBigUnsigned::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

namespace {

// One step of schoolbook division (Knuth, algorithm D): the quotient digit of the window
// u[j .. j + n] by the normalised divisor v[0 .. n - 1]; the window becomes the remainder.
std::uint32_t DivideStep(std::vector<std::uint32_t>& u, const std::vector<std::uint32_t>& v,
                         std::size_t j) {
    const std::size_t n = v.size();
    const std::uint64_t base = std::uint64_t{1} << LimbBits;
    const std::uint64_t top = (std::uint64_t{u[j + n]} << LimbBits) | u[j + n - 1];
    std::uint64_t qhat = top / v[n - 1];
    std::uint64_t rhat = top % v[n - 1];
    while (qhat >= base || (n >= 2 && qhat * v[n - 2] > ((rhat << LimbBits) | u[j + n - 2]))) {
        --qhat;
        rhat += v[n - 1];
        if (rhat >= base) {
            break;
        }
    }
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t product = qhat * v[i];
        const std::int64_t t =
            std::int64_t{u[i + j]} - borrow - static_cast<std::int64_t>(product & LimbMask);
        u[i + j] = static_cast<std::uint32_t>(t);
        borrow = static_cast<std::int64_t>(product >> LimbBits) - (t >> LimbBits);
    }
    const std::int64_t t = std::int64_t{u[j + n]} - borrow;
    u[j + n] = static_cast<std::uint32_t>(t);
    if (t >= 0) {
        return static_cast<std::uint32_t>(qhat);
    }
    // qhat was one too large: add the divisor back.
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t{u[i + j]} + v[i] + carry;
        u[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> LimbBits;
    }
    u[j + n] += static_cast<std::uint32_t>(carry);
    return static_cast<std::uint32_t>(qhat - 1);
}

}  // namespace

std::uint64_t DivideWithSmallQuotient(TBigUnsigned& dividend, const TBigUnsigned& divisor) {
    assert(!divisor.IsZero());
    if (dividend < divisor) {
        return 0;
    }
    // Normalise so that the divisor's top limb has its high bit set.
    const auto shift = static_cast<std::size_t>(std::countl_zero(divisor.limbs_.back()));
    TBigUnsigned v = divisor;
    v.ShiftLeft(shift);
    dividend.ShiftLeft(shift);
    std::vector<std::uint32_t>& u = dividend.limbs_;
    const std::size_t n = v.limbs_.size();
    const std::size_t quotientLimbs = u.size() - n + 1;
    // The dividend lies below divisor * 2^64, also once both are normalised, so it has at
    // most n + 2 limbs: at most three quotient limbs, the top one zero.
    assert(quotientLimbs <= 3);
    u.push_back(0);
    std::uint64_t quotient = 0;
    for (std::size_t j = quotientLimbs; j-- > 0;) {
        const std::uint32_t digit = DivideStep(u, v.limbs_, j);
        assert(j < 2 || digit == 0);
        quotient = (quotient << LimbBits) | digit;
    }
    dividend.Trim();
    // Undo the normalisation of the remainder.
    if (shift != 0) {
        for (std::size_t i = 0; i < u.size(); ++i) {
            const std::uint32_t high = i + 1 < u.size() ? u[i + 1] << (LimbBits - shift) : 0;
            u[i] = (u[i] >> shift) | high;
        }
        dividend.Trim();
    }
    return quotient;
}

}  // namespace vetrolan
