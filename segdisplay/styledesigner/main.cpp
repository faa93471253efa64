// SPDX-License-Identifier: LGPL-3.0-or-later
// glintar-style-designer: a designer for one Glintar display (its property pages, its style
// library, its form saved to and loaded from a file), and a gallery of every mode.
//
//   glintar-style-designer [form.glintar]    design a display, starting from a saved form
//   glintar-style-designer --gallery         every mode side by side
//   --screenshot file.png                paint the window once into a PNG and exit
//   --pages-screenshots folder           save each property page as a PNG and exit

#include "segdisplay/styledesigner/DesignerWindow.h"
#include "segdisplay/styledesigner/Gallery.h"
#include "toolkit/Translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("glintar-style-designer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLINTAR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Design a Glintar seven-segment display: its property pages, its style "
                       "library and its saved form, and a gallery of every mode."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption gallery(QStringLiteral("gallery"),
                                     QStringLiteral("Show every mode side by side."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save the window to <file> and exit."),
                                        QStringLiteral("file"));
    const QCommandLineOption pages(QStringLiteral("pages-screenshots"),
                                   QStringLiteral("Save each property page into <folder>."),
                                   QStringLiteral("folder"));
    parser.addOptions({gallery, screenshot, pages});
    parser.addPositionalArgument(QStringLiteral("form"), QStringLiteral("A saved display form."));

    // The command line is read before the application object opens a display: --help, --version
    // and a mistyped option need none, and without one it would abort. Qt's own options (such as
    // -platform) are not taken here; their environment variables are.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString name = QCoreApplication::applicationName();
    if (!parser.parse(arguments)) {
        std::fputs(
            qPrintable(QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(name, parser.errorText())),
            stderr);
        return 2;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot know the program's name.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"), name)),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::fputs(qPrintable(name + ' ' + QCoreApplication::applicationVersion() + '\n'), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    // Its windows and Qt's stock buttons in the user's language, from the catalogues Orvane
    // installs.
    orvane::installTranslations(QLocale(), orvane::translationFolders());

    std::unique_ptr<QWidget> window;
    if (parser.isSet(gallery)) {
        window = makeGallery();
    } else {
        auto designer = std::make_unique<DesignerWindow>();
        if (!parser.positionalArguments().isEmpty() &&
            !designer->open(parser.positionalArguments().constFirst()))
            return 1;
        if (parser.isSet(pages))
            return designer->savePageScreenshots(parser.value(pages)) ? 0 : 1;
        window = std::move(designer);
    }

    if (parser.isSet(screenshot)) {
        if (parser.isSet(gallery))
            window->adjustSize();
        return window->grab().save(parser.value(screenshot)) ? 0 : 1;
    }
    window->show();
    return QApplication::exec();
}
