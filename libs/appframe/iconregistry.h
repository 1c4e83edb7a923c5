#pragma once
// The program's icons by resource id, registered by its resources (or by a control library) and
// looked up by the controls that show them.

#include <QIcon>

namespace appframe {

// Adds or replaces the icon of id.
void RegisterIcon(int id, const QIcon& icon);
// The icon of id; a null icon when none is registered.
QIcon LoadIcon(int id);
bool HasIcon(int id);
// Removes the icon of id (tests; a library that registered a fallback).
void UnregisterIcon(int id);

} // namespace appframe
