#pragma once
// Keeps a second copy of the tour from running: a lock file in the user's runtime directory,
// held for the life of the first copy and released by the system if that copy dies.

#include <QLockFile>
#include <QString>
#include <memory>

namespace tour {

class SingleInstance {
public:
    // lockDirectory empty: the user's runtime directory.
    explicit SingleInstance(const QString& name, const QString& lockDirectory = QString());
    ~SingleInstance();

    // True for the first copy. A lock that cannot be made at all (no writable directory) does not
    // keep the tour from running.
    bool IsFirst() const { return first_; }
    QString LockFileName() const { return fileName_; }

private:
    QString fileName_;
    std::unique_ptr<QLockFile> lock_;
    bool first_ = true;
};

} // namespace tour
