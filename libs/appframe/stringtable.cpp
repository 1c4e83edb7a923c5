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

} // namespace appframe
