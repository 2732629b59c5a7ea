// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/random_inputs.h"

#include <array>
#include <cstring>

#include "tests/reference/extended_reference.h"

namespace vetrolan::reference {

namespace {

constexpr unsigned MaxFiniteExponent = 0x7ffe;
constexpr unsigned ExponentBias = 16383;
constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

bool Chance(TGenerator& random, double probability) {
    return std::bernoulli_distribution(probability)(random);
}

std::uint64_t RandomSignificand(TGenerator& random, unsigned exponent) {
    const std::uint64_t bits = random();
    return exponent == 0 ? bits & ~IntegerBit : bits | IntegerBit;
}

// Binary exponents from about 1e-6 to 1e9, with all 64 significand bits random.
Extended EverydayValue(TGenerator& random) {
    const auto exponent =
        static_cast<unsigned>(static_cast<int>(ExponentBias) + UniformInt(random, -20, 30));
    return ExtendedFromBits(false, exponent, RandomSignificand(random, exponent));
}

// A short decimal such as a user types: up to six digits, a few places after the point.
Extended ShortDecimal(TGenerator& random) {
    const std::string digits =
        RandomDigits(random, static_cast<std::size_t>(UniformInt(random, 1, 6)));
    return RefDecimal(digits, -UniformInt(random, 0, 4), false).ToExtended();
}

Extended NearRangeEnd(TGenerator& random) {
    const bool top = Chance(random, 0.5);
    const unsigned exponent = top ? static_cast<unsigned>(UniformInt(random, 0x7ff0, 0x7ffe))
                                  : static_cast<unsigned>(UniformInt(random, 1, 16));
    return ExtendedFromBits(false, exponent, RandomSignificand(random, exponent));
}

Extended Denormal(TGenerator& random) {
    return ExtendedFromBits(false, 0, random() >> UniformInt(random, 1, 63));
}

std::string Blanks(TGenerator& random) {
    return Chance(random, 0.7)
               ? std::string()
               : std::string(static_cast<std::size_t>(UniformInt(random, 1, 3)), ' ');
}

std::string Sign(TGenerator& random) {
    static constexpr std::array<const char*, 4> signs = {"", "", "+", "-"};
    return signs[static_cast<std::size_t>(UniformInt(random, 0, 3))];
}

std::size_t MantissaLength(TGenerator& random) {
    if (Chance(random, 0.1)) {
        return static_cast<std::size_t>(UniformInt(random, 20, 40));
    }
    return static_cast<std::size_t>(UniformInt(random, 0, 19));
}

std::string Mantissa(TGenerator& random, std::string_view separator) {
    std::string digits = RandomDigits(random, MantissaLength(random));
    if (Chance(random, 0.15) && !digits.empty()) {
        digits.replace(0, static_cast<std::size_t>(UniformInt(random, 1, 3)), "000");
    }
    if (!Chance(random, 0.6)) {
        return digits;
    }
    const auto split =
        static_cast<std::size_t>(UniformInt(random, 0, static_cast<int>(digits.size())));
    return digits.substr(0, split) + std::string(separator) + digits.substr(split);
}

std::string ExponentDigits(TGenerator& random) {
    const int kind = UniformInt(random, 0, 19);
    if (kind == 0) {
        return "";
    }
    if (kind == 1) {
        return "0000" + std::to_string(UniformInt(random, 0, 499));
    }
    if (kind == 2) {
        return std::to_string(UniformInt(random, 500, 999)) + RandomDigits(random, 1);
    }
    if (kind < 10) {
        return std::to_string(UniformInt(random, 0, 30));
    }
    return std::to_string(UniformInt(random, 0, 4999));
}

std::string Exponent(TGenerator& random) {
    if (Chance(random, 0.4)) {
        return "";
    }
    static constexpr std::array<const char*, 5> signs = {"", "", "+", "-", "-"};
    const char* sign = signs[static_cast<std::size_t>(UniformInt(random, 0, 4))];
    return std::string(Chance(random, 0.5) ? "E" : "e") + sign + ExponentDigits(random);
}

// Breaks a text the way a user or a clipboard might: a stray character, the other separator,
// a blank inside, a second separator.
std::string Break(TGenerator& random, std::string text) {
    static constexpr std::array<const char*, 12> strays = {" ", ",", ".",  "+", "-",        "e",
                                                           "E", "x", "\t", "1", "\xc2\xa0", "'"};
    const auto at = static_cast<std::size_t>(UniformInt(random, 0, static_cast<int>(text.size())));
    const char* stray = strays[static_cast<std::size_t>(UniformInt(random, 0, 11))];
    if (Chance(random, 0.3) && at < text.size()) {
        return text.replace(at, 1, stray);
    }
    return text.insert(at, stray);
}

}  // namespace

int UniformInt(TGenerator& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

std::string RandomDigits(TGenerator& random, std::size_t count) {
    std::string digits;
    for (std::size_t at = 0; at < count; ++at) {
        digits += static_cast<char>('0' + UniformInt(random, 0, 9));
    }
    return digits;
}

Extended ExtendedFromBits(bool negative, unsigned exponent, std::uint64_t significand) {
    const unsigned top = (negative ? 0x8000U : 0U) | (exponent & 0x7fffU);
    return FromBits(TExtendedBits{static_cast<std::uint16_t>(top), significand});
}

Extended AnyFinite(TGenerator& random) {
    const auto exponent = static_cast<unsigned>(UniformInt(random, 0, MaxFiniteExponent));
    return ExtendedFromBits(Chance(random, 0.5), exponent, RandomSignificand(random, exponent));
}

Extended RelationInput(TGenerator& random) {
    const int kind = UniformInt(random, 0, 99);
    Extended value = 0;
    if (kind < 40) {
        value = ShortDecimal(random);
    } else if (kind < 70) {
        value = EverydayValue(random);
    } else if (kind < 75) {
        value = 0;
    } else if (kind < 80) {
        value = Denormal(random);
    } else if (kind < 90) {
        value = NearRangeEnd(random);
    } else {
        value = AnyFinite(random);
    }
    return Chance(random, 0.1) ? -value : value;
}

std::string NumberText(TGenerator& random, std::string_view separator) {
    std::string text = Blanks(random) + Sign(random) + Mantissa(random, separator) +
                       Exponent(random) + Blanks(random);
    return Chance(random, 0.1) ? Break(random, text) : text;
}

}  // namespace vetrolan::reference
