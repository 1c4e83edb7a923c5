#pragma once
// The tour's own settings file: a small INI under the user's configuration folder
// ($XDG_CONFIG_HOME/rovex/rovex.ini, ~/.config by default) that remembers the viewer's choices
// between runs. Written whole and atomically, so a crash never leaves half a file.

#include <QString>

namespace tour {

struct TourSettings {
    bool captionsShown = false; // [Captions] Shown
    bool muted = false;         // [Sound] Muted

    static QString DefaultPath();
    // A missing or unreadable file gives the defaults.
    static TourSettings Load(const QString& path);
    // False when the file cannot be written; the old file is then left as it was.
    bool Save(const QString& path) const;
};

} // namespace tour
