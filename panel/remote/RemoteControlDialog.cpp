// SPDX-License-Identifier: GPL-3.0-or-later
#include "RemoteControlDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvane {

RemoteControlDialog::RemoteControlDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RemoteControlDialog"));
    setWindowTitle(tr("Remote Control"));

    m_enabled = new QCheckBox(tr("&Let station programs tune Orvane (rigctld protocol)"), this);
    m_enabled->setObjectName(QStringLiteral("RemoteEnabledCheck"));

    m_port = new QSpinBox(this);
    m_port->setObjectName(QStringLiteral("RemotePortBox"));
    m_port->setRange(1, 65535);
    // Only a finished number restarts the server, not every digit on the way to it.
    m_port->setKeyboardTracking(false);

    m_allowAll = new QCheckBox(tr("Allow other computers"), this);
    m_allowAll->setObjectName(QStringLiteral("RemoteAllowAllCheck"));
    m_allowAll->setToolTip(tr("Off: only programs on this computer can connect"));

    m_followBand = new QCheckBox(tr("Change band to follow station software"), this);
    m_followBand->setObjectName(QStringLiteral("RemoteFollowBandCheck"));
    m_followBand->setToolTip(tr("A frequency in another stored band loads that band, as Band > "
                                "Load does, and then tunes to it"));

    m_switchOn = new QCheckBox(tr("Station software may switch the card on"), this);
    m_switchOn->setObjectName(QStringLiteral("RemoteSwitchOnCheck"));
    m_switchOn->setToolTip(tr("While Orvane is switched off, a frequency from station software "
                              "is a click on PWR, and the power-on load sends that frequency"));

    // The question every first connection raises: why the program is refused.
    auto* hint = new QLabel(
        tr("Choose Hamlib NET rigctl, localhost and the port above in WSJT-X or fldigi. While "
           "Orvane is switched off, their first frequency switches it on; without the option "
           "above they are refused until you press PWR or send the power-on command "
           "(\\set_powerstat 1, as \"rigctl -m 2 set_powerstat 1\" does), which is always "
           "taken as a click on PWR. While you type a frequency on the keypad, theirs wait."),
        this);
    hint->setObjectName(QStringLiteral("RemoteHintLabel"));
    hint->setWordWrap(true);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("RemoteStatusLabel"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* form = new QFormLayout;
    form->addRow(tr("TCP &port:"), m_port);
    form->addRow(QString(), m_allowAll);
    form->addRow(QString(), m_followBand);
    form->addRow(QString(), m_switchOn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_enabled);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(m_status);
    layout->addWidget(buttons);

    connect(m_enabled, &QCheckBox::toggled, this, &RemoteControlDialog::optionsChanged);
    connect(m_allowAll, &QCheckBox::toggled, this, &RemoteControlDialog::optionsChanged);
    connect(m_followBand, &QCheckBox::toggled, this, &RemoteControlDialog::optionsChanged);
    connect(m_switchOn, &QCheckBox::toggled, this, &RemoteControlDialog::optionsChanged);
    connect(m_port, &QSpinBox::valueChanged, this, &RemoteControlDialog::optionsChanged);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

RemoteControlDialog::Options RemoteControlDialog::options() const
{
    return {m_enabled->isChecked(),
            m_port->value(),
            m_allowAll->isChecked(),
            {m_followBand->isChecked(), m_switchOn->isChecked()}};
}

void RemoteControlDialog::setOptions(const Options& options)
{
    const QSignalBlocker blockEnabled(m_enabled);
    const QSignalBlocker blockPort(m_port);
    const QSignalBlocker blockAllowAll(m_allowAll);
    const QSignalBlocker blockFollowBand(m_followBand);
    const QSignalBlocker blockSwitchOn(m_switchOn);
    m_enabled->setChecked(options.enabled);
    m_port->setValue(options.port);
    m_allowAll->setChecked(options.allowAll);
    m_followBand->setChecked(options.rules.followBand);
    m_switchOn->setChecked(options.rules.switchOn);
}

void RemoteControlDialog::showStatus(const QString& text, bool isError)
{
    m_status->setText(text);
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::WindowText,
                     isError ? QColor(Qt::red) : this->palette().color(QPalette::WindowText));
    m_status->setPalette(palette);
}

} // namespace orvane
