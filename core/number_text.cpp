#include "number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "big_unsigned.h"
#include "exceptions.h"

// Conversions between decimal text and the extended format. Both directions are exact: the
// common short cases run in 64- or 128-bit integer arithmetic (or one correctly rounded
// extended operation), everything else in big integers. Nothing here depends on the C
// library's locale.

namespace vetrolan {

namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr int kSignificandBits = std::numeric_limits<Extended>::digits;              // 64
constexpr int kMaxBinaryExponent = std::numeric_limits<Extended>::max_exponent - 1;  // 16383
constexpr int kDenormalQuantumExponent =
    std::numeric_limits<Extended>::min_exponent - kSignificandBits;  // -16445

constexpr std::size_t kMaxUint64Digits = 19;  // every 19-digit number fits into 64 bits

// base^0 to base^(Count - 1), each exact in T.
template <typename T, std::size_t Count>
constexpr std::array<T, Count> Powers(T base) {
    std::array<T, Count> powers{};
    T power = 1;
    for (T& entry : powers) {
        entry = power;
        power *= base;
    }
    return powers;
}

constexpr auto kPowersOfTen = Powers<std::uint64_t, kMaxUint64Digits + 1>(10);

constexpr int kMaxExactPowerOfTen = 27;  // 10^27 = 5^27 * 2^27 with 5^27 < 2^64

constexpr auto kPowersOfFive = Powers<std::uint64_t, kMaxExactPowerOfTen + 1>(5);
constexpr auto kExtendedPowersOfTen = Powers<Extended, kMaxExactPowerOfTen + 1>(10);

// Where a discarded remainder lies relative to half a unit of the quotient.
enum class TRemainder { rmBelowHalf, rmHalf, rmAboveHalf };

bool RoundsUp(std::uint64_t quotient, TRemainder remainder) {
    return remainder == TRemainder::rmAboveHalf ||
           (remainder == TRemainder::rmHalf && (quotient & 1) != 0);
}

TRemainder ClassifyRemainder(const BigUnsigned& remainder, const BigUnsigned& divisor) {
    BigUnsigned twice = remainder;
    twice.ShiftLeft(1);
    const auto order = twice <=> divisor;
    if (order < 0) {
        return TRemainder::rmBelowHalf;
    }
    return order == 0 ? TRemainder::rmHalf : TRemainder::rmAboveHalf;
}

TRemainder ClassifyRemainder(Uint128 remainder, Uint128 divisor) {
    const Uint128 rest = divisor - remainder;
    if (remainder < rest) {
        return TRemainder::rmBelowHalf;
    }
    return remainder == rest ? TRemainder::rmHalf : TRemainder::rmAboveHalf;
}

// A floor quotient with the position of what it discarded.
struct TQuotient {
    std::uint64_t value;
    TRemainder remainder;
};

TQuotient DivideBig(BigUnsigned dividend, const BigUnsigned& divisor) {
    const std::uint64_t value = DivideWithSmallQuotient(dividend, divisor);
    return {value, ClassifyRemainder(dividend, divisor)};
}

// ----------------------------------------------------------------------------------------
// Decimal separator and key filter

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of a UTF-8 sequence, its lead byte's payload bits and the smallest code point
// that the length may encode (anything smaller is an overlong encoding).
struct TUtf8Lead {
    std::size_t length;
    char32_t payload;
    char32_t smallest;
};

std::optional<TUtf8Lead> DecodeLeadByte(unsigned char lead) {
    if (lead < 0x80) {
        return TUtf8Lead{1, lead, 0};
    }
    if ((lead & 0xE0) == 0xC0) {
        return TUtf8Lead{2, char32_t{lead} & 0x1F, 0x80};
    }
    if ((lead & 0xF0) == 0xE0) {
        return TUtf8Lead{3, char32_t{lead} & 0x0F, 0x800};
    }
    if ((lead & 0xF8) == 0xF0) {
        return TUtf8Lead{4, char32_t{lead} & 0x07, 0x10000};
    }
    return std::nullopt;
}

// The code point of a text that holds exactly one code point in valid UTF-8.
std::optional<char32_t> SingleCodePoint(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = DecodeLeadByte(static_cast<unsigned char>(text[0]));
    if (!lead || text.size() != lead->length) {
        return std::nullopt;
    }
    char32_t code = lead->payload;
    for (char c : text.substr(1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsContinuationByte(byte)) {
            return std::nullopt;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lead->smallest || code > 0x10FFFF || surrogate) {
        return std::nullopt;
    }
    return code;
}

bool IsControlCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// A separator that the number grammar could confuse with another part of a number.
bool IsAmbiguousSeparator(char32_t code) {
    const bool digit = code >= '0' && code <= '9';
    const bool grammarCharacter =
        code == '+' || code == '-' || code == 'E' || code == 'e' || code == ' ';
    return digit || grammarCharacter || IsControlCharacter(code);
}

std::string& CurrentSeparator() {
    static std::string separator = ".";
    return separator;
}

// ----------------------------------------------------------------------------------------
// Parsing

constexpr int kExponentReadLimit = 500;
// Keeping this many significant digits (plus one sticky digit for a dropped non-zero tail)
// decides every rounding: halfway points between neighbouring extended values have at most
// about 11,520 significant digits.
constexpr std::size_t kMaxKeptDigits = 12000;
// |value| < 10^-4951 lies below half the smallest denormal (about 1.8e-4951): it rounds to 0.
constexpr std::int64_t kZeroDecimalExponent = -4951;
// |value| >= 10^4933 lies beyond the largest finite value (about 1.19e4932).
constexpr std::int64_t kOverflowDecimalExponent = 4933;

// The parts of a valid number text.
struct TNumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    std::int64_t exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class TScanner {
  public:
    explicit TScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (!AtEnd() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Accept(std::string_view token) {
        if (text_.substr(pos_).starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }
    void SkipBlanks() {
        while (Accept(' ')) {
        }
    }
    std::string_view Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    bool PeekDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    char Next() { return text_[pos_++]; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Reads the exponent's digits while the value read so far is below the limit; a digit after
// that makes the text invalid.
std::optional<std::int64_t> ScanExponent(TScanner& scanner) {
    const bool negative = !scanner.Accept('+') && scanner.Accept('-');
    std::int64_t value = 0;
    while (scanner.PeekDigit()) {
        if (value >= kExponentReadLimit) {
            return std::nullopt;
        }
        value = value * 10 + (scanner.Next() - '0');
    }
    return negative ? -value : value;
}

std::optional<TNumberParts> ScanNumber(std::string_view text, std::string_view separator) {
    TScanner scanner(text);
    TNumberParts parts;
    scanner.SkipBlanks();
    parts.negative = !scanner.Accept('+') && scanner.Accept('-');
    parts.integerDigits = scanner.Digits();
    const bool hasSeparator = scanner.Accept(separator);
    if (hasSeparator) {
        parts.fractionDigits = scanner.Digits();
    }
    if (parts.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (scanner.Accept('E') || scanner.Accept('e')) {
        const auto exponent = ScanExponent(scanner);
        if (!exponent) {
            return std::nullopt;
        }
        parts.exponent = *exponent;
    }
    scanner.SkipBlanks();
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }
    return parts;
}

template <typename Visit>
void ForEachMantissaDigit(const TNumberParts& parts, Visit visit) {
    for (std::string_view group : {parts.integerDigits, parts.fractionDigits}) {
        for (char digit : group) {
            visit(digit);
        }
    }
}

// The mantissa's significant digits as a 64-bit integer with its trailing zeros counted
// apart, when it has at most 19 digits without them.
struct TShortMantissa {
    std::uint64_t value = 0;
    std::size_t digitCount = 0;
    std::int64_t trailingZeros = 0;
    bool fits = true;
};

TShortMantissa ReadShortMantissa(const TNumberParts& parts) {
    TShortMantissa mantissa;
    ForEachMantissaDigit(parts, [&mantissa](char digit) {
        if (!mantissa.fits) {
            return;
        }
        if (digit == '0') {
            mantissa.trailingZeros += mantissa.digitCount > 0 ? 1 : 0;
            return;
        }
        const auto zeros = static_cast<std::size_t>(mantissa.trailingZeros);
        if (mantissa.digitCount + zeros + 1 > kMaxUint64Digits) {
            mantissa.fits = false;
            return;
        }
        mantissa.value =
            mantissa.value * kPowersOfTen[zeros + 1] + static_cast<std::uint64_t>(digit - '0');
        mantissa.digitCount += zeros + 1;
        mantissa.trailingZeros = 0;
    });
    return mantissa;
}

std::int64_t ScaleOfMantissa(const TNumberParts& parts) {
    return parts.exponent - static_cast<std::int64_t>(parts.fractionDigits.size());
}

// value * 10^scale in one correctly rounded operation: both operands are exact.
std::optional<Extended> ScaleShortMantissa(TShortMantissa mantissa, std::int64_t scale) {
    if (scale > kMaxExactPowerOfTen) {
        const auto extraZeros = static_cast<std::size_t>(scale - kMaxExactPowerOfTen);
        if (mantissa.digitCount + extraZeros > kMaxUint64Digits) {
            return std::nullopt;
        }
        mantissa.value *= kPowersOfTen[extraZeros];
        scale = kMaxExactPowerOfTen;
    }
    if (scale < -kMaxExactPowerOfTen) {
        return std::nullopt;
    }
    const auto value = static_cast<Extended>(mantissa.value);
    return scale >= 0 ? value * kExtendedPowersOfTen[static_cast<std::size_t>(scale)]
                      : value / kExtendedPowersOfTen[static_cast<std::size_t>(-scale)];
}

// The significant digits of the mantissa, at most kMaxKeptDigits of them plus a sticky "1"
// for a dropped non-zero tail, without trailing zeros; value = digits * 10^scale.
struct TLongMantissa {
    std::string digits;
    std::int64_t scale = 0;
};

TLongMantissa ReadLongMantissa(const TNumberParts& parts) {
    TLongMantissa mantissa;
    mantissa.scale = ScaleOfMantissa(parts);
    bool droppedNonZero = false;
    ForEachMantissaDigit(parts, [&](char digit) {
        if (mantissa.digits.empty() && digit == '0') {
            return;
        }
        if (mantissa.digits.size() < kMaxKeptDigits) {
            mantissa.digits.push_back(digit);
            return;
        }
        ++mantissa.scale;
        droppedNonZero = droppedNonZero || digit != '0';
    });
    if (droppedNonZero) {
        mantissa.digits.push_back('1');
        --mantissa.scale;
    }
    while (!mantissa.digits.empty() && mantissa.digits.back() == '0') {
        mantissa.digits.pop_back();
        ++mantissa.scale;
    }
    return mantissa;
}

// Scales num / den * 2^scale2 to a 64-bit significand and rounds it to the extended format;
// nothing when the rounded value is beyond the largest finite value.
std::optional<Extended> RoundQuotient(BigUnsigned num, BigUnsigned den, std::int64_t scale2) {
    // num / den lies in [2^(e - 1), 2^(e + 1)) with e the difference of the bit lengths.
    const auto lengthDifference =
        static_cast<std::int64_t>(num.BitLength()) - static_cast<std::int64_t>(den.BitLength());
    BigUnsigned numScaled = num;
    BigUnsigned denScaled = den;
    if (lengthDifference >= 0) {
        denScaled.ShiftLeft(static_cast<std::size_t>(lengthDifference));
    } else {
        numScaled.ShiftLeft(static_cast<std::size_t>(-lengthDifference));
    }
    const std::int64_t binaryExponent = lengthDifference - (numScaled < denScaled ? 1 : 0) + scale2;
    if (binaryExponent > kMaxBinaryExponent) {
        return std::nullopt;
    }
    std::int64_t quantum =
        std::max<std::int64_t>(binaryExponent - (kSignificandBits - 1), kDenormalQuantumExponent);
    const std::int64_t shift = scale2 - quantum;
    if (shift >= 0) {
        num.ShiftLeft(static_cast<std::size_t>(shift));
    } else {
        den.ShiftLeft(static_cast<std::size_t>(-shift));
    }
    const TQuotient quotient = DivideBig(std::move(num), den);
    std::uint64_t significand = quotient.value;
    if (RoundsUp(significand, quotient.remainder)) {
        if (significand == std::numeric_limits<std::uint64_t>::max()) {
            significand = std::uint64_t{1} << (kSignificandBits - 1);
            ++quantum;
        } else {
            ++significand;
        }
    }
    if (quantum > kMaxBinaryExponent - (kSignificandBits - 1)) {
        return std::nullopt;
    }
    return std::ldexp(static_cast<Extended>(significand), static_cast<int>(quantum));
}

// The exactly rounded magnitude of digits * 10^scale, by big-integer arithmetic.
std::optional<Extended> RoundLongMantissa(const TLongMantissa& mantissa) {
    if (mantissa.digits.empty()) {
        return Extended{0};
    }
    const auto digitCount = static_cast<std::int64_t>(mantissa.digits.size());
    if (digitCount + mantissa.scale <= kZeroDecimalExponent) {
        return Extended{0};
    }
    if (digitCount - 1 + mantissa.scale >= kOverflowDecimalExponent) {
        return std::nullopt;
    }
    // 10^scale = 5^scale * 2^scale: the powers of two go into the binary exponent.
    BigUnsigned num = BigUnsigned::FromDecimalDigits(mantissa.digits);
    BigUnsigned den(1);
    if (mantissa.scale >= 0) {
        num.MultiplyByPowerOfFive(static_cast<std::size_t>(mantissa.scale));
    } else {
        den = BigUnsigned::PowerOfFive(static_cast<std::size_t>(-mantissa.scale));
    }
    return RoundQuotient(std::move(num), std::move(den), mantissa.scale);
}

std::optional<Extended> ParseMagnitude(const TNumberParts& parts) {
    const TShortMantissa shortMantissa = ReadShortMantissa(parts);
    if (shortMantissa.fits) {
        if (shortMantissa.value == 0) {
            return Extended{0};
        }
        const std::int64_t scale = ScaleOfMantissa(parts) + shortMantissa.trailingZeros;
        if (const auto value = ScaleShortMantissa(shortMantissa, scale)) {
            return value;
        }
    }
    return RoundLongMantissa(ReadLongMantissa(parts));
}

[[noreturn]] void ThrowNotANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message.append("'").append(text).append("' is not a valid floating point value");
    throw EConvertError(std::move(message));
}

// ----------------------------------------------------------------------------------------
// Formatting

constexpr int kRoundingDigits = 18;
constexpr int kSignificantDigits = 15;
constexpr std::uint64_t kLowestRoundingValue = kPowersOfTen[kRoundingDigits - 1];  // 10^17
constexpr std::uint64_t kRoundingLimit = kPowersOfTen[kRoundingDigits];            // 10^18
constexpr int kLargestFixedExponent = 15;
constexpr int kSmallestFixedExponent = -3;

// A positive finite value as significand * 2^exponent2.
struct TBinaryValue {
    std::uint64_t significand;
    int exponent2;
};

TBinaryValue Decompose(Extended magnitude) {
    int exponent = 0;
    const Extended fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
    return {static_cast<std::uint64_t>(fraction * 0x1p64L), exponent - kSignificandBits};
}

int BitLength(Uint128 value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    if (high != 0) {
        return 128 - std::countl_zero(high);
    }
    return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// floor(num * 2^shift / den) in 128-bit arithmetic, when every operand fits.
std::optional<TQuotient> DivideShifted128(Uint128 num, Uint128 den, int shift) {
    constexpr int kUsableBits = 126;  // room for twice the remainder
    if (shift >= 0) {
        if (BitLength(num) + shift > kUsableBits) {
            return std::nullopt;
        }
        num <<= shift;
    } else {
        if (BitLength(den) - shift > kUsableBits) {
            return std::nullopt;
        }
        den <<= -shift;
    }
    const Uint128 quotient = num / den;
    if ((quotient >> 64) != 0) {
        return std::nullopt;
    }
    return TQuotient{static_cast<std::uint64_t>(quotient), ClassifyRemainder(num % den, den)};
}

// floor(num / 2^shift) with what it discards, in 128-bit arithmetic.
std::optional<TQuotient> ShiftRight128(Uint128 num, int shift) {
    if (shift >= 127) {
        return std::nullopt;
    }
    const Uint128 half = Uint128{1} << (shift - 1);
    const Uint128 rest = num & ((half << 1) - 1);
    const Uint128 quotient = num >> shift;
    if ((quotient >> 64) != 0) {
        return std::nullopt;
    }
    const TRemainder remainder = rest < half    ? TRemainder::rmBelowHalf
                                 : rest == half ? TRemainder::rmHalf
                                                : TRemainder::rmAboveHalf;
    return TQuotient{static_cast<std::uint64_t>(quotient), remainder};
}

// value * 10^power10 = significand * 5^power10 * 2^(exponent2 + power10) in 128 bits.
std::optional<TQuotient> ScaleByPowerOfTen128(TBinaryValue value, int power10) {
    if (power10 > kMaxExactPowerOfTen || power10 < -kMaxExactPowerOfTen) {
        return std::nullopt;
    }
    const int shift = value.exponent2 + power10;
    if (power10 < 0) {
        return DivideShifted128(value.significand,
                                kPowersOfFive[static_cast<std::size_t>(-power10)], shift);
    }
    const Uint128 num =
        Uint128{value.significand} * kPowersOfFive[static_cast<std::size_t>(power10)];
    return shift < 0 ? ShiftRight128(num, -shift) : DivideShifted128(num, 1, shift);
}

TQuotient ScaleByPowerOfTenBig(TBinaryValue value, int power10) {
    BigUnsigned num(value.significand);
    BigUnsigned den(1);
    if (power10 >= 0) {
        num.MultiplyByPowerOfFive(static_cast<std::size_t>(power10));
    } else {
        den = BigUnsigned::PowerOfFive(static_cast<std::size_t>(-power10));
    }
    const int shift = value.exponent2 + power10;
    if (shift >= 0) {
        num.ShiftLeft(static_cast<std::size_t>(shift));
    } else {
        den.ShiftLeft(static_cast<std::size_t>(-shift));
    }
    return DivideBig(std::move(num), den);
}

// floor(value * 10^power10) with what it discards; the product must lie below 2^64.
TQuotient ScaleByPowerOfTen(TBinaryValue value, int power10) {
    if (const auto quotient = ScaleByPowerOfTen128(value, power10)) {
        return *quotient;
    }
    return ScaleByPowerOfTenBig(value, power10);
}

// The decimal exponent e with 10^(e-1) <= value < 10^e, or one less. log2(1 + x) for x in
// [0, 1] is replaced by x, which is at most 0.09 too small.
int EstimateDecimalExponent(TBinaryValue value) {
    constexpr double kLog10Of2 = 0.30102999566398120;
    const double fraction = static_cast<double>(value.significand) * 0x1p-63 - 1;
    const double log2 = value.exponent2 + (kSignificandBits - 1) + fraction;
    return static_cast<int>(std::floor(log2 * kLog10Of2)) + 1;
}

// The value's 18 leading decimal digits, rounded to nearest with ties to even, and its
// decimal exponent e.
struct TDecimalDigits {
    std::uint64_t digits;
    int exponent;
};

TDecimalDigits RoundToDecimalDigits(TBinaryValue value) {
    int exponent = EstimateDecimalExponent(value);
    TQuotient scaled = ScaleByPowerOfTen(value, kRoundingDigits - exponent);
    // The estimate is off by at most one; the floor of the scaled value tells which way.
    if (scaled.value < kLowestRoundingValue) {
        --exponent;
        scaled = ScaleByPowerOfTen(value, kRoundingDigits - exponent);
    } else if (scaled.value >= kRoundingLimit) {
        ++exponent;
        scaled = ScaleByPowerOfTen(value, kRoundingDigits - exponent);
    }
    std::uint64_t digits = scaled.value + (RoundsUp(scaled.value, scaled.remainder) ? 1 : 0);
    if (digits == kRoundingLimit) {
        digits = kLowestRoundingValue;
        ++exponent;
    }
    return {digits, exponent};
}

// A short text built on the stack; a formatted number needs at most 1 + 2 + 4 + 3 + 15 bytes
// (fixed notation with a four-byte separator) or 1 + 1 + 4 + 14 + 6 (scientific notation).
class TShortText {
  public:
    void Append(char c) { text_[length_++] = c; }
    void Append(std::size_t count, char c) {
        std::fill_n(text_.begin() + static_cast<std::ptrdiff_t>(length_), count, c);
        length_ += count;
    }
    void Append(std::string_view part) {
        std::copy(part.begin(), part.end(), text_.begin() + static_cast<std::ptrdiff_t>(length_));
        length_ += part.size();
    }
    std::string_view View() const { return {text_.data(), length_}; }

  private:
    std::array<char, 48> text_;
    std::size_t length_ = 0;
};

// Up to 15 decimal digits, most significant first.
struct TDigitString {
    std::array<char, kSignificantDigits> digits;
    std::size_t length;
    std::string_view View() const { return {digits.data(), length}; }
};

// Rounds the 18 digits to 15 (half up on the 16th digit) and drops trailing zeros.
TDigitString SignificantDigits(TDecimalDigits& decimal) {
    constexpr std::uint64_t kDroppedScale = kPowersOfTen[kRoundingDigits - kSignificantDigits];
    std::uint64_t kept = decimal.digits / kDroppedScale;
    const std::uint64_t sixteenthDigit = decimal.digits / (kDroppedScale / 10) % 10;
    if (sixteenthDigit >= 5) {
        ++kept;
        if (kept == kPowersOfTen[kSignificantDigits]) {
            // A carry out of the first digit leaves the single digit 1.
            kept = kPowersOfTen[kSignificantDigits - 1];
            ++decimal.exponent;
        }
    }
    TDigitString result{};
    result.length = kSignificantDigits;
    for (std::size_t i = kSignificantDigits; i-- > 0; kept /= 10) {
        result.digits[i] = static_cast<char>('0' + kept % 10);
    }
    while (result.digits[result.length - 1] == '0') {
        --result.length;
    }
    return result;
}

void AppendScientific(TShortText& out, std::string_view digits, int exponent) {
    out.Append(digits[0]);
    if (digits.size() > 1) {
        out.Append(DecimalSeparator());
        out.Append(digits.substr(1));
    }
    out.Append('E');
    const int shown = exponent - 1;
    if (shown < 0) {
        out.Append('-');
    }
    std::array<char, 8> exponentDigits{};
    std::size_t start = exponentDigits.size();
    for (int rest = std::abs(shown); start == exponentDigits.size() || rest != 0; rest /= 10) {
        exponentDigits[--start] = static_cast<char>('0' + rest % 10);
    }
    out.Append(std::string_view(exponentDigits.data() + start, exponentDigits.size() - start));
}

void AppendFixed(TShortText& out, std::string_view digits, int exponent) {
    if (exponent <= 0) {
        out.Append('0');
        out.Append(DecimalSeparator());
        out.Append(static_cast<std::size_t>(-exponent), '0');
        out.Append(digits);
        return;
    }
    const auto integerCount = static_cast<std::size_t>(exponent);
    out.Append(digits.substr(0, integerCount));
    if (digits.size() < integerCount) {
        out.Append(integerCount - digits.size(), '0');
    } else if (digits.size() > integerCount) {
        out.Append(DecimalSeparator());
        out.Append(digits.substr(integerCount));
    }
}

std::string FormatNonFinite(Extended value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

const std::string& DecimalSeparator() {
    return CurrentSeparator();
}

void SetDecimalSeparator(std::string_view separator) {
    const auto code = SingleCodePoint(separator);
    const bool usable = code && !IsAmbiguousSeparator(*code);
    CurrentSeparator() = usable ? std::string(separator) : std::string(".");
}

std::optional<char32_t> FilterNumberKey(char32_t key) {
    constexpr char32_t kBackspace = 8;
    const bool passes = key == kBackspace || key == ',' || key == '.' || (key >= '0' && key <= '9');
    return passes ? std::optional<char32_t>(key) : std::nullopt;
}

Extended ParseNumber(std::string_view text) {
    const auto parts = ScanNumber(text, DecimalSeparator());
    if (!parts) {
        ThrowNotANumber(text);
    }
    const auto magnitude = ParseMagnitude(*parts);
    if (!magnitude) {
        ThrowNotANumber(text);
    }
    return parts->negative ? -*magnitude : *magnitude;
}

std::string FormatNumber(Extended value) {
    if (!std::isfinite(value)) {
        return FormatNonFinite(value);
    }
    const Extended magnitude = std::fabs(value);
    if (magnitude < std::numeric_limits<Extended>::min()) {
        return "0";
    }
    TDecimalDigits decimal = RoundToDecimalDigits(Decompose(magnitude));
    const TDigitString digits = SignificantDigits(decimal);
    TShortText out;
    if (value < 0) {
        out.Append('-');
    }
    if (decimal.exponent > kLargestFixedExponent || decimal.exponent < kSmallestFixedExponent) {
        AppendScientific(out, digits.View(), decimal.exponent);
    } else {
        AppendFixed(out, digits.View(), decimal.exponent);
    }
    return std::string(out.View());
}

}  // namespace vetrolan
