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

    // --help and --version are answered before the application object opens a display: they need
    // none, and without one it would abort. Anything the parser cannot read yet (Qt's own
    // options) waits for the full reading below.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (parser.parse(arguments) && (parser.isSet(help) || parser.isSet(version))) {
        std::fputs(qPrintable(parser.isSet(help)
                                  ? parser.helpText()
                                  : QCoreApplication::applicationName() + ' ' +
                                        QCoreApplication::applicationVersion() + '\n'),
                   stdout);
        return 0;
    }

    QApplication app(argc, argv);
    parser.process(app);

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
