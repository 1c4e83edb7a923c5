/*
 * Checks how an Amount reads text, holds its state, prints itself and takes part in arithmetic,
 * mostly through tables of rows run in a loop. Parsing and printing both depend on a pinned
 * currency style, so a style object must be alive before an amount is parsed or formatted: the
 * fixture supplies one for the TEST_F cases, and the settings and buffer tests pin their own
 * inside the loop. Small helpers build an amount and format it into a string that already holds
 * text. The last tests feed pseudo-random values and text through the same calls and check general
 * rules instead of fixed results.
 */
#include "amount/amount.h"

#include "amount/amounttesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

using Kind = Amount::Kind;
using State = Amount::State;

// The constructor used here takes no kind, so the amount starts as Auto and gets its kind
// afterwards.
Amount Make(Kind kind, State state, int power, double value) {
    Amount amount(state, power, value);
    amount.SetKind(kind);
    return amount;
}

// The string starts out non-empty, so a Format that returned without touching its output would
// leave "stale" behind and fail the comparison. The defaults suit most rows: the roomy display
// buffer and no special request for percent digits.
QString Formatted(const Amount& amount, int bufferSize = Amount::kDisplayBufferSize, int percentDigits = 0) {
    QString text = QStringLiteral("stale");
    amount.Format(text, bufferSize, percentDigits);
    return text;
}

// Power 1 is the natural power of money, though the Currency kind prints the same whatever the
// power is, as the style table further down shows.
QString Money(double value) {
    return Formatted(Make(Kind::Currency, State::Ok, 1, value));
}
// Takes the ratio, not the percentage: Percent(0.28) is expected to read "28%".
QString Percent(double value) {
    return Formatted(Make(Kind::Percent, State::Ok, 0, value));
}
QString Number(double value) {
    return Formatted(Make(Kind::Number, State::Ok, 1, value));
}

// GoogleTest builds a new fixture object for each TEST_F, so the style is pinned before the test
// body runs and released after it. The expected texts in these tests rely on "$" in front, ","
// between thousands, "." as decimal separator and two fraction digits.
class AmountTest : public ::testing::Test {
protected:
    PinnedCurrencyStyle style_;
};

// The value field counts for rows that parse; in the others it is a filler, because the loop then
// checks that the output was left alone.
struct ParseRow {
    const char* name;
    QString text;
    bool parses;
    double value;
};

TEST_F(AmountTest, ParseAmountTextFollowsTheCurrencyStyle) {
    // The rows fix some uneven rules that a tidier parser would break. An opening parenthesis
    // makes the number negative and may not be followed by a minus, yet a closing one alone is
    // ignored. "$", "." and blanks alone read as 0, while "-" and "(" alone are refused. One extra
    // trailing point is tolerated ("12.." is 12), two are not. Thousands separators are skipped
    // wherever they stand, so "1,5" is 15.
    const ParseRow rows[] = {
        {"money", "$1,234.56", true, 1234.56},
        {"parentheses are negative", "(1,234.56)", true, -1234.56},
        {"minus blank five", "- 5", true, -5},
        {"percent sign skipped", "12%", true, 12},
        {"separators anywhere", "1,2,3", true, 123},
        {"trailing point", "12.", true, 12},
        {"leading plus", "+5", false, 0},
        {"trailing minus", "5-", false, 0},
        {"double minus", "--5", false, 0},
        {"two points", "1.2.3", false, 0},
        {"letters", "12abc", false, 0},
        {"(5)", "(5)", true, -5},
        {"5)", "5)", true, 5},
        {"open parenthesis alone", "(", false, 0},
        {"symbol alone", "$", true, 0},
        {"point alone", ".", true, 0},
        {"minus alone", "-", false, 0},
        {"blanks only", "  \t ", true, 0},
        {"tabs and blanks around", "\t 12 \t", true, 12},
        {"fraction only", ".5", true, 0.5},
        {"negative fraction", "-.5", true, -0.5},
        {"two trailing points", "12..", true, 12},
        {"three trailing points", "12...", false, 0},
        {"minus after parenthesis", "(-5", false, 0},
        {"minus after symbol", "$-5", true, -5},
        {"minus before symbol", "-$5", true, -5},
        {"exponent refused", "1e5", false, 0},
        {"decimal fraction exact", "0.1", true, 0.1},
        {"percent with fraction", "12.5%", true, 12.5},
        {"other symbol", "\u20ac5", false, 0},
        {"comma is not a decimal point", "1,5", true, 15},
        {"62 characters", QString(62, QLatin1Char('1')), true, 1.1111111111111111e61},
        {"the whole text is read, however long", QString(63, QLatin1Char('1')), true, 1.1111111111111111e62},
        {"many blanks count nothing", QString(300, QLatin1Char(' ')) + QStringLiteral("7"), true, 7},
        {"pasted blanks before a number", QString(60, QLatin1Char(' ')) + QStringLiteral("12345"), true,
         12345},
        {"a long text's last character counts", QStringLiteral("5") + QString(62, QLatin1Char(' ')) + "x",
         false, 0},
        {"many leading zeros", QString(100, QLatin1Char('0')) + QStringLiteral("12.5"), true, 12.5},
        {"more digits than a double holds", QStringLiteral("0.") + QString(30, QLatin1Char('3')), true,
         0.33333333333333331},
        {"beyond the largest double", QString(400, QLatin1Char('9')), false, 0},
        {"too small to tell from zero", QStringLiteral("0.") + QString(400, QLatin1Char('0')) + "1", true, 0},
        {"no-break spaces are blanks", "1\u00a0234\u202f5", true, 12345},
        {"tiny", QStringLiteral("0.") + QString(59, QLatin1Char('0')) + QStringLiteral("1"), true, 1e-60},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // No row parses to -999, so this start value shows whether a failed parse wrote to its
        // output.
        double out = -999.0;
        const int result = Amount::ParseAmountText(row.text, out);
        if (row.parses) {
            EXPECT_EQ(result, 0);
            // The comparison is exact on purpose: "0.1" must give the same double as the literal
            // 0.1, so building the number up with accumulated rounding errors would fail here.
            EXPECT_EQ(out, row.value);
        } else {
            EXPECT_EQ(result, Amount::kNotANumberMessage);
            EXPECT_EQ(out, -999.0) << "a failed parse leaves the output alone";
        }
    }
}

// Uses the three ways of constructing an amount. A bare one is Unset, one made from a double is Ok
// with money power 1, and the three-argument form takes state, power and value as given, even a
// value beside a failed state.
TEST_F(AmountTest, ConstructorsSetTheirDefaults) {
    const Amount unset;
    EXPECT_EQ(unset.state, State::Unset);
    EXPECT_EQ(unset.value, 0.0);
    EXPECT_EQ(unset.moneyPower, 1);
    EXPECT_EQ(unset.kind, Kind::Auto);
    EXPECT_EQ(unset.maxValue, 99999999.49);
    EXPECT_EQ(unset.minValue, -99999999.49);
    EXPECT_EQ(unset.tooBigMessage, 12);
    EXPECT_EQ(unset.tooSmallMessage, 13);
    EXPECT_EQ(unset.emptyValue, 0.0);

    const Amount valued(2.5);
    EXPECT_EQ(valued.state, State::Ok);
    EXPECT_EQ(valued.value, 2.5);
    EXPECT_EQ(valued.moneyPower, 1);

    const Amount result(State::DivideByZero, 0, 7.0);
    EXPECT_EQ(result.state, State::DivideByZero);
    EXPECT_EQ(result.moneyPower, 0);
    EXPECT_EQ(result.value, 7.0);
    EXPECT_EQ(result.kind, Kind::Auto);

    // Each limit carries its own message id, and setting one side must leave the other side's pair
    // as it was.
    Amount limited;
    limited.SetMaximum(100.0, 77);
    limited.SetMinimum(-1.0, 78);
    EXPECT_EQ(limited.maxValue, 100.0);
    EXPECT_EQ(limited.tooBigMessage, 77);
    EXPECT_EQ(limited.minValue, -1.0);
    EXPECT_EQ(limited.tooSmallMessage, 78);
    // As a signed 16-bit number 61713 would turn into -3823, so the id has to be kept in a type
    // that holds the full unsigned range.
    limited.SetMaximum(100.0, 61713); // string ids use all 16 bits
    EXPECT_EQ(limited.tooBigMessage, 61713);
}

struct SetTextRow {
    const char* name;
    Kind kind;
    QString text;
    State state;
    double value;
    int moneyPower;
};

// Parsing yields the number as typed; SetText then scales it by kind and sets the power to match.
// "28%" parses as 28 and is stored as 0.28 with power 0, whereas "12" under Number stays 12 with
// power 1. An empty text takes the empty value unscaled, so an empty percent gives 5.0 and not
// 0.05. Text that fails to parse changes the state and nothing else.
TEST_F(AmountTest, SetTextScalesByKind) {
    // Every amount starts at 42 with moneyPower 2 and empty value 5 so that each change shows.
    const SetTextRow rows[] = {
        {"empty money gives the empty value", Kind::Currency, "", State::Ok, 5.0, 1},
        {"empty percent has power 0", Kind::Percent, "", State::Ok, 5.0, 0},
        {"empty auto", Kind::Auto, "", State::Ok, 5.0, 1},
        {"money", Kind::Currency, "$1,000.00", State::Ok, 1000.0, 1},
        {"percent is stored as a fraction", Kind::Percent, "28%", State::Ok, 0.28, 0},
        {"number", Kind::Number, "12", State::Ok, 12.0, 1},
        {"not a number keeps everything", Kind::Percent, "abc", State::NotANumber, 42.0, 2},
        {"limits are not checked", Kind::Currency, "999999999", State::Ok, 999999999.0, 1},
    };
    for (const SetTextRow& row : rows) {
        SCOPED_TRACE(row.name);
        Amount amount(State::Unset, 2, 42.0);
        // The kind has to be set before the text, since SetText uses it to choose the scale and
        // the power.
        amount.SetKind(row.kind);
        amount.SetEmptyValue(5.0);
        amount.SetText(row.text);
        EXPECT_EQ(amount.state, row.state);
        // Compared within a few last binary places, because scaling 28 down to a fraction need not
        // land on the very double written as 0.28.
        EXPECT_DOUBLE_EQ(amount.value, row.value);
        EXPECT_EQ(amount.moneyPower, row.moneyPower);
    }
}

struct TextRow {
    const char* name;
    double value;
    const char* text;
};

TEST_F(AmountTest, MoneyText) {
    // The value is first rounded to nine significant digits, then its fraction is cut to the
    // style's two. So 10000000.26 becomes 10000000.3 and prints ".30", 9999.9999999 becomes 10000
    // and gains a separator, while 1234.5678 still has its digits and is cut to ".56". Limits are
    // compared with the raw value: 99999999.49 passes although it prints as ".50", and 99999999.50
    // does not. Separators appear from five integer digits on, and a value with nothing left to
    // show prints "$0" without a sign.
    const TextRow rows[] = {
        {"four integer digits, no separator", 1234.5, "$1234.50"},
        {"five digits get separators", 12345.678, "$12,345.67"},
        {"fraction is cut, not rounded", 1234.5678, "$1234.56"},
        {"ninth digit rounds up", 10000000.26, "$10,000,000.30"},
        {"exact tie rounds up", 10000000.25, "$10,000,000.30"},
        {"no zero before the separator", 0.5, "$.50"},
        {"negative fraction", -0.05, "$-.05"},
        {"negative millions", -1234567.891, "$-1,234,567.89"},
        {"too small to show", 0.004, "$0"},
        {"zero", 0.0, "$0"},
        {"negative too small has no sign", -0.004, "$0"},
        {"negative zero", -0.0, "$0"},
        {"above the limit", 123456789.0, "OVERFLOW"},
        {"the maximum itself", 99999999.49, "$99,999,999.50"},
        {"just above the maximum", 99999999.50, "OVERFLOW"},
        {"the minimum itself", -99999999.49, "$-99,999,999.50"},
        {"below the minimum", -99999999.50, "UNDERFLOW"},
        {"one cent", 0.01, "$.01"},
        {"six digits", 123456.0, "$123,456.00"},
        {"seven digits", 1234567.0, "$1,234,567.00"},
        {"carry into a new digit", 9999.9999999, "$10,000.00"},
        {"infinity", std::numeric_limits<double>::infinity(), "OVERFLOW"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "UNDERFLOW"},
        {"not a number", std::nan(""), "***"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Money(row.value), QString::fromUtf8(row.text));
    }
}

// Separates the two sources of OVERFLOW: the amount's own maximum, and the nine integer digits
// that the money text can carry.
TEST_F(AmountTest, MoneyTextBeyondRaisedLimits) {
    // With the limits lifted, more than nine integer digits still overflow.
    Amount amount(1234567890.0);
    amount.SetKind(Kind::Currency);
    // Lifts the maximum so far that just the digit count can refuse the value. 1234567890 has ten
    // integer digits and overflows; 999999999 has nine and prints in full.
    amount.SetMaximum(1e300, 12);
    EXPECT_EQ(Formatted(amount), "OVERFLOW");
    amount.value = 999999999.0;
    EXPECT_EQ(Formatted(amount), "$999,999,999.00");
}

TEST_F(AmountTest, PercentText) {
    // The value is multiplied by 100 and shown with two significant digits, so 0.05 gives "5.0%"
    // and 0.005 gives "0.50%". Integer digits are kept beyond those two: 123.456 is 12345.6
    // percent and reads "12,346%", rounded and not cut as money is.
    const TextRow rows[] = {
        {"whole", 0.28, "28%"},
        {"second digit kept", 0.05, "5.0%"},
        {"ten", 0.1, "10%"},
        {"two significant digits", 0.333333, "33%"},
        {"below one", 0.005, "0.50%"},
        {"integer digits are never lost", 1.0, "100%"},
        {"carry", 0.0999, "10.0%"},
        {"zero", 0.0, "0%"},
        {"negative", -0.28, "-28%"},
        {"tiny", 0.00001, "0.0010%"},
        {"too tiny", 0.0000001, "0%"},
        {"thousands", 123.456, "12,346%"},
        {"ten integer digits", 1e8, "OVERFLOW"},
        {"carry then all integer digits", 999.995, "99,999.5%"},
        {"not a number", std::nan(""), "***"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Percent(row.value), QString::fromUtf8(row.text));
    }
    // Limits play no part in a percentage.
    Amount big = Make(Kind::Percent, State::Ok, 0, 5000.0);
    EXPECT_EQ(Formatted(big), "500,000%");
    // The last argument counts significant digits, not fraction digits: 12.3456 with four of them
    // is "12.35%".
    EXPECT_EQ(Formatted(Make(Kind::Percent, State::Ok, 0, 0.123456), 64, 4), "12.35%");
}

TEST_F(AmountTest, NumberText) {
    // Plain numbers keep eight significant digits and, unlike money, drop trailing zeros and write
    // the zero before the separator: 0.25 reads "0.25", where money would give "$.25". Whole
    // numbers may use nine digits, so 123456789 survives and ten digits overflow. The row with
    // 500000000 lies above the default maximum of 99999999.49 and still prints, because limits
    // belong to the money style.
    const TextRow rows[] = {
        {"whole", 1250, "1250"},
        {"separators", 12500, "12,500"},
        {"fraction", 0.25, "0.25"},
        {"fraction after integer", 1234.5, "1234.5"},
        {"zero", 0, "0"},
        {"nine digits kept", 123456789, "123,456,789"},
        {"ten digits overflow", 1234567890, "OVERFLOW"},
        {"eight significant digits", 3.14159265358979, "3.1415927"},
        {"negative", -0.5, "-0.5"},
        {"small", 0.0001, "0.0001"},
        {"too small", 0.00001, "0"},
        {"limits ignored", 500000000, "500,000,000"},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Number(row.value), QString::fromUtf8(row.text));
    }
}

struct StyleRow {
    const char* name;
    Kind kind;
    int moneyPower;
    const char* text;
};

// The value 0.5 is used throughout because it looks different in each style: "$.50", "50%", "0.5"
// or "***". Auto picks by power, with 1 as money and 0 as a ratio; other powers have no style and
// print "***". An explicit kind overrides the power.
TEST_F(AmountTest, KindAndPowerChooseTheStyle) {
    const StyleRow rows[] = {
        {"auto money", Kind::Auto, 1, "$.50"},
        {"auto ratio", Kind::Auto, 0, "50%"},
        {"auto squared money", Kind::Auto, 2, "***"},
        {"auto inverse money", Kind::Auto, -1, "***"},
        {"currency ignores power", Kind::Currency, 0, "$.50"},
        {"percent ignores power", Kind::Percent, 1, "50%"},
        {"number", Kind::Number, 0, "0.5"},
        {"kind outside the list", static_cast<Kind>(7), 1, "***"},
    };
    for (const StyleRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Formatted(Make(row.kind, State::Ok, row.moneyPower, 0.5)), QString::fromUtf8(row.text));
    }
}

// Format hands back the amount's state and empties the output when that state is not Ok, so a
// caller can choose a message from the result and never shows text left from an earlier call.
TEST_F(AmountTest, StatesOtherThanOkFormatEmpty) {
    for (State state : {State::DivideByZero, State::Unset, State::NotANumber, State::OutOfRange}) {
        for (Kind kind : {Kind::Auto, Kind::Currency, Kind::Percent, Kind::Number}) {
            QString text = QStringLiteral("stale");
            EXPECT_EQ(Make(kind, state, 1, 12.0).Format(text, 64, 0), state);
            EXPECT_TRUE(text.isEmpty());
        }
    }
    QString text;
    // An amount made from a double is Auto with power 1, which is why it prints as money without a
    // kind being set.
    EXPECT_EQ(Amount(3.0).Format(text, 64, 0), State::Ok);
    EXPECT_EQ(text, "$3.00");
}

struct SettingsRow {
    const char* name;
    CurrencySettings settings;
    double value;
    const char* text;
};

// Uses no fixture, since each row needs its own settings pinned.
TEST(AmountSettingsTest, OtherSettings) {
    using S = PinnedCurrencyStyle;
    // The arguments of With are symbol, thousands separator, decimal separator, placement and
    // fraction digits. Placement 1 puts the symbol after the number, 2 adds a blank after a
    // leading symbol and 3 a blank before a trailing one; 4 acts like 0, as higher bits are
    // ignored. The minus stays next to the digits, as in "$ -1234.50". Fraction digits are clamped
    // to 0 through 9, and with 0 the decimal separator is still written: "$1234.".
    const SettingsRow rows[] = {
        {"symbol after", S::With("$", ",", ".", 1, 2), 1234.5, "1234.50$"},
        {"symbol after, negative", S::With("$", ",", ".", 1, 2), -1234.5, "-1234.50$"},
        {"blank after symbol", S::With("$", ",", ".", 2, 2), -1234.5, "$ -1234.50"},
        {"blank before symbol", S::With("$", ",", ".", 3, 2), -1234.5, "-1234.50 $"},
        {"no fraction keeps the separator", S::With("$", ",", ".", 0, 0), 1234.5, "$1234."},
        {"no fraction, five digits", S::With("$", ",", ".", 0, 0), 12345.9, "$12,345."},
        {"swapped separators", S::With("$", ".", ",", 0, 2), 1234.5, "$1234,50"},
        {"swapped separators, thousands", S::With("$", ".", ",", 0, 2), 12345.5, "$12.345,50"},
        {"the whole symbol", S::With("kr", ",", ".", 3, 2), 12.0, "12.00 kr"},
        {"symbol holding the decimal separator", S::With("Fr.", "'", ".", 2, 2), 12345.5, "Fr. 12'345.50"},
        {"two-byte symbol", S::With("z\u0142", "\u00a0", ",", 3, 2), 12345.5, "12\u00a0345,50 z\u0142"},
        {"euro sign is one character", S::With("\u20ac", ".", ",", 3, 2), 12345.0, "12.345,00 \u20ac"},
        {"empty thousands separator", S::With("$", "", ".", 0, 2), 1234567.0, "$1234567.00"},
        {"empty symbol takes its blank", S::With("", ",", ".", 2, 2), 5.0, "5.00"},
        {"empty decimal separator counts as point", S::With("$", ",", "", 0, 2), 5.25, "$5.25"},
        {"thousands equal to decimal is dropped", S::With("$", ",", ",", 0, 2), 12345.5, "$12345,50"},
        {"negative fraction digits count as 0", S::With("$", ",", ".", 0, -3), 5.5, "$5."},
        {"too many fraction digits count as 9", S::With("$", ",", ".", 0, 14), 1.5, "$1.500000000"},
        {"nine fraction digits stop at the ninth digit", S::With("$", ",", ".", 0, 9), 0.123456789123,
         "$.123456789"},
        {"small with one fraction digit", S::With("$", ",", ".", 0, 1), 0.04, "$0"},
        {"small with three fraction digits", S::With("$", ",", ".", 0, 3), 0.004, "$.004"},
        {"other placement bits ignored", S::With("$", ",", ".", 4, 2), 1.0, "$1.00"},
        {"symbol outside the basic plane", S::With("\U0001F4B0x", ",", ".", 1, 2), 1.0, "1.00\U0001F4B0x"},
        {"decimal separator below ten", S::With("$", ".", ",", 0, 2), 1.0, "$1,00"},
    };
    for (const SettingsRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Lives for one iteration and must be declared before the amount is formatted, because the
        // row's settings reach Format through the pin and not through an argument.
        PinnedCurrencyStyle style(row.settings);
        EXPECT_EQ(Money(row.value), QString::fromUtf8(row.text));
    }
    // Percentages and plain numbers take their separators from the currency style as well, but
    // neither its symbol nor its count of fraction digits.
    PinnedCurrencyStyle style(S::With("$", ".", ",", 0, 2));
    EXPECT_EQ(Percent(0.05), "5,0%");
    EXPECT_EQ(Number(12345.5), "12.345,5");
}

struct SettingsParseRow {
    const char* name;
    CurrencySettings settings;
    QString text;
    bool parses;
    double value;
};

TEST(AmountSettingsTest, ParseWithOtherSettings) {
    using S = PinnedCurrencyStyle;
    // The symbol is matched as a whole before its characters are judged, so the point in "Fr." is
    // not taken for the decimal separator: "Fr..50" is 0.5 and "12.Fr." is 12. The first character
    // alone is accepted ("k12"), a later one alone is not ("r12"). Blanks and apostrophes have
    // look-alikes: a typed blank stands for a narrow no-break space, and the two apostrophes
    // replace each other, but just in a style whose thousands separator is an apostrophe.
    const SettingsParseRow rows[] = {
        {"swapped separators", S::With("$", ".", ",", 0, 2), "1.234,5", true, 1234.5},
        {"point is now a separator", S::With("$", ".", ",", 0, 2), "1.5", true, 15},
        {"first symbol character skipped", S::With("kr", ",", ".", 0, 2), "k12", true, 12},
        {"the whole symbol", S::With("kr", ",", ".", 0, 2), "kr12", true, 12},
        {"the whole symbol after", S::With("kr", "\u202f", ",", 3, 2), "12\u202f345,50 kr", true, 12345.5},
        {"plain blank for a narrow no-break space", S::With("kr", "\u202f", ",", 3, 2), "12 345,50 kr", true,
         12345.5},
        {"half a symbol", S::With("kr", ",", ".", 0, 2), "r12", false, 0},
        {"symbol holding the decimal separator", S::With("Fr.", "'", ".", 2, 2), "Fr. 12'345.50", true,
         12345.5},
        {"that symbol after a bare separator", S::With("Fr.", "'", ".", 1, 0), "12.Fr.", true, 12},
        {"that symbol before a fraction", S::With("Fr.", "'", ".", 0, 2), "Fr..50", true, 0.5},
        {"two-byte symbol", S::With("z\u0142", "\u00a0", ",", 3, 2), "12\u00a0345,50 z\u0142", true, 12345.5},
        {"keyboard apostrophe for a typographic one", S::With("CHF", "\u2019", ".", 2, 2), "CHF 1'234'567.25",
         true, 1234567.25},
        {"typographic apostrophe for a keyboard one", S::With("Fr.", "'", ".", 2, 2), "Fr. 12\u2019345.50",
         true, 12345.5},
        {"an apostrophe is no separator of a style without one", S::With("$", ",", ".", 0, 2), "12'345",
         false, 0},
        {"dollar no longer the symbol", S::With("kr", ",", ".", 0, 2), "$12", false, 0},
        {"euro", S::With("\u20ac", ".", ",", 3, 2), "12.345,00 \u20ac", true, 12345},
        {"empty thousands separator skips nothing", S::With("$", "", ".", 0, 2), "1,234", false, 0},
        {"empty decimal separator reads a point", S::With("$", ",", "", 0, 2), "5.25", true, 5.25},
        {"thousands equal to decimal reads as decimal", S::With("$", ",", ",", 0, 2), "12345,50", true,
         12345.5},
        {"symbol outside the basic plane", S::With("\U0001F4B0", ",", ".", 0, 2), "\U0001F4B012", true, 12},
    };
    for (const SettingsParseRow& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedCurrencyStyle style(row.settings);
        double out = 0.0;
        EXPECT_EQ(Amount::ParseAmountText(row.text, out), row.parses ? 0 : Amount::kNotANumberMessage);
        if (row.parses) {
            EXPECT_EQ(out, row.value);
        }
    }
}

// The buffer size counts a terminator, so a row's text may be at most one character shorter than
// it.
struct BufferRow {
    const char* name;
    CurrencySettings settings;
    Kind kind;
    double value;
    int bufferSize;
    int percentDigits;
    const char* text;
};

TEST(AmountBufferTest, TextsAreShortenedToTheirBuffer) {
    using S = PinnedCurrencyStyle;
    const CurrencySettings builtIn;
    // Parts are given up in a fixed order: blank, thousands separators, symbol, then fraction
    // digits. "$ -99,999,999.50000" has 19 characters; without the blank 18, without separators
    // 16, without the symbol 15, which fits a buffer of 16. Integer digits are never dropped:
    // 12345678 with its decimal separator needs nine characters, a buffer of 9 holds eight, so
    // "OVERFLOW" appears, and below that nothing. Percentages are capped at 17 significant digits,
    // and numbers are rounded again when shortened, giving "3.142".
    const BufferRow rows[] = {
        {"profile fits as it is", builtIn, Kind::Currency, -99999999.49, 16, 0, "$-99,999,999.50"},
        {"blank dropped first", S::With("$", ",", ".", 2, 2), Kind::Currency, -99999999.49, 16, 0,
         "$-99,999,999.50"},
        {"blank dropped, symbol after", S::With("$", ",", ".", 3, 2), Kind::Currency, -99999999.49, 16, 0,
         "-99,999,999.50$"},
        {"then thousands separators", S::With("$", ",", ".", 2, 4), Kind::Currency, -99999999.49, 16, 0,
         "$-99999999.5000"},
        {"then the symbol", S::With("$", ",", ".", 2, 5), Kind::Currency, -99999999.49, 16, 0,
         "-99999999.50000"},
        {"then fraction digits", S::With("$", ",", ".", 3, 9), Kind::Currency, 99999999.49, 16, 0,
         "99999999.500000"},
        {"display buffer holds nine fraction digits", S::With("\u20ac", ".", ",", 3, 9), Kind::Currency,
         -99999999.49, 64, 0, "-99.999.999,500000000 \u20ac"},
        {"tiny buffer", builtIn, Kind::Currency, 0.5, 4, 0, ".50"},
        {"overflow text when nothing else fits", builtIn, Kind::Currency, 12345678.0, 9, 0, "OVERFLOW"},
        {"nothing when overflow does not fit", builtIn, Kind::Currency, 12345678.0, 8, 0, ""},
        {"underflow text is not shortened", builtIn, Kind::Currency, -1e9, 9, 0, ""},
        {"buffer of one holds only the terminator", builtIn, Kind::Currency, 1.0, 1, 0, ""},
        {"buffer of zero", builtIn, Kind::Currency, 1.0, 0, 0, ""},
        {"negative buffer", builtIn, Kind::Currency, 1.0, -5, 0, ""},
        {"percent drops separators", builtIn, Kind::Percent, 1234.5678, 8, 0, "123457%"},
        {"percent drops digits", builtIn, Kind::Percent, 0.1234567891234, 16, 17, "12.34567891234%"},
        {"huge percent digit request is capped", builtIn, Kind::Percent, 0.5, 64, 1000,
         "50.000000000000000%"},
        {"number drops digits", builtIn, Kind::Number, 3.14159265358979, 6, 0, "3.142"},
        {"no style text in a small buffer", builtIn, Kind::Auto, 1.0, 3, 0, ""},
    };
    for (const BufferRow& row : rows) {
        SCOPED_TRACE(row.name);
        PinnedCurrencyStyle style(row.settings);
        // Power 3 has no style under Auto, so that row yields "***", which needs a buffer of 4 and
        // therefore comes out empty in one of 3. The other kinds ignore the power.
        const Amount amount = Make(row.kind, State::Ok, row.kind == Kind::Auto ? 3 : 1, row.value);
        const QString text = Formatted(amount, row.bufferSize, row.percentDigits);
        EXPECT_EQ(text, QString::fromUtf8(row.text));
        // Sizes of zero and below leave no room even for a terminator, so the bound is held at 0
        // and the text must be empty.
        EXPECT_LE(text.size(), std::max(row.bufferSize - 1, 0));
    }
}

TEST(AmountBufferTest, ProfileTextsReadBackAsTheirValue) {
    // A value saved through the 16-character buffer must load as the value the field showed,
    // whatever the settings: shortening may only drop what parsing skips, then fraction digits.
    std::mt19937 random(1234);
    // The range equals the default limits, so no value prints as OVERFLOW or UNDERFLOW, which
    // could not be parsed back.
    std::uniform_real_distribution<double> values(-99999999.49, 99999999.49);
    const char* symbols[] = {"$", "kr", "\u20ac", "", "CHF"};
    // The remainders by 5, 3 and 4 share no common factor, so 60 consecutive rounds meet each mix
    // of symbol, separator choice and placement.
    for (int i = 0; i < 2000; ++i) {
        // The fraction digits run from -1 to 10, one step past either end of the permitted 0 to 9,
        // so clamping is exercised too.
        CurrencySettings settings = PinnedCurrencyStyle::With(symbols[i % 5], (i % 3) ? "," : "'", ".", i % 4,
                                                              static_cast<int>(random() % 12) - 1);
        PinnedCurrencyStyle style(settings);
        // Dividing by a power of ten between 1 and 10^8 spreads the values from tens of millions
        // down to small fractions; the undivided range would rarely give a small one.
        Amount amount(values(random) / std::pow(10.0, random() % 9));
        amount.SetKind(Kind::Currency);
        const QString display = Formatted(amount, Amount::kDisplayBufferSize);
        const QString saved = Formatted(amount, Amount::kProfileBufferSize);
        ASSERT_LE(saved.size(), 15) << saved.toStdString();
        double shown = 0.0;
        double loaded = 0.0;
        ASSERT_EQ(Amount::ParseAmountText(display, shown), 0) << display.toStdString();
        ASSERT_EQ(Amount::ParseAmountText(saved, loaded), 0) << saved.toStdString();
        // The saved text may have fewer fraction digits than the shown one, never other digits.
        int kept = 0;
        // Counts the digits after the decimal point in the saved text. None of the symbols or
        // thousands separators used here holds a point, so the first one found is the decimal
        // separator. If there is none, indexOf gives -1, the loop starts at 0 and ends at once,
        // and the count stays 0.
        for (qsizetype at = saved.indexOf(QLatin1Char('.')) + 1;
             at > 0 && at < saved.size() && saved[at].isDigit(); ++at)
            ++kept;
        // Dropping digits after the kept ones changes the value by at most one unit of the last
        // kept place: with two digits kept, 0.01. The small factor leaves room for binary rounding
        // in the two parsed values.
        EXPECT_NEAR(loaded, shown, std::pow(10.0, -std::min(kept, 9)) * 1.0000001)
            << display.toStdString() << " saved as " << saved.toStdString();
    }
}

struct ArithmeticRow {
    const char* name;
    char operation;
    Amount a;
    Amount b;
    State state;
    int moneyPower;
    double value;
};

TEST_F(AmountTest, ArithmeticCarriesStatesInOrder) {
    // The operands differ in value, state and power, so a result shows which side each part came
    // from. The out-of-range one has power 0, and the unset one has value 0 to prove that its
    // state is looked at before division by zero is.
    const Amount ok6(State::Ok, 1, 6.0);
    const Amount ok3(State::Ok, 1, 3.0);
    const Amount zero(State::Ok, 1, 0.0);
    const Amount nan(State::NotANumber, 1, 3.0);
    const Amount range(State::OutOfRange, 0, 3.0);
    const Amount unsetZero(State::Unset, 1, 0.0);
    // Products and quotients look at a's state first, then b's, and division checks for zero last;
    // when one fails, a's value stays but the powers are still added or subtracted. Sums and
    // differences look at b's state first, compute the value regardless, and keep a's power. So an
    // out-of-range 3 with power 0, less a not-a-number 3, gives 0 with b's state and power 0.
    const ArithmeticRow rows[] = {
        {"divide", '/', ok6, ok3, State::Ok, 0, 2.0},
        {"divide powers subtract", '/', ok6, range, State::OutOfRange, 1, 6.0},
        {"divide by zero", '/', ok6, zero, State::DivideByZero, 0, 6.0},
        {"divide: a's state first", '/', nan, range, State::NotANumber, 1, 3.0},
        {"divide: b's state before zero", '/', ok6, unsetZero, State::Unset, 0, 6.0},
        {"divide: a's state before zero", '/', range, zero, State::OutOfRange, -1, 3.0},
        {"multiply", '*', ok6, ok3, State::Ok, 2, 18.0},
        {"multiply: a's state first", '*', range, nan, State::OutOfRange, 1, 3.0},
        {"multiply: b's state keeps a's value", '*', ok6, nan, State::NotANumber, 2, 6.0},
        {"add", '+', ok6, ok3, State::Ok, 1, 9.0},
        {"add: b's state first", '+', nan, range, State::OutOfRange, 1, 6.0},
        {"add: a's state", '+', nan, ok3, State::NotANumber, 1, 6.0},
        {"add: power of a", '+', range, ok3, State::OutOfRange, 0, 6.0},
        {"subtract", '-', ok6, ok3, State::Ok, 1, 3.0},
        {"subtract: b's state first", '-', range, nan, State::NotANumber, 0, 0.0},
        {"subtract: a's state", '-', unsetZero, ok3, State::Unset, 1, -3.0},
    };
    for (const ArithmeticRow& row : rows) {
        SCOPED_TRACE(row.name);
        Amount a = row.a;
        // Gives the left operand a kind, a limit and an empty value unlike the defaults, so that a
        // result copied from it, instead of built afresh, would be caught below.
        a.SetKind(Kind::Percent);
        a.SetMaximum(5.0, 99);
        a.SetEmptyValue(1.0);
        const Amount b = row.b;
        // Whatever is not '/', '*' or '+' subtracts, so a new operation in the table needs its own
        // branch here.
        const Amount result = row.operation == '/'   ? a / b
                              : row.operation == '*' ? a * b
                              : row.operation == '+' ? a + b
                                                     : a - b;
        EXPECT_EQ(result.state, row.state);
        EXPECT_EQ(result.moneyPower, row.moneyPower);
        EXPECT_EQ(result.value, row.value);
        EXPECT_EQ(result.kind, Kind::Auto) << "a result never inherits a kind";
        EXPECT_EQ(result.maxValue, Amount::kDefaultMaximum);
        EXPECT_EQ(result.tooBigMessage, Amount::kTooBigMessage);
        EXPECT_EQ(result.emptyValue, 0.0);
        EXPECT_EQ(a.value, row.a.value) << "operands are not changed";
        EXPECT_EQ(a.state, row.a.state);
    }
    // A plain double on the right has no state or power of its own, so the amount's state and
    // power carry through while the value still changes.
    const Amount sum = nan + 0.5;
    EXPECT_EQ(sum.state, State::NotANumber);
    EXPECT_EQ(sum.value, 3.5);
    EXPECT_EQ((range + 1.0).moneyPower, 0);
}

TEST_F(AmountTest, CompoundArithmetic) {
    // Powers add up under multiplication: money times a ratio stays at power 1, and a further
    // money factor makes it 2.
    Amount a(State::Ok, 1, 4.0);
    a *= Amount(State::Ok, 0, 0.5);
    EXPECT_EQ(a.value, 2.0);
    EXPECT_EQ(a.moneyPower, 1);
    a *= Amount(State::Ok, 1, 3.0);
    EXPECT_EQ(a.moneyPower, 2);
    // A failed operand stops the whole step here, power included: it stays 2, whereas the
    // two-operand product in the table above still adds the powers when b has failed.
    a *= Amount(State::OutOfRange, 1, 10.0);
    EXPECT_EQ(a.state, State::OutOfRange) << "takes b's state";
    EXPECT_EQ(a.value, 6.0) << "and keeps its value";
    EXPECT_EQ(a.moneyPower, 2);

    // A running total takes the state of a failed operand and keeps it through later Ok ones, so a
    // single bad entry marks the whole sum. The value goes on growing: 1 + 2 + 4 + 1.
    Amount total(State::Ok, 1, 1.0);
    total += Amount(State::Ok, 1, 2.0);
    EXPECT_EQ(total.value, 3.0);
    EXPECT_EQ(total.state, State::Ok);
    total += Amount(State::NotANumber, 1, 4.0);
    EXPECT_EQ(total.value, 7.0) << "the value grows whatever the state";
    EXPECT_EQ(total.state, State::NotANumber);
    total += Amount(State::Ok, 1, 1.0);
    EXPECT_EQ(total.state, State::NotANumber) << "an Ok operand does not clear a state";

    Amount broken(State::DivideByZero, 1, 10.0);
    broken -= 2.5;
    EXPECT_EQ(broken.value, 7.5);
    EXPECT_EQ(broken.state, State::DivideByZero);
}

TEST_F(AmountTest, ComparisonsNeedOkAmounts) {
    const Amount one(1.0);
    const Amount two(2.0);
    // Its value alone would satisfy the tests for being below 1.5 and equal to 1.0, so a false
    // result there comes from the state.
    const Amount badOne(State::NotANumber, 1, 1.0);
    EXPECT_TRUE(one < 1.5);
    EXPECT_FALSE(one < 1.0);
    EXPECT_FALSE(badOne < 1.5);
    EXPECT_TRUE(one < two);
    EXPECT_FALSE(two < one);
    EXPECT_FALSE(badOne < two);
    EXPECT_FALSE(Amount(State::Unset, 1, 3.0) < one);
    EXPECT_TRUE(one == 1.0);
    // The two numbers are distinct doubles, so a comparison with a tolerance would wrongly call
    // them equal.
    EXPECT_FALSE(one == 1.0000000001) << "exact equality";
    EXPECT_FALSE(badOne == 1.0);
}

TEST_F(AmountTest, RoundUpToWhole) {
    // Rounds towards positive infinity, so -2.5 becomes -2, but forgives a tiny excess left by
    // earlier arithmetic: 1e-10 above a whole number is dropped, 1e-8 above it counts and moves
    // 12.00000001 up to 13. The -0.5 row accepts a negative zero, as it compares equal to 0.
    const struct {
        double value;
        double rounded;
    } rows[] = {
        {12.0000000001, 12}, {12.01, 13}, {-2.5, -2}, {12.0, 12}, {0.0, 0},
        {12.00000001, 13},   {-0.5, 0},   {1e-10, 0}, {1e-8, 1},  {-3.0, -3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        Amount amount(row.value);
        amount.RoundUpToWhole();
        EXPECT_EQ(amount.value, row.rounded);
    }
}

// Random text of every kind a user or a hand-edited profile can produce.
QString RandomText(std::mt19937& random) {
    // Holds signs, separators and blanks beside refused characters and oversized numbers, so that
    // random joins often come close to valid input. The euro sign is the symbol in one of the
    // styles used below and a foreign character in the others.
    static const QString pieces[] = {"$",      ",",      ".",     "(",           ")",          "-", "%",
                                     " ",      "\t",     "0",     "9",           "5",          "e", "+",
                                     "\u20ac", "\u00a0", "1e308", "99999999999", "0.000000001"};
    QString text;
    switch (random() % 4) {
    case 0: { // arbitrary characters, lone surrogates included
        const int length = static_cast<int>(random() % 80);
        for (int i = 0; i < length; ++i)
            text += QChar(static_cast<char16_t>(random() % 0x10000));
        break;
    }
    case 1: { // pieces that mean something to the parser
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i)
            text += pieces[random() % std::size(pieces)];
        break;
    }
    case 2: // very long runs of digits or separators
        // The index runs from 0 to 4 over the five characters of the literal, so its terminator is
        // never picked.
        text = QString(static_cast<int>(random() % 500), QLatin1Char("9,.0 "[random() % 5]));
        break;
    default: // numbers across the whole range of doubles
        // Shifting the unsigned 32-bit draw down by 2^31 gives both signs, and the exponent runs
        // from -1000 to 999, so a result may even overflow to infinity. The 'f' format writes
        // digits without an exponent, which the parser refuses, and so yields texts with hundreds
        // of digits.
        text = QString::number(std::ldexp(static_cast<double>(random()) - 2147483648.0,
                                          static_cast<int>(random() % 2000) - 1000),
                               'f', static_cast<int>(random() % 40));
        break;
    }
    return text;
}

TEST(AmountRobustnessTest, RandomTextNeverBreaksParsingOrFormatting) {
    // A fixed seed makes the generator deliver the same sequence on each run, so a failing round
    // can be repeated.
    std::mt19937 random(20261222);
    // Besides the defaults, the styles include empty strings and fraction digits of -7 and 40,
    // outside the range that formatting allows.
    const CurrencySettings styles[] = {
        CurrencySettings(),
        PinnedCurrencyStyle::With("kr", ".", ",", 3, 9),
        PinnedCurrencyStyle::With("", "", "", 2, -7),
        PinnedCurrencyStyle::With("\u20ac", "\u00a0", ",", 1, 40),
    };
    for (int i = 0; i < 10000; ++i) {
        PinnedCurrencyStyle style(styles[i % std::size(styles)]);
        const QString text = RandomText(random);
        double parsed = 0.0;
        const int result = Amount::ParseAmountText(text, parsed);
        ASSERT_TRUE(result == 0 || result == Amount::kNotANumberMessage);
        Amount amount;
        amount.SetKind(static_cast<Kind>(random() % 5));
        amount.SetText(text);
        // Parsing directly and through SetText must agree on what is a number, for empty text too,
        // which the generator can produce.
        ASSERT_EQ(amount.state == State::Ok, result == 0) << text.toStdString();
        // Format what the text gave, or else any double at all.
        if (result != 0) {
            // Any 64-bit pattern may come up, including infinities, subnormal numbers and
            // not-a-number. Copying the bytes gives the value exactly those bits, where a
            // conversion would just produce large whole numbers.
            std::uint64_t bits = (std::uint64_t(random()) << 32) | random();
            std::memcpy(&amount.value, &bits, sizeof bits);
            // The failed parse left the state at NotANumber, and Format would return an empty text
            // without reaching a style.
            amount.SetState(State::Ok);
        }
        // Five characters force the shortening steps and the empty result far more often than the
        // two regular sizes do.
        for (int bufferSize : {Amount::kDisplayBufferSize, Amount::kProfileBufferSize, 5}) {
            QString out;
            // The percent digits run from -5 to 24, so requests below zero and above the cap of 17
            // both occur.
            amount.Format(out, bufferSize, static_cast<int>(random() % 30) - 5);
            ASSERT_LE(out.size(), bufferSize - 1) << text.toStdString() << " -> " << out.toStdString();
        }
    }
}

} // namespace
