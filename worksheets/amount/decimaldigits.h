#pragma once
// The digits that amount texts are written from: a double rounded to a number of significant
// decimal digits, taken from its exact decimal expansion. Laying the digits out is left to Amount.

#include <string>

struct DecimalDigits {
    std::string digits; // D: the significant digits, no leading zero; empty for zero
    int exponent = 0;   // E: digits before the decimal point (0.05 has -1, 5 has 1)
    bool negative = false;
    bool infinite = false; // the magnitude is infinite; digits stay empty

    // |x| rounded to n significant digits: the first n digits of its exact decimal expansion,
    // rounded up when the next digit is 5 or more (whatever follows it, so exact ties round up).
    // A carry into a new leading digit gives "1" and n zeros, one digit more than n. Zero gives
    // no digits. x must not be NaN.
    static DecimalDigits Round(double x, int n);

    // The exact decimal expansion of |x| (finite), without leading or trailing zeros; exponent as
    // above. Zero gives no digits.
    static DecimalDigits Exact(double x);
};

// The digits of DecimalDigits::Round in a fixed buffer, for the text styles: the same digits and
// exponent for every double, without allocating. Where the first n + 1 digits fit in 64 bits (every
// money, percent and number text of a normal double), they are taken from the double's bits with
// integer arithmetic; other values go through the exact expansion.
struct ShortDigits {
    static constexpr int kMaxDigits = 19;

    char digits[kMaxDigits + 1] = {}; // D, as in DecimalDigits; count of them in size
    int size = 0;
    int exponent = 0;
    bool negative = false;
    bool infinite = false;

    // As DecimalDigits::Round, for 0 <= n < kMaxDigits (the carry's extra digit still fits).
    static ShortDigits Round(double x, int n);
};
