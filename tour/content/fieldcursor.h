#pragma once
// The words of one content statement after its name, taken field by field. Fields written as
// name=value (x=, y=) are taken by name, the others in order; the first problem is kept as the
// error, and every later take does nothing, so a parser can take all its fields and look once.

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace tour {

class FieldCursor {
public:
    explicit FieldCursor(const QStringList& words);

    const QString& Error() const { return error_; }
    bool Failed() const { return !error_.isEmpty(); }
    bool AtEnd() const { return next_ >= positional_.size(); }

    // Keeps the message unless an earlier problem was kept.
    void Fail(const QString& message);

    std::optional<QString> TakeWord(const QString& field);
    // True (and taken) when the next word is exactly the option.
    bool TakeOption(const QString& option);
    std::optional<int> TakeInt(const QString& field, int min, int max);
    std::optional<int> TakeNamedInt(const QString& field, int min, int max, bool required);
    // A path under the data directory: begins with \ or /.
    std::optional<QString> TakePath(const QString& field);
    // Seconds with at most two decimals.
    std::optional<float> TakeTime(const QString& field);

    // Reports the first word that no field took.
    void Finish();

private:
    std::optional<int> ToInt(const QString& field, const QString& word, int min, int max);

    QStringList positional_;
    QMap<QString, QString> named_;
    qsizetype next_ = 0;
    QString error_;
};

} // namespace tour
