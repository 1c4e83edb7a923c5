#pragma once
// The saved text of a bound field and the number it stands for. Section "Defaults" of the profile
// keeps each field's text as it was shown, in the currency style of the run that wrote it, which
// other programs read too. So that a later run in another style (other regional settings, another
// locale) reads the same number, section "Saved amounts" keeps beside it, per key, that number in
// a form no style changes, followed by the text it was written with:
//
//     [Defaults]
//     NetIncome=$100.000,00
//     [Saved amounts]
//     NetIncome=100000 $100.000,00
//
// A key without that record, or whose text is no longer the one recorded (written by hand, by
// another program or by an older copy of this one), is read in the current style, as it always was.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace appframe {
class Application;
}

namespace dialogs {

struct SavedAmount {
    static constexpr char kRecordSection[] = "Saved amounts";

    QString text;                 // null when the profile has no such key
    std::optional<double> number; // what the text stands for, in the units it is typed in

    // The value of "Defaults"/key, and its number: the recorded one while the text is the one
    // recorded with it, else the text read in the current currency style (none when it does not
    // read as an amount).
    static SavedAmount Read(const appframe::Application& app, const QString& key);
    // Read for each of keys, all from one look at the running application's profile.
    static std::vector<SavedAmount> ReadAll(const QStringList& keys);
    // Writes text to "Defaults"/key, then its record with number. False when the profile could not
    // be written, with why set to the reason; a record that could not follow its text is ignored
    // on reading, so the text is then read in the style that wrote it, the current one.
    static bool Write(appframe::Application& app, const QString& key, const QString& text, double number,
                      QString* why);

    // The record of number and text, and the number a record holds for text (none when the record
    // was made for another text or does not parse).
    static QString Record(double number, const QString& text);
    static std::optional<double> RecordedNumber(const QString& record, const QString& text);
};

} // namespace dialogs
