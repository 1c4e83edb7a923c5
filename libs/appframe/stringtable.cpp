#include "appframe/stringtable.h"

namespace appframe {

namespace {
std::map<int, QString>& Table() {
    static std::map<int, QString> table;
    return table;
}
} // namespace

void InstallStrings(const std::map<int, QString>& strings) {
    for (const auto& [id, text] : strings)
        Table()[id] = text;
}

QString LoadString(int id) {
    const auto it = Table().find(id);
    return it == Table().end() ? QString() : it->second;
}

bool HasString(int id) {
    return Table().contains(id);
}

QString LoadContinuedString(int id) {
    QString text;
    // The table is finite, so a chain of continued entries ends at its last entry.
    for (;; ++id) {
        const QString entry = LoadString(id);
        if (entry.isEmpty())
            break;
        if (!entry.endsWith(QLatin1Char('\\'))) {
            text += entry;
            break;
        }
        text += QStringView(entry).chopped(1);
    }
    return text;
}

} // namespace appframe
