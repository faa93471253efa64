// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/portio/PortIoFactory.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

// What Orvane was asked for on its command line. Read before any window or display connection
// exists, so that --help, --version and a mistyped option work on a machine without a display.
struct CommandLine {
    // The port backend and trace: ORVANE_PORTIO and ORVANE_PORT_TRACE, each overridden by its
    // option when given.
    PortIoOptions port;
    // Set when the program must end at once with this status (help, version, a bad command
    // line); `message` is then for stdout when the status is 0 and for stderr otherwise.
    std::optional<int> exitStatus;
    QString message;

    // Prints `message` where it belongs.
    void printMessage() const;
};

// `arguments` starts with the program's name, as argv does.
CommandLine readCommandLine(const QStringList& arguments, PortIoOptions environment);
QStringList argumentList(int argc, char* argv[]);

} // namespace orvane
