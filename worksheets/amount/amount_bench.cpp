// Parsing and formatting an amount against the same round trip through the C library (strtod and
// snprintf), which knows no currency style and rounds exact ties to even.
#include "amount/amount.h"
#include "amount/currencysettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

// Each text stands at the same index as its plain number in kPlainTexts, and both lists must stay
// equally long: the ratios compare the time of one iteration, which is one pass over a whole list.
// The forms exercise the parser's branches, so "(12,345.67)" is reduced to "-12345.67" before
// conversion.
const char* const kTexts[] = {"$1,234.56", "(12,345.67)",  "0.5", "99,999,999.49", "28%", "10000000.25",
                              "$.07",      "-1234567.891", "12",  "0.004"};
// The same numbers without the marks that only the amount parser understands.
const char* const kPlainTexts[] = {"1234.56",     "-12345.67", "0.5",          "99999999.49", "28",
                                   "10000000.25", ".07",       "-1234567.891", "12",          "0.004"};

void AmountParseAndFormat(benchmark::State& state) {
    // The calls below pass no settings and so read CurrencySettings::Current(). The style is
    // pinned first because the Amount constructor already loads the settings.
    CurrencySettings::Pin(CurrencySettings());
    std::vector<QString> texts;
    for (const char* text : kTexts)
        texts.push_back(QString::fromLatin1(text));
    Amount amount;
    // With this kind SetText stores the number unscaled, so "28%" becomes 28 and not 0.28, and
    // Format takes the money path.
    amount.SetKind(Amount::Kind::Currency);
    // Kept outside the loop so that Format can reuse the string's buffer and allocations do not
    // dominate the timing.
    QString out;
    for (auto _ : state) {
        for (const QString& text : texts) {
            amount.SetText(text);
            amount.Format(out, Amount::kDisplayBufferSize, 0);
            benchmark::DoNotOptimize(out.constData());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(AmountParseAndFormat);

void StdioParseAndFormat(benchmark::State& state) {
    char out[64];
    for (auto _ : state) {
        for (const char* text : kPlainTexts) {
            const double value = std::strtod(text, nullptr);
            // Only the time is comparable, not the text. Money is rounded to nine significant
            // digits, so 99999999.49 ends in ".50" there when two fraction digits are shown, but
            // in ".49" here.
            std::snprintf(out, sizeof out, "$%.2f", value);
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(kPlainTexts)));
}
BENCHMARK(StdioParseAndFormat);

// The two halves apart: reading the texts, and writing the values they hold.
void AmountParse(benchmark::State& state) {
    CurrencySettings::Pin(CurrencySettings());
    std::vector<QString> texts;
    for (const char* text : kTexts)
        texts.push_back(QString::fromLatin1(text));
    for (auto _ : state) {
        for (const QString& text : texts) {
            double value = 0.0;
            // The returned code is consumed as well as the value, so the compiler cannot drop the
            // parser's error path.
            benchmark::DoNotOptimize(Amount::ParseAmountText(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(AmountParse);

void StdioParse(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kPlainTexts) {
            double value = std::strtod(text, nullptr);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(StdioParse);

// Both format benchmarks take their doubles from here, so they start from identical values and no
// parsing is timed.
std::vector<double> PlainValues() {
    std::vector<double> values;
    for (const char* text : kPlainTexts)
        values.push_back(std::strtod(text, nullptr));
    return values;
}

void AmountFormat(benchmark::State& state) {
    CurrencySettings::Pin(CurrencySettings());
    std::vector<Amount> amounts;
    for (const double value : PlainValues()) {
        // This constructor sets the state to Ok. A default-constructed Amount is Unset, and Format
        // would only clear the string.
        amounts.emplace_back(value);
        amounts.back().SetKind(Amount::Kind::Currency);
    }
    QString out;
    for (auto _ : state) {
        for (const Amount& amount : amounts) {
            amount.Format(out, Amount::kDisplayBufferSize, 0);
            benchmark::DoNotOptimize(out.constData());
        }
    }
}
BENCHMARK(AmountFormat);

void StdioFormat(benchmark::State& state) {
    const std::vector<double> values = PlainValues();
    char out[64];
    for (auto _ : state) {
        for (const double value : values) {
            std::snprintf(out, sizeof out, "$%.2f", value);
            benchmark::DoNotOptimize(out);
        }
    }
}
BENCHMARK(StdioFormat);

// The most expensive digit generation: the exact expansion of the smallest subnormal (751 digits).
void AmountFormatTiniestNumber(benchmark::State& state) {
    CurrencySettings::Pin(CurrencySettings());
    Amount amount(std::numeric_limits<double>::denorm_min());
    // As a plain number this value has an exponent far below -4, so FormatRatio writes just "0" at
    // its first layout. Nearly all the time goes into ShortDigits::Round.
    amount.SetKind(Amount::Kind::Number);
    QString out;
    for (auto _ : state) {
        amount.Format(out, Amount::kDisplayBufferSize, 0);
        benchmark::DoNotOptimize(out.constData());
    }
}
BENCHMARK(AmountFormatTiniestNumber);

// Prints the console report and then the ratio of the amount round trip to the C library's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as mean or median are left out. With repetitions, each run
            // overwrites the one before, so the last one counts.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                perIteration_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        // The base class does the console printing, so without this call the usual table would be
        // missing.
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        // These endings must match the benchmark function names, which are the map's keys. A pair
        // is skipped when a filter left either half out. A ratio of 2.00 means the amount code
        // took twice the CPU time.
        for (const char* what : {"ParseAndFormat", "Parse", "Format"}) {
            const auto amount = perIteration_.find(std::string("Amount") + what);
            const auto stdio = perIteration_.find(std::string("Stdio") + what);
            if (amount != perIteration_.end() && stdio != perIteration_.end() && stdio->second > 0)
                std::printf("ratio Amount%s / Stdio%s: %.2f\n", what, what, amount->second / stdio->second);
        }
    }

private:
    std::map<std::string, double> perIteration_;
};

} // namespace

int main(int argc, char** argv) {
    // Qt removes the arguments it recognises from argc and argv, then the benchmark library parses
    // what remains.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, since ReportRuns fills the map while the benchmarks execute.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
