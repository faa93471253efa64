// SPDX-License-Identifier: GPL-3.0-or-later
// Orvane: the front panel of a DDS variable-frequency oscillator on a parallel port.

#include "CloseOnSignal.h"
#include "CommandLine.h"
#include "OrvaneVersion.h"
#include "SingleInstance.h"
#include "bands/BandFiles.h"
#include "panel/menus/PortChoice.h"
#include "panel/window/FrontPanel.h"
#include "settings/SettingsStore.h"
#include "synth/i2c/I2cPortIo.h"
#include "synth/portio/CrashSwitchOff.h"
#include "synth/portio/PortIoFactory.h"
#include "toolkit/QtClock.h"
#include "toolkit/QtSystemServices.h"
#include "toolkit/Translations.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QIcon>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Read before QApplication exists, which needs a display: --help, --version and a mistyped
    // option work without one, and open no window.
    const orvane::CommandLine command = orvane::readCommandLine(
        orvane::argumentList(argc, argv), orvane::PortIoOptions::fromEnvironment());
    if (command.exitStatus) {
        command.printMessage();
        return *command.exitStatus;
    }

    // While sweeping, the display repaints the same few digits once a frame. With X11's
    // shared-memory images Qt waits for the X server before each such paint (it may still be
    // reading the last picture from that memory); sent over the connection instead, a frame
    // costs the window one wake-up and no round trip. A setting of the user's own wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationVersion(QString::fromUtf8(
        orvane::kVersion.data(), static_cast<qsizetype>(orvane::kVersion.size())));
    QApplication::setDesktopFileName("org.orvane.Orvane");
    QApplication::setWindowIcon(QIcon(":/orvane/org.orvane.Orvane.svg"));
    orvane::installTranslations(QLocale(), orvane::translationFolders());

    // Before any file or port is touched: a second run on the same settings or bands only says
    // so.
    orvane::SingleInstance instance(orvane::SettingsStore::defaultPath(),
                                    orvane::defaultBandFolder());
    if (!instance.claim()) {
        std::fprintf(stderr, "%s\n", qPrintable(instance.refusal()));
        return 3;
    }

    orvane::QtSystemServices system(nullptr);
    orvane::SettingsStore settings(
        orvane::SettingsStore::defaultPath(),
        [&](const std::string& text) { system.notify(QString::fromStdString(text)); });
    const orvane::PortNotice notice = [&](const std::string& text) {
        system.notify(QString::fromStdString(text));
    };
    const orvane::PortIoOptions options = orvane::withStoredPort(command.port, settings);
    auto backend = std::make_unique<orvane::PortSwitch>(orvane::openPortAndBus(options, notice));
    orvane::PortSwitch& portSwitch = *backend;
    const auto port = orvane::withTrace(std::move(backend), options, notice);
    // The port as the panel shares it with the card's timeline; set once the panel exists.
    orvane::SharedPort* shared = nullptr;
    orvane::PortChoice choice{[] { return orvane::libFtdiBitBang()->list(); },
                              [] { return orvane::libGpiodLines("orvane")->list(); },
                              [&](const orvane::PortIoOptions& chosen) {
                                  const auto held = shared->hold();
                                  portSwitch.use(orvane::openPortAndBus(chosen, notice));
                              },
                              options, [&] { return portSwitch.simulated(); }};
    orvane::QtClock clock;
    orvane::FrontPanel panel(
        {*port, clock, system, settings, orvane::defaultBandFolder(), &choice, "/dev/input"});
    shared = &panel.model().port();
    system.setParentWindow(&panel);
    QObject::connect(&system, &orvane::QtSystemServices::noticed, &panel,
                     &orvane::FrontPanel::showNotice);

    // The trace reaches its file at the end of every event, so another process can follow it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&] { shared->flush(); });
    orvane::closeOnTerminationSignals(panel);
    orvane::crash::switchCardOffOnFatalSignals();

    QObject::connect(&instance, &orvane::SingleInstance::activationRequested, &panel, [&panel] {
        panel.showNormal();
        panel.raise();
        panel.activateWindow();
    });

    panel.startUp();
    panel.show();
    const int status = QApplication::exec();
    shared->flush();
    return status;
}
