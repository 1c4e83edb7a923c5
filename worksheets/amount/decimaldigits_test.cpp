/*
 * Rounding to significant decimal digits is tested in two stages. DecimalDigits, which works from
 * the exact expansion, is held against known answers, and then serves as the reference for
 * ShortDigits, whose integer shortcut must give the same digits, exponent and flags. The tests
 * share no state, and the random values come from a fixed seed, so a failure can be repeated.
 */
#include "amount/decimaldigits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The expected result stands for 0.DIGITS times ten to the exponent: "50" with -1 is 0.50e-1, or
// 0.05.
struct RoundRow {
    const char* name;
    double value;
    int n;
    const char* digits;
    int exponent;
};

TEST(DecimalDigitsTest, RoundsTheExactExpansionHalfUp) {
    // Only the first dropped digit decides. 10000000.25 cut to nine digits is 100000002 with a 5
    // next, so it becomes 100000003. For 9.99 to two digits, "99" followed by 9 carries into
    // "100", and the exponent grows from 1 to 2.
    const RoundRow rows[] = {
        {"exact tie at the ninth digit", 10000000.25, 9, "100000003", 8},
        {"exact tie rounds up, not to even", 0.125, 2, "13", 0},
        {"another tie", 2.5, 1, "3", 1},
        {"tie below one", 0.375, 2, "38", 0},
        {"just below a tie stays", 1.005, 3, "100", 1}, // 1.00499999999999989...
        {"just above a tie", 10000000.26, 9, "100000003", 8},
        {"short value padded with zeros", 1234.5, 9, "123450000", 4},
        {"carry adds a digit", 9.99, 2, "100", 2},
        {"carry of all nines", 999999999.6, 9, "1000000000", 10},
        {"below one", 0.05, 2, "50", -1},
        {"negative keeps magnitude", -0.05, 2, "50", -1},
        {"zero has no digits", 0.0, 9, "", 0},
        {"smallest subnormal", 4.9406564584124654e-324, 3, "494", -323},
        {"largest double", 1.7976931348623157e308, 3, "180", 309},
        {"power of two above 2^64", 1180591620717411303424.0, 5, "11806", 22},
        {"one", 1.0, 1, "1", 1},
    };
    for (const RoundRow& row : rows) {
        SCOPED_TRACE(row.name);
        const DecimalDigits d = DecimalDigits::Round(row.value, row.n);
        EXPECT_EQ(d.digits, row.digits);
        // Zero has no digits, and its exponent carries no meaning.
        if (!d.digits.empty()) {
            EXPECT_EQ(d.exponent, row.exponent);
        }
        EXPECT_EQ(d.negative, std::signbit(row.value));
        EXPECT_FALSE(d.infinite);
    }
    // Exact returns early for an infinity with the flag set, and Round passes that result on
    // because it has no digits.
    EXPECT_TRUE(DecimalDigits::Round(-std::numeric_limits<double>::infinity(), 9).infinite);
}

TEST(DecimalDigitsTest, ExactExpansion) {
    // As a fraction in lowest terms this double has the denominator 2^55, so its expansion has 55
    // decimal places. All 55 digits are significant, which makes the exponent 55 - 55 = 0.
    EXPECT_EQ(DecimalDigits::Exact(0.1).digits, "1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(DecimalDigits::Exact(0.1).exponent, 0);
    EXPECT_EQ(DecimalDigits::Exact(1000.0).digits, "1");
    // The exponent is taken from "1000" before its trailing zeros are dropped, hence 4 beside a
    // single digit.
    EXPECT_EQ(DecimalDigits::Exact(1000.0).exponent, 4);
    EXPECT_EQ(DecimalDigits::Exact(1e22).digits, "1");
    EXPECT_EQ(DecimalDigits::Exact(1e22).exponent, 23);
    // The smallest subnormal has 751 significant digits, ending in ...625.
    const DecimalDigits tiny = DecimalDigits::Exact(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(tiny.digits.size(), 751u);
    EXPECT_EQ(tiny.digits.substr(tiny.digits.size() - 3), "625");
    // 751 digits less 1074 decimal places.
    EXPECT_EQ(tiny.exponent, -323);
    // Every finite double's expansion converts back to itself.
    for (double value : {3.14159, 1e-300, 123456789.125, 2.2250738585072014e-308, 8.98846567431158e307}) {
        const DecimalDigits d = DecimalDigits::Exact(value);
        // The exponent counts digits before the point, so the text starts with "0." and 3.14159
        // becomes 0.314159...e1.
        const std::string text = "0." + d.digits + "e" + std::to_string(d.exponent);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

// The fixed-buffer digits take an integer shortcut for most doubles; they must agree with the exact
// expansion everywhere: values of every magnitude, ties, powers of ten and their neighbours.
TEST(ShortDigitsTest, AgreeWithTheExactExpansion) {
    std::mt19937_64 random(20270101);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  0.1,
                                  0.125,
                                  9.995,
                                  99999999.49,
                                  99999999.5,
                                  999999999.6,
                                  1e-5,
                                  1e22,
                                  1e23,
                                  2.5e-17,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  1.005,
                                  -1234567.891,
                                  10000000.25,
                                  4503599627370496.0,
                                  9007199254740993.0};
    // Next to a power of ten the digit count changes, which tests the exponent estimate and the
    // carry. The range also reaches values whose scaling needs more than 10^19, where the shortcut
    // gives up and the exact expansion takes over.
    for (int power = -30; power <= 30; ++power) {
        const double ten = std::pow(10.0, power);
        values.insert(values.end(), {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300)});
    }
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = random();
        double any = 0.0;
        std::memcpy(&any, &bits, sizeof any);
        // Random bits can also form a NaN, which Round does not accept, or an infinity, which is
        // checked after the loop.
        if (std::isfinite(any))
            values.push_back(any);
        // Money-sized values with few decimals, where ties are common.
        values.push_back(
            static_cast<double>(static_cast<std::int64_t>(random() % 2000000000000) - 1000000000000) /
            std::pow(10.0, static_cast<double>(random() % 6)));
    }
    for (const double value : values) {
        // At n = 18 a carry yields 19 digits, the most the buffer is meant to hold. At n = 0
        // nothing is kept, yet 9.995 still rounds up to "1" with exponent 2.
        for (int n = 0; n < ShortDigits::kMaxDigits; ++n) {
            const DecimalDigits exact = DecimalDigits::Round(value, n);
            const ShortDigits fast = ShortDigits::Round(value, n);
            // Fatal assertions stop at the first mismatch instead of repeating it for thousands of
            // values.
            ASSERT_EQ(std::string(fast.digits, static_cast<std::size_t>(fast.size)), exact.digits)
                << value << " to " << n << " digits";
            if (!exact.digits.empty()) {
                ASSERT_EQ(fast.exponent, exact.exponent) << value << " to " << n << " digits";
            }
            ASSERT_EQ(fast.negative, exact.negative);
            ASSERT_EQ(fast.infinite, exact.infinite);
        }
    }
    EXPECT_TRUE(ShortDigits::Round(std::numeric_limits<double>::infinity(), 9).infinite);
}

} // namespace
