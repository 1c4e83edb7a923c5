/*
 * Turns a double into its exact decimal digits with whole-number arithmetic and rounds that text,
 * so no floating-point rounding enters the result. Exact splits the value into an odd mantissa and
 * a power of two, builds one large integer from them, and reads the digits off by repeated
 * division by 10^9. Round starts from those digits and carries by hand through the characters. The
 * integer is consumed by the conversion to text, so ToDecimal has to be the last call on it.
 */
#include "amount/decimaldigits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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
