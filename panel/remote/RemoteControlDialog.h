// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RemoteRig.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace orvane {

// The Remote Control dialog: on or off, the TCP port, whether other computers may connect,
// whether a frequency in another band loads that band and whether one may switch the card on.
// Every change takes effect at once (there is no OK); the owner saves it and restarts the
// server, then says in the dialog what came of it. Not modal.
class RemoteControlDialog : public QDialog {
    Q_OBJECT
public:
    struct Options {
        bool enabled = false;
        int port = 4532;
        bool allowAll = false;
        RemoteRules rules;
    };

    explicit RemoteControlDialog(QWidget* parent = nullptr);

    Options options() const;
    // Shows `options` without reporting them as changed.
    void setOptions(const Options& options);
    // A line under the options: what the server is doing, or, as an error, why it is not.
    void showStatus(const QString& text, bool isError);

signals:
    void optionsChanged();

private:
    QCheckBox* m_enabled;
    QSpinBox* m_port;
    QCheckBox* m_allowAll;
    QCheckBox* m_followBand;
    QCheckBox* m_switchOn;
    QLabel* m_status;
};

} // namespace orvane
