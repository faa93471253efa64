// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

// Owned by this user, a folder, and not writable by group or others.
bool isPrivateFolder(const QString& folder)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString canonicalFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(folder, error);
    return QString::fromStdString((error ? folder : canonical).string());
}

} // namespace

QString privateLockFolder()
{
    // Qt gives no runtime folder when XDG_RUNTIME_DIR is unset and its stand-in is not ours.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QString folder = cache + "/Orvane/run";
    QDir().mkpath(cache + "/Orvane");
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

// The lock and the socket for one folder, both named after it.
struct SingleInstance::Claim {
    Claim(QString folder, QString what, const QString& lockFolder)
        : folder(std::move(folder)), what(std::move(what)),
          key(QString::fromLatin1(
              QCryptographicHash::hash(this->folder.toUtf8(), QCryptographicHash::Sha1)
                  .toHex()
                  .left(16))),
          serverName(lockFolder + "/orvane-" + key + ".socket"),
          lock(lockFolder + "/orvane-" + key + ".lock")
    {
    }

    QString folder;
    QString what; // "the settings in %1", "the bands in %1"
    QString key;
    QString serverName;
    QLockFile lock;
    QLocalServer server;
};

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile,
                               const std::filesystem::path& bandFolder, QObject* parent)
    : QObject(parent)
{
    const QString lockFolder = privateLockFolder();
    if (lockFolder.isEmpty()) {
        qWarning("No folder of this user's own for the lock files; another Orvane on the same "
                 "settings or bands would not be noticed");
        return;
    }
    m_claims.push_back(std::make_unique<Claim>(canonicalFolder(settingsFile.parent_path()),
                                               tr("the settings in %1"), lockFolder));
    const QString bands = canonicalFolder(bandFolder);
    // The band folder may be the settings folder; one lock then covers both.
    if (bands != m_claims.front()->folder)
        m_claims.push_back(std::make_unique<Claim>(bands, tr("the bands in %1"), lockFolder));
    for (const auto& claim : m_claims) {
        connect(&claim->server, &QLocalServer::newConnection, this,
                [this, server = &claim->server] {
                    while (QLocalSocket* other = server->nextPendingConnection()) {
                        other->deleteLater();
                        emit activationRequested();
                    }
                });
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    for (const auto& claim : m_claims) {
        // A lock whose process is gone is stale and taken over at once; a live one is never.
        claim->lock.setStaleLockTime(0);
        if (claim->lock.tryLock(0)) {
            // Only the lock's holder gets here, so a socket file left behind is a crashed run's.
            QLocalServer::removeServer(claim->serverName);
            claim->server.listen(claim->serverName);
            continue;
        }
        if (claim->lock.error() != QLockFile::LockFailedError) {
            // No lock can be made at all (a full disk): better to run than not.
            qWarning("Cannot make the lock file %s; another Orvane on %s would not be noticed",
                     qPrintable(claim->lock.fileName()),
                     qPrintable(claim->what.arg(claim->folder)));
            continue;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        claim->lock.getLockInfo(&pid, &host, &application);
        QLocalSocket first;
        first.connectToServer(claim->serverName);
        const bool told = first.waitForConnected(1000);
        m_refusal =
            tr("Orvane is already running (process %1) with %2%3")
                .arg(pid)
                .arg(claim->what.arg(claim->folder))
                .arg(told ? tr("; its window has been brought forward.") : QStringLiteral("."));
        // What this run took is given back: the first one keeps both folders.
        for (const auto& taken : m_claims) {
            if (taken->lock.isLocked()) {
                taken->server.close();
                taken->lock.unlock();
            }
        }
        return false;
    }
    return true;
}

} // namespace orvane
