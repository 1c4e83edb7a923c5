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
