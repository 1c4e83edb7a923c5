/*
 * Keeps one program-wide map of icons by id, created on first use.
 */
#include "appframe/iconregistry.h"

#include <map>

namespace appframe {

namespace {
std::map<int, QIcon>& Icons() {
    static std::map<int, QIcon> icons;
    return icons;
}
} // namespace

void RegisterIcon(int id, const QIcon& icon) {
    Icons()[id] = icon;
}

QIcon LoadIcon(int id) {
    // Uses find rather than operator[], which would insert a null icon that HasIcon then reports
    // as registered.
    const auto it = Icons().find(id);
    return it == Icons().end() ? QIcon() : it->second;
}

bool HasIcon(int id) {
    return Icons().contains(id);
}

void UnregisterIcon(int id) {
    Icons().erase(id);
}

} // namespace appframe
