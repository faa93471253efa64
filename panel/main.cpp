// Orvane: the front panel of a DDS variable-frequency oscillator on a parallel port.

#include "CloseOnSignal.h"
#include "FrontPanel.h"
#include "bands/BandFiles.h"
#include "bands/SettingsStore.h"
#include "panel/toolkit/QtClock.h"
#include "panel/toolkit/QtSystemServices.h"
#include "synth/portio/PortIoFactory.h"
#include "orvane/Version.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

// Builds the panel's services in dependency order and runs the Qt event loop until it ends. The
// settings store and the port backend report problems through the system services' notify, and the
// noticed signal carries each notice to the panel's showNotice. The panel is built from references
// to those services, so the services can take the panel as their parent window only after it
// exists. The port is flushed each time the event dispatcher is about to block, and once more
// after exec returns, so writes made in the last event also reach the trace.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setApplicationVersion(QString::fromLatin1(orvane::kVersion));

    orvane::QtSystemServices system(nullptr);
    orvane::SettingsStore settings(orvane::SettingsStore::defaultPath(),
                                   [&](const std::string& text) {
                                       system.notify(QString::fromStdString(text));
                                   });
    const auto port = orvane::openPortIo(orvane::PortIoOptions::fromEnvironment(),
                                         [&](const std::string& text) {
                                             system.notify(QString::fromStdString(text));
                                         });
    orvane::QtClock clock;
    orvane::FrontPanel panel({*port, clock, system, settings, orvane::defaultBandFolder()});
    system.setParentWindow(&panel);
    QObject::connect(&system, &orvane::QtSystemServices::noticed, &panel,
                     &orvane::FrontPanel::showNotice);

    // The trace reaches its file at the end of every event, so another process can follow it.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [&] { port->flush(); });
    orvane::closeOnTerminationSignals(panel);

    panel.startUp();
    panel.show();
    const int status = QApplication::exec();
    port->flush();
    return status;
}
