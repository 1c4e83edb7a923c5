#include "amount/decimaldigits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

// An unsigned integer big enough for the exact value of any double scaled to a whole number:
// a 53-bit mantissa shifted left by up to 971 bits, or multiplied by 5^1074 for the smallest
// subnormal (about 2550 bits).
class BigUnsigned {
public:
    // size_ counts the limbs up to the highest nonzero one, low limb first, so zero has size 0 and
    // IsZero needs no scan.
    explicit BigUnsigned(std::uint64_t v) {
        limbs_[0] = static_cast<std::uint32_t>(v);
        limbs_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = limbs_[1] ? 2 : (limbs_[0] ? 1 : 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            // The largest product plus carry, (2^32-1)^2 + (2^32-1), still fits in 64 bits.
            const std::uint64_t product = std::uint64_t(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry)
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void ShiftLeft(int bits) {
        const int limbShift = bits / 32;
        const int bitShift = bits % 32;
        // A shift by whole limbs must skip this part, because shifting a 32-bit limb right by 32 -
        // 0 bits is undefined.
        if (bitShift) {
            std::uint32_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const std::uint32_t next = limbs_[i] >> (32 - bitShift);
                limbs_[i] = (limbs_[i] << bitShift) | carry;
                carry = next;
            }
            if (carry)
                limbs_[size_++] = carry;
        }
        if (limbShift) {
            // Runs from the top down, since going upwards would overwrite limbs that are still to
            // be moved.
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[i + limbShift] = limbs_[i];
            for (int i = 0; i < limbShift; ++i)
                limbs_[i] = 0;
            size_ += limbShift;
        }
    }

    // Divides in place and returns the remainder.
    std::uint32_t Divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_ - 1; i >= 0; --i) {
            // The remainder is below the divisor, so each quotient fits in one limb.
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0)
            --size_;
        return static_cast<std::uint32_t>(remainder);
    }

    bool IsZero() const { return size_ == 0; }

    // The decimal digits, most significant first, without leading zeros.
    std::string ToDecimal() {
        // 2550 bits have at most 768 decimal digits; they are written from the end.
        std::array<char, 792> buffer;
        std::size_t begin = buffer.size();
        while (!IsZero()) {
            std::uint32_t chunk = Divide(1000000000u);
            // Every chunk gives nine characters, zeros included, because zeros inside the number
            // count; the topmost chunk's padding is stripped after the loop.
            for (int i = 0; i < 9; ++i) {
                buffer[--begin] = static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        while (begin < buffer.size() && buffer[begin] == '0')
            ++begin;
        return std::string(buffer.data() + begin, buffer.size() - begin);
    }

private:
    // 84 limbs hold 2688 bits, enough for the 2550 named above. Multiply and ShiftLeft do not
    // check this bound, so a larger use needs a larger array.
    std::array<std::uint32_t, 84> limbs_{};
    int size_ = 0;
};

constexpr std::uint32_t kPowerOfFive13 = 1220703125u; // 5^13, the largest power of 5 in 32 bits

} // namespace

DecimalDigits DecimalDigits::Exact(double x) {
    DecimalDigits result;
    result.negative = std::signbit(x);
    x = std::fabs(x);
    if (x == 0.0 || !std::isfinite(x)) {
        result.infinite = std::isinf(x);
        return result;
    }
    // x = mantissa * 2^binaryExponent with a whole mantissa.
    int frexpExponent = 0;
    const double fraction = std::frexp(x, &frexpExponent);
    // The fraction lies in [0.5, 1) and has at most 53 significant bits, so scaling by 2^53 gives
    // a whole number exactly.
    std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int binaryExponent = frexpExponent - 53;
    // Dropping factors of two keeps the integer small: 0.375 becomes 3 * 2^-3. The mantissa is not
    // zero here, so the loop ends.
    while ((mantissa & 1u) == 0) {
        mantissa >>= 1;
        ++binaryExponent;
    }
    BigUnsigned number(mantissa);
    int decimalPlaces = 0; // the value is number / 10^decimalPlaces
    if (binaryExponent > 0) {
        number.ShiftLeft(binaryExponent);
    } else if (binaryExponent < 0) {
        // m / 2^k = m * 5^k / 10^k
        decimalPlaces = -binaryExponent;
        int remaining = decimalPlaces;
        for (; remaining >= 13; remaining -= 13)
            number.Multiply(kPowerOfFive13);
        std::uint32_t factor = 1;
        for (; remaining > 0; --remaining)
            factor *= 5;
        number.Multiply(factor);
    }
    result.digits = number.ToDecimal();
    // Taken before the trailing zeros go, because they count as places: 1000 has 4 digits and
    // exponent 4, then shrinks to "1". For 0.375 the number is 3 * 125 = 375 with 3 places, so the
    // exponent is 0.
    result.exponent = static_cast<int>(result.digits.size()) - decimalPlaces;
    while (result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

DecimalDigits DecimalDigits::Round(double x, int n) {
    DecimalDigits exact = Exact(x);
    if (exact.digits.empty())
        return exact;
    n = std::max(n, 0);
    DecimalDigits result;
    result.negative = exact.negative;
    result.exponent = exact.exponent;
    result.digits = exact.digits.substr(0, static_cast<std::size_t>(n));
    result.digits.resize(static_cast<std::size_t>(n), '0');
    // An expansion of n digits or fewer has nothing to round, which a next digit of '0' expresses.
    const char next = exact.digits.size() > static_cast<std::size_t>(n) ? exact.digits[n] : '0';
    if (next >= '5') {
        // 9.99 to two digits: "99" is followed by '9', both nines turn to '0', i reaches -1, and
        // "100" results with the exponent raised from 1 to 2. With n = 0 the loop does not run,
        // and 7 becomes "1" with exponent 2, which is 10.
        int i = n - 1;
        for (; i >= 0 && result.digits[i] == '9'; --i)
            result.digits[i] = '0';
        if (i >= 0) {
            ++result.digits[i];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            ++result.exponent;
        }
    }
    return result;
}

namespace {

constexpr std::uint64_t kPowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};
constexpr int kLargestPower = static_cast<int>(std::size(kPowersOfTen)) - 1;

using Wide = unsigned __int128;

// floor(x * 10^k) for x = mantissa * 2^binaryExponent, when it can be computed in 128 bits;
// false otherwise.
bool ScaledFloor(std::uint64_t mantissa, int binaryExponent, int k, Wide& out) {
    if (k >= 0) {
        if (k > kLargestPower)
            return false;
        const Wide scaled = Wide(mantissa) * kPowersOfTen[k]; // below 2^117
        if (binaryExponent >= 0) {
            if (binaryExponent > 10)
                return false;
            out = scaled << binaryExponent;
        } else {
            if (binaryExponent <= -128)
                return false;
            out = scaled >> -binaryExponent;
        }
        return true;
    }
    if (-k > kLargestPower)
        return false;
    const std::uint64_t divisor = kPowersOfTen[-k];
    if (binaryExponent >= 0) {
        if (binaryExponent > 74)
            return false;
        out = (Wide(mantissa) << binaryExponent) / divisor;
    } else {
        if (binaryExponent <= -64)
            return false;
        // floor(floor(m / 10^j) / 2^s) is floor(m / (10^j 2^s)).
        out = (mantissa / divisor) >> -binaryExponent;
    }
    return true;
}

// The first n + 1 digits of the exact expansion of a positive normal double (the truncated
// prefix) and its exponent E; false where they cannot be had in 64 bits.
bool LeadingDigits(double x, int n, std::uint64_t& prefix, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return false; // subnormal, or not finite
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const int binaryExponent = biased - 1075; // x = mantissa * 2^binaryExponent
    // x lies in [2^(b-1), 2^b); floor((b - 1) log10 2) + 1 is E or one less (the factor is log10 2
    // to 18 bits, within one of the true floor over this range; the loop below settles it).
    const int b = binaryExponent + 53;
    int estimate = (((b - 1) * 78913) >> 18) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Wide scaled = 0;
        if (!ScaledFloor(mantissa, binaryExponent, n + 1 - estimate, scaled))
            return false;
        if (scaled < kPowersOfTen[n]) {
            --estimate; // E is smaller: take one digit more
            continue;
        }
        if (scaled >= Wide(kPowersOfTen[n + 1])) {
            // floor(floor(y) / 10) is floor(y / 10): one digit fewer, E one larger.
            scaled /= 10;
            ++estimate;
            if (scaled >= Wide(kPowersOfTen[n + 1]))
                continue;
        }
        prefix = static_cast<std::uint64_t>(scaled);
        exponent = estimate;
        return true;
    }
    return false;
}

} // namespace

ShortDigits ShortDigits::Round(double x, int n) {
    ShortDigits result;
    result.negative = std::signbit(x);
    const double magnitude = std::fabs(x);
    if (magnitude == 0.0)
        return result;
    if (std::isinf(magnitude)) {
        result.infinite = true;
        return result;
    }
    n = std::clamp(n, 0, kMaxDigits - 1);
    std::uint64_t prefix = 0;
    int exponent = 0;
    if (n == 0 || !LeadingDigits(magnitude, n, prefix, exponent)) {
        const DecimalDigits exact = DecimalDigits::Round(x, n);
        result.size = static_cast<int>(exact.digits.size());
        std::memcpy(result.digits, exact.digits.data(), exact.digits.size());
        result.exponent = exact.exponent;
        return result;
    }
    std::uint64_t kept = prefix / 10;
    if (prefix % 10 >= 5)
        ++kept;
    if (kept == kPowersOfTen[n]) {
        // The carry into a new leading digit: "1" and n zeros.
        ++exponent;
        ++n;
    }
    result.size = n;
    result.exponent = exponent;
    for (int i = n - 1; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    return result;
}
