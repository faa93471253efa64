// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

namespace orvane {

// One Orvane per settings folder and per band folder: two would fight over the port and
// overwrite each other's settings and band files. The first run holds a lock file for each
// folder; a second one that would share either is refused before it touches any file or port,
// and asks the first to bring its window forward. A lock left by a run that crashed is taken
// over.
//
// The locks and sockets live in the user's runtime folder, or where there is none, in a folder
// under the user's cache that only the user can write: never in a folder that others may write
// to, where anyone could plant a lock that keeps Orvane from starting.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(const std::filesystem::path& settingsFile,
                   const std::filesystem::path& bandFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other run uses either folder. When false, the running one has been asked to
    // come forward, and refusal() says what happened.
    bool claim();
    QString refusal() const { return m_refusal; }

signals:
    // Another start on the same folders was refused: show the window.
    void activationRequested();

private:
    struct Claim;

    std::vector<std::unique_ptr<Claim>> m_claims;
    QString m_refusal;
};

// The folder for the locks and sockets: the runtime folder when the user has a usable one, else
// <cache>/Orvane/run, made when missing; each only when it is owned by the user and nobody else
// may write to it. Empty when neither is.
QString privateLockFolder();

} // namespace orvane
