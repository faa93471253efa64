// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orvane {

namespace {

// The runtime folder holds the lock and the socket; both are named after the settings folder.
QString runtimePath(const QString& folder, const char* suffix)
{
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return runtime + "/orvane-" + QString::fromLatin1(key) + suffix;
}

QString settingsFolder(const std::filesystem::path& settingsFile)
{
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(settingsFile.parent_path(), error);
    return QString::fromStdString((error ? settingsFile.parent_path() : folder).string());
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& settingsFile, QObject* parent)
    : QObject(parent), m_folder(settingsFolder(settingsFile)),
      m_serverName(runtimePath(m_folder, ".socket")), m_lock(runtimePath(m_folder, ".lock"))
{
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* other = m_server.nextPendingConnection()) {
            other->deleteLater();
            emit activationRequested();
        }
    });
}

bool SingleInstance::claim()
{
    // A lock whose process is gone is stale and taken over at once; a live one is never.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0)) {
        // Only the lock's holder gets here, so a socket file left behind is a crashed run's.
        QLocalServer::removeServer(m_serverName);
        m_server.listen(m_serverName);
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // No lock can be made at all (a read-only runtime folder): better to run than not.
        qWarning("Cannot make the lock file %s; another Orvane on the same settings would not "
                 "be noticed",
                 qPrintable(m_lock.fileName()));
        return true;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    m_lock.getLockInfo(&pid, &host, &application);
    QLocalSocket first;
    first.connectToServer(m_serverName);
    const bool told = first.waitForConnected(1000);
    m_refusal = tr("Orvane is already running (process %1) with the settings in %2%3")
                    .arg(pid)
                    .arg(m_folder)
                    .arg(told ? tr("; its window has been brought forward.") : QStringLiteral("."));
    return false;
}

} // namespace orvane
