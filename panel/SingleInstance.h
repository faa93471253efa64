// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <filesystem>

namespace orvane {

// One Orvane per settings folder: two would fight over the port and overwrite each other's
// settings and band files. The first run holds a lock file in the runtime folder; a second one
// is refused before it touches any file or port, and asks the first to bring its window
// forward. A lock left by a run that crashed is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const std::filesystem::path& settingsFile, QObject* parent = nullptr);

    // True when this is the only run on the settings folder. When false, the running one has
    // been asked to come forward, and refusal() says what happened.
    bool claim();
    QString refusal() const { return m_refusal; }

signals:
    // Another start on the same settings folder was refused: show the window.
    void activationRequested();

private:
    QString m_folder;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer m_server;
    QString m_refusal;
};

} // namespace orvane
