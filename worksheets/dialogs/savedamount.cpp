#include "dialogs/savedamount.h"

#include "dialogs/worksheetdialog.h"

#include "amount/amount.h"
#include "appframe/application.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dialogs {

namespace {

const QString Defaults = QLatin1String(WorksheetDialog::kDefaultsSection);
const QString Records = QLatin1String(SavedAmount::kRecordSection);

} // namespace

QString SavedAmount::Record(double number, const QString& text) {
    // The shortest decimal form that reads back as the same double, with "." and no grouping.
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc())
        return {};
    return QString::fromLatin1(digits.data(), end - digits.data()) + QLatin1Char(' ') + text;
}

std::optional<double> SavedAmount::RecordedNumber(const QString& record, const QString& text) {
    const qsizetype blank = record.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return std::nullopt;
    // The profile reader trims what it reads, the text as the end of the record alike.
    if (record.mid(blank + 1).trimmed() != text.trimmed())
        return std::nullopt;
    const QByteArray digits = record.left(blank).toLatin1();
    double number = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

namespace {

// The saved amount of a key whose Defaults text and record (null when missing) are these.
SavedAmount FromProfile(const QString& text, const QString& record) {
    SavedAmount saved;
    if (text.isNull())
        return saved;
    saved.text = text.left(WorksheetDialog::kMaxProfileValue);
    saved.number = SavedAmount::RecordedNumber(record, saved.text);
    if (!saved.number && !saved.text.isEmpty()) {
        double number = 0.0;
        if (Amount::ParseAmountText(saved.text, number) == 0)
            saved.number = number;
    }
    return saved;
}

} // namespace

SavedAmount SavedAmount::Read(const appframe::Application& app, const QString& key) {
    const QString text = app.GetProfileString(Defaults, key, QString());
    if (text.isNull())
        return {};
    return FromProfile(text, app.GetProfileString(Records, key, QString()));
}

std::vector<SavedAmount> SavedAmount::ReadAll(const QStringList& keys) {
    QList<std::pair<QString, QString>> wanted;
    wanted.reserve(keys.size() * 2);
    for (const QString& key : keys)
        wanted.append({Defaults, key});
    for (const QString& key : keys)
        wanted.append({Records, key});
    const std::vector<std::optional<QString>> values = appframe::App().Profile().GetStrings(wanted);
    std::vector<SavedAmount> saved;
    saved.reserve(static_cast<std::size_t>(keys.size()));
    const auto count = static_cast<std::size_t>(keys.size());
    for (std::size_t i = 0; i < count; ++i)
        saved.push_back(FromProfile(values[i].value_or(QString()), values[count + i].value_or(QString())));
    return saved;
}

bool SavedAmount::Write(appframe::Application& app, const QString& key, const QString& text, double number,
                        QString* why) {
    // One write for both: one copy of the file, and never the text without its number.
    return app.Profile().WriteEntries({{Defaults, key, text}, {Records, key, Record(number, text)}}, why);
}

} // namespace dialogs
