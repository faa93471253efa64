// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/help/HelpForm.h"

#include "panel/help/AboutBox.h"
#include "panel/help/ReadableColour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace orvane {
namespace {

// Deletes the windows that close() scheduled for deletion, so the QPointers to them read null at
// once.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts only the help forms that are children of parent, so it works only for forms opened with
// that parent.
int helpWindows(const QWidget& parent)
{
    return static_cast<int>(parent.findChildren<HelpForm*>().size());
}

TEST(HelpForm, OpensOnceHoweverOftenItIsAskedFor)
{
    QWidget mainWindow;
    // A QPointer turns null when the form is deleted, which lets the test see the close destroy
    // the window.
    QPointer<HelpForm> help = HelpForm::showManual(&mainWindow);
    ASSERT_TRUE(help);
    EXPECT_EQ(HelpForm::showManual(&mainWindow), help);
    EXPECT_EQ(helpWindows(mainWindow), 1);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowTitle(), "Orvane Help");
    // The window has no minimise button.
    EXPECT_FALSE(help->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Scrolled down, closed: the next opening is a new window at the top of the manual.
    QScrollBar* scroll = help->richTextBox()->verticalScrollBar();
    // Without a scrollable manual the top-of-manual check at the end would prove nothing.
    ASSERT_GT(scroll->maximum(), 0) << "the manual is longer than the window";
    scroll->setValue(scroll->maximum());
    help->close();
    settle();
    // Closing deletes the form instead of hiding it, so the next showManual() builds a fresh one.
    EXPECT_FALSE(help);
    EXPECT_EQ(helpWindows(mainWindow), 0);

    HelpForm* again = HelpForm::showManual(&mainWindow);
    EXPECT_EQ(helpWindows(mainWindow), 1);
    EXPECT_EQ(again->richTextBox()->verticalScrollBar()->value(), 0);
}

TEST(HelpForm, WithoutAParentItIsStillOneWindow)
{
    // With no parent there is still just one instance: the second call returns the same form.
    QPointer<HelpForm> help = HelpForm::showManual(nullptr);
    EXPECT_EQ(HelpForm::showManual(nullptr), help);
    help->close();
    settle();
    EXPECT_FALSE(help);
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    // A dark theme that leaves the link colour alone: the headings must not rely on it.
    dark.setColor(QPalette::Link, QColor(0x00, 0x00, 0xff));
    return dark;
}

// The colour family a heading must belong to, judged by its strongest colour channel.
enum class Heading { Blue, Red };

// The headings of the manual in their order, with the colour each must carry; in a light and in
// a dark palette each heading keeps its colour and reads on the background (4.5:1 at least).
TEST(HelpForm, ManualHasItsSectionsInOrderWithTheirColoursReadableLightAndDark)
{
    const std::vector<std::pair<QString, Heading>> expected = {
        {"ORVANE HELP", Heading::Blue},
        {"THE INTERFACE", Heading::Blue},
        {"ACCESS TO THE PORT", Heading::Red},
        {"A USB ADAPTER OR A RASPBERRY PI", Heading::Red},
        {"CHECKING THE WIRING", Heading::Red},
        {"TRYING ORVANE WITHOUT HARDWARE", Heading::Red},
        {"CONFIGURING ORVANE", Heading::Blue},
        {"THE MENUS", Heading::Red},
        {"AUTOHIDE", Heading::Red},
        {"PORT", Heading::Red},
        {"DDS CHIP", Heading::Red},
        {"REF OSC FREQUENCY", Heading::Red},
        {"CALIBRATING THE REFERENCE", Heading::Red},
        {"OUTPUT MODE", Heading::Red},
        {"BANDS", Heading::Red},
        {"PWR KEY", Heading::Red},
        {"STBY KEY", Heading::Red},
        {"SCAN MEM KEY", Heading::Red},
        {"SWP KEY", Heading::Red},
        {"THE KEYPAD", Heading::Red},
        {"ENTER KEY", Heading::Red},
        {"STEP KEY", Heading::Red},
        {"M>V KEY", Heading::Red},
        {"V>M KEY", Heading::Red},
        {"KEYBOARD AND MOUSE WHEEL", Heading::Red},
        {"TUNING KNOBS", Heading::Red},
        {"REMOTE CONTROL", Heading::Red},
        {"THE SETTINGS FILE", Heading::Red},
        {"ADDITIONAL HELP", Heading::Red},
    };

    // Runs the same checks once in a light palette built from white and once in the dark palette.
    for (const QPalette& palette : {QPalette(Qt::white), darkPalette()}) {
        SCOPED_TRACE(palette.color(QPalette::Base).name().toStdString());
        QWidget mainWindow;
        HelpForm* help = HelpForm::showManual(&mainWindow);
        help->setPalette(palette);
        // Read from the browser after setPalette on the form, so the palette must reach the
        // browser.
        const QColor background = help->richTextBox()->palette().color(QPalette::Base);
        const QTextDocument* manual = help->richTextBox()->document();

        std::vector<std::pair<QString, Heading>> headings;
        QFont body;
        bool bodySeen = false;
        for (QTextBlock block = manual->begin(); block.isValid(); block = block.next()) {
            // A heading's weight and colour are taken from the first fragment of its block.
            const QTextCharFormat format = block.begin().fragment().charFormat();
            if (block.blockFormat().headingLevel() > 0) {
                const std::string name = block.text().toStdString();
                EXPECT_EQ(format.fontWeight(), QFont::Bold) << name;
                const QColor colour = format.foreground().color();
                // Pure blue (0,0,255) counts as blue. A colour with two equal leading channels,
                // such as (200,0,200), is neither blue nor red and fails the check below.
                const bool blue = colour.blue() > colour.red() && colour.blue() > colour.green();
                const bool red = colour.red() > colour.green() && colour.red() > colour.blue();
                EXPECT_TRUE(blue || red) << name << " " << colour.name().toStdString();
                EXPECT_GE(contrastRatio(colour, background), 4.5) << name;
                headings.emplace_back(block.text(), blue ? Heading::Blue : Heading::Red);
            } else if (!bodySeen && !block.text().isEmpty()) {
                body = format.font();
                bodySeen = true;
            }
        }
        EXPECT_EQ(headings, expected);

        ASSERT_TRUE(bodySeen);
        EXPECT_EQ(body.pointSizeF(), 12.0);
        // Times New Roman where it is installed, else the system's nearest serif face.
        EXPECT_EQ(body.families().value(0), "Times New Roman");
        // The first family asked for is Times New Roman and the last is the generic serif.
        EXPECT_EQ(body.families().value(body.families().size() - 1), "serif");
    }
}

TEST(ReadableColour, KeepsAColourThatReadsAndShiftsOneThatDoesNot)
{
    // Pure blue on white already reads (8.6:1); on near-black it does not (2.4:1) and is lightened.
    EXPECT_EQ(readableOn(Qt::blue, Qt::white), QColor(Qt::blue));
    // The mid-grey background is hard for both colours: each has to move away from 0x80 to reach
    // 4.5:1.
    for (const QColor background : {QColor(Qt::white), QColor(0x1e, 0x1e, 0x1e), QColor(Qt::black),
                                    QColor(0x80, 0x80, 0x80)}) {
        for (const QColor wanted : {QColor(Qt::blue), QColor(Qt::red)}) {
            const QColor shown = readableOn(wanted, background);
            EXPECT_GE(contrastRatio(shown, background), 4.5)
                << wanted.name().toStdString() << " on " << background.name().toStdString();
        }
    }
    // Black on white is the largest ratio the formula allows.
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::black, Qt::white), 21.0);
}

TEST(HelpForm, TheGermanManualHasEveryEnglishSectionInOrderAndOpensOnAGermanDesktop)
{
    // Tables and pictures are counted as tags in the raw HTML, not in the parsed document.
    struct Outline {
        std::vector<std::pair<int, QString>> headings; // level, text
        int tables = 0;
        int pictures = 0;
    };
    const auto outline = [](const QLocale& locale) {
        const QString html = manualHtml(locale);
        QTextDocument document;
        document.setHtml(html);
        Outline found{{},
                      static_cast<int>(html.count(QStringLiteral("<table"))),
                      static_cast<int>(html.count(QStringLiteral("<img")))};
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                found.headings.emplace_back(block.blockFormat().headingLevel(), block.text());
        return found;
    };
    const Outline english = outline(QLocale(QLocale::English, QLocale::UnitedStates));
    const Outline german = outline(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.tables, english.tables);
    EXPECT_EQ(german.pictures, english.pictures);
    ASSERT_EQ(german.headings.size(), english.headings.size());
    for (std::size_t i = 0; i < english.headings.size(); ++i) {
        SCOPED_TRACE(english.headings[i].second.toStdString());
        EXPECT_EQ(german.headings[i].first, english.headings[i].first);
        // Every English heading must have a German heading of the same level at the same place and
        // with different text.
        EXPECT_NE(german.headings[i].second, english.headings[i].second) << "translated";
    }
    EXPECT_EQ(outline(QLocale(QLocale::French, QLocale::France)).headings, english.headings)
        << "a language without a manual of its own reads the English one";

    // The default locale is restored at the end. Only EXPECT checks come before that line, so a
    // failing check still lets it run.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QWidget mainWindow;
    HelpForm* help = HelpForm::showManual(&mainWindow);
    // showManual() picks its language from the default locale, not from the test's arguments.
    EXPECT_EQ(help->richTextBox()->document()->begin().text(), "ORVANE-HILFE");
    QLocale::setDefault(before);
}

TEST(HelpForm, PicturesAreCompiledInAndDraw)
{
    QWidget mainWindow;
    HelpForm* help = HelpForm::showManual(&mainWindow);
    QStringList images;
    for (QTextBlock block = help->richTextBox()->document()->begin(); block.isValid();
         block = block.next()) {
        // Walks every fragment of every block, because images sit inline in the text.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                images << format.toImageFormat().name();
        }
    }
    EXPECT_EQ(images, QStringList({"qrc:/orvane/help/wiring-ft232r.svg",
                                   "qrc:/orvane/help/wiring-raspberry-pi.svg",
                                   "qrc:/orvane/help/calibration-assistant.png"}));
    for (const QString& name : images) {
        // Loads each picture through the browser, the way the view would when drawing it.
        const QVariant picture =
            help->richTextBox()->loadResource(QTextDocument::ImageResource, QUrl(name));
        // The browser hands the file's bytes to the document, which decodes them.
        const QImage image = picture.typeId() == QMetaType::QByteArray
                                 ? QImage::fromData(picture.toByteArray())
                                 : picture.value<QImage>();
        // A null image means the resource is missing or could not be decoded.
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }
}

TEST(HelpForm, OpensWhollyOnTheScreenCentredAcrossAndCanBeResized)
{
    QWidget mainWindow;
    HelpForm* help = HelpForm::showManual(&mainWindow);
    const QRect screen = help->screen()->availableGeometry();
    // Centred across the screen to within one pixel, which allows for an odd leftover.
    EXPECT_LE(std::abs(help->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_TRUE(screen.contains(help->frameGeometry()))
        << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
        << help->frameGeometry().width() << "x" << help->frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();

    // Different minimum and maximum sizes mean the window can be resized.
    EXPECT_NE(help->minimumSize(), help->maximumSize());
    help->resize(640, 480);
    EXPECT_EQ(help->size(), QSize(640, 480));
}

TEST(HelpForm, IsPlacedWithTheFrameItWillGetWhollyOnTheScreen)
{
    // Placed before the window manager framed it: the frame the main window has stands in, so
    // the title bar (30 pixels here) is never above the screen's top nor the frame below it.
    const QRect screen(0, 0, 1024, 700);
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* name;
        QRect client;
        QRect placed;
    };
    const Case cases[] = {
        {"at the top where the system put it", {0, 0, 817, 564}, {103, 30, 817, 564}},
        {"lower, its top kept", {200, 100, 817, 564}, {103, 100, 817, 564}},
        {"too low, lifted", {0, 300, 817, 564}, {103, 132, 817, 564}},
        {"taller than the screen, shrunk", {0, 0, 817, 900}, {103, 30, 817, 666}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Example for the first case: 817 plus 4 and 4 of frame is 825 wide, (1024 - 825) / 2 =
        // 99, plus the left frame of 4 gives x 103. The title bar needs y 30. When lifted, 700 - 4
        // - 564 gives y 132. When shrunk, 700 - 30 - 4 gives a height of 666.
        const QRect placed = placeWhollyOn(screen, c.client, frame);
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(screen.contains(placed.marginsAdded(frame)));
    }
}

TEST(HelpForm, EscAndCtrlWCloseItButEscFirstClosesAnOpenFindBar)
{
    QWidget mainWindow;
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QPointer<HelpForm> help = HelpForm::showManual(&mainWindow);
        // Makes the form the active window so the key clicks reach its shortcuts.
        QApplication::setActiveWindow(help);
        QTest::keyClick(help->richTextBox(), key.key(), key.keyboardModifiers());
        settle();
        EXPECT_FALSE(help);
    }

    QPointer<HelpForm> help = HelpForm::showManual(&mainWindow);
    QApplication::setActiveWindow(help);
    // Ctrl+F shows the find bar and moves the focus to its text field.
    QTest::keyClick(help->richTextBox(), Qt::Key_F, Qt::ControlModifier);
    auto* text = help->findChild<QLineEdit*>("FindText");
    ASSERT_TRUE(text && text->hasFocus());
    QTest::keyClick(text, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(help) << "the first Esc closes the find bar only";
    EXPECT_FALSE(help->findChild<QWidget*>("FindBar")->isVisible());
    // With the find bar hidden again, the same key now closes the whole form.
    QTest::keyClick(help->richTextBox(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(help);
}

TEST(HelpForm, CtrlFFindsInTheManualRoundTheEnd)
{
    QWidget mainWindow;
    HelpForm* help = HelpForm::showManual(&mainWindow);
    QApplication::setActiveWindow(help);
    auto* bar = help->findChild<QWidget*>("FindBar");
    auto* text = help->findChild<QLineEdit*>("FindText");
    auto* status = help->findChild<QLabel*>("FindStatus");
    ASSERT_TRUE(bar && text && status);
    EXPECT_FALSE(bar->isVisible());

    QTest::keyClick(help->richTextBox(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(text->hasFocus());

    // Typed: the first match is selected, and the view has scrolled to it.
    QTest::keyClicks(text, "rigctl");
    // Read afresh on each call, because every key press moves the cursor.
    const auto selection = [&] { return help->richTextBox()->textCursor(); };
    // Lowercased before comparing, because the match may differ in case from what was typed.
    EXPECT_EQ(selection().selectedText().toLower(), "rigctl");
    const int first = selection().selectionStart();

    // Enter goes on to the next match, Shift+Enter back; past the last one, round to the first.
    QTest::keyClick(text, Qt::Key_Return);
    const int second = selection().selectionStart();
    EXPECT_GT(second, first);
    QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection().selectionStart(), first);
    std::vector<int> seen{first};
    // Starting with first in seen keeps the loop from stopping at once. The cap of 50 presses ends
    // it if the search never comes back round to first.
    for (int i = 0; i < 50 && (seen.size() == 1 || seen.back() != first); ++i) {
        QTest::keyClick(text, Qt::Key_Return);
        seen.push_back(selection().selectionStart());
    }
    EXPECT_EQ(seen.back(), first) << "round the end of the manual to the first match";
    // The status line is empty while a match is found.
    EXPECT_EQ(status->text(), "");

    text->clear();
    QTest::keyClicks(text, "no such words here");
    EXPECT_EQ(status->text(), "Not found");

    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
}

TEST(HelpForm, ManualTellsHowToWireReachAndTryTheCard)
{
    // Converted to plain text so the phrases are matched without their HTML tags.
    const QString text = [] {
        QTextDocument document;
        document.setHtml(manualHtml());
        return document.toPlainText();
    }();
    for (const char* needed : {"serial data",
                               "W_CLK",
                               "FQ_UD",
                               "D3 to D6",
                               "18 to 25",
                               "control bit 0 (inverted)",
                               "sudo adduser $USER lp",
                               "log in again",
                               "ORVANE_PORTIO=sim orvane",
                               "auto",
                               "ppdev",
                               "direct",
                               "AD9850",
                               "AD9851",
                               "~/.local/share/Orvane/",
                               "--port-io",
                               "systemctl --user enable trellin.service",
                               "modprobe -a parport_pc ppdev",
                               "Shift+Up",
                               "Page Up",
                               "mouse wheel",
                               "Hamlib NET rigctl",
                               "localhost:4532",
                               "RPRT -9",
                               "Calibrate Reference...",
                               "Reference_Measured_Hz",
                               "fmt.all",
                               "ORVANE_SIM_REFERENCE_HZ"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(needed))) << needed;
}

TEST(AboutBox, CarriesTheVersionLineTheLicencesAndOnlyOk)
{
    // Built without a parent, so no window is needed to inspect the box.
    const auto box = makeAboutBox(nullptr);
    EXPECT_EQ(box->windowTitle(), "Orvane V2.4.1");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_FALSE(box->text().isEmpty());
    // The version line is the whole text and must not run onto a second line; the licences go in
    // the informative text.
    EXPECT_FALSE(box->text().contains('\n')) << "a one-line notice";
    EXPECT_TRUE(box->informativeText().contains("(GPL-3.0-or-later)"));
    EXPECT_TRUE(box->informativeText().contains("libglintar is under the GNU Lesser General "
                                                "Public License, version 3 or later"));
}

} // namespace
} // namespace orvane
