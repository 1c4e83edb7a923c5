/*
 * Keeps copies of dialog templates in one program-wide map, looked up by id.
 */
#include "appframe/dialogtemplate.h"

#include <map>

namespace appframe {

namespace {
std::map<int, DialogTemplate>& Templates() {
    static std::map<int, DialogTemplate> templates;
    return templates;
}
} // namespace

void RegisterTemplate(const DialogTemplate& dialogTemplate) {
    Templates()[dialogTemplate.id] = dialogTemplate;
}

const DialogTemplate* FindTemplate(int id) {
    const auto it = Templates().find(id);
    // Map nodes stay put, so the pointer survives later registrations; registering the same id
    // again overwrites what it points to.
    return it == Templates().end() ? nullptr : &it->second;
}

} // namespace appframe
