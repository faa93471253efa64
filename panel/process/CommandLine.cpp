// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "OrvaneVersion.h"

#include <QCommandLineParser>
#include <cstdio>

namespace orvane {

namespace {

constexpr int kBadCommandLine = 2;

CommandLine badCommandLine(CommandLine command, const QString& why)
{
    command.exitStatus = kBadCommandLine;
    command.message = QStringLiteral("orvane: %1\nTry 'orvane --help'.\n").arg(why);
    return command;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, PortIoOptions environment)
{
    CommandLine command{std::move(environment), std::nullopt, {}};

    QCommandLineParser parser;
    // -platform and the like would otherwise read as a bundle of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Front panel of a DDS variable-frequency oscillator (AD9850/AD9851) on a parallel port."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption portIo(
        QStringLiteral("port-io"),
        QStringLiteral("How the card is reached: %1 (as ORVANE_PORTIO; this option wins).")
            .arg(QString::fromStdString(portIoModeList())),
        QStringLiteral("mode"));
    const QCommandLineOption portTrace(
        QStringLiteral("port-trace"),
        QStringLiteral("Append every port write that went out to <file>, or write the card's "
                       "lines as a Value Change Dump when it ends in .vcd (as ORVANE_PORT_TRACE; "
                       "this option wins)."),
        QStringLiteral("file"));
    parser.addOptions({help, version, portIo, portTrace});

    if (!parser.parse(arguments))
        return badCommandLine(std::move(command), parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return badCommandLine(std::move(command),
                              QStringLiteral("unexpected argument '%1'.")
                                  .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        command.exitStatus = 0;
        // Without an application object Qt cannot know the program's name.
        command.message = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                    QStringLiteral("orvane"));
        return command;
    }
    if (parser.isSet(version)) {
        command.exitStatus = 0;
        command.message =
            QStringLiteral("orvane %1\n").arg(QLatin1String(kVersion.data(), kVersion.size()));
        return command;
    }
    if (parser.isSet(portIo)) {
        const QString mode = parser.value(portIo);
        if (!isPortIoMode(mode.toStdString()))
            return badCommandLine(std::move(command),
                                  QStringLiteral("--port-io must be one of %1, not '%2'.")
                                      .arg(QString::fromStdString(portIoModeList()), mode));
        command.port.mode = mode.toStdString();
    }
    if (parser.isSet(portTrace))
        command.port.tracePath = parser.value(portTrace).toStdString();
    return command;
}

QStringList argumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void CommandLine::printMessage() const
{
    std::fputs(message.toLocal8Bit().constData(), exitStatus == 0 ? stdout : stderr);
}

} // namespace orvane
