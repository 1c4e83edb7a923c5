#include "player/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace tour {

SingleInstance::SingleInstance(const QString& name, const QString& lockDirectory) {
    QString directory = lockDirectory;
    if (directory.isEmpty())
        directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    QDir().mkpath(directory);
    fileName_ = QDir(directory).filePath(name + QStringLiteral(".lock"));
    lock_ = std::make_unique<QLockFile>(fileName_);
    // Never treat a live copy's lock as stale because of its age; a dead copy's lock is
    // recognised by its process id.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        first_ = lock_->error() != QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;

} // namespace tour
