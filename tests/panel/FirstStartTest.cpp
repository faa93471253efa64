// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelFixture.h"

#include <QAction>
#include <QLabel>
#include <fstream>

namespace orvane::test {
namespace {

const QString kNoBand = "No band yet: Band > New creates one";

// A first start: no band file anywhere. The offer of the usual bands comes once the window is
// up, so each test lets the posted events run after start().
class FirstStart : public PanelTest {
protected:
    void startAndOffer()
    {
        start();
        QCoreApplication::processEvents();
    }
    QLabel* noBandLine() { return control<QLabel>("NoBandLine"); }
    QString coverText() { return control<QLabel>("GreyDisplayBox")->text(); }
    QString displayName() { return control("Glintar1")->accessibleName(); }
    bool noBandShown() { return noBandLine()->isVisible() && coverText() == kNoBand; }
    bool bandFileExists(int n) { return std::filesystem::exists(bandFilePath(bandFolder(), n)); }
};

TEST_F(FirstStart, SaysSoOffersTheUsualBandsAndWritesNothingWhenNoneIsChosen)
{
    start();
    EXPECT_EQ(noBandLine()->text(), kNoBand);
    EXPECT_TRUE(noBandShown()) << "on the status line and on the dark display";
    // What task bars and screen readers hear: the program's name, and no frequency nobody tuned.
    EXPECT_EQ(p().windowTitle(), "Orvane");
    EXPECT_EQ(displayName(), "Frequency display, no band yet");
    ASSERT_TRUE(system.offers.empty()) << "asked only once the window is up";

    QCoreApplication::processEvents();
    ASSERT_EQ(system.offers.size(), 1u);
    const QStringList& items = system.offers[0].items;
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.front(), "160m: 1,800,000 to 2,000,000 Hz");
    EXPECT_EQ(items.back(), "10m: 28,000,000 to 29,700,000 Hz");

    for (int n = 1; n <= BandTable::kSlots; ++n) {
        EXPECT_FALSE(bandFileExists(n)) << n;
        EXPECT_TRUE(p().bandMenus().newItem(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(noBandShown());
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{888, 4}, {888, 0}}));
}

TEST_F(FirstStart, TheStatusLineShowsTheUsualMessagesWholeAndGivesTheRoomBack)
{
    // What the port backends and station software say, beside the hint about bands: each is read
    // whole in its box, without hovering, the window growing by the lines it needs. (Run at
    // twice the font size too.)
    const QString messages[] = {
        "Simulated daughtercard in use. No parallel port at 0x378 (is kernel module parport_pc "
        "loaded?).",
        "Simulated daughtercard in use. Cannot use /dev/parport0 (Permission denied).",
        "Cannot write the port trace /home/user/orvane-trace.txt: No space left on device",
        "Station software asked for 14,074,000 Hz: no stored band holds it",
    };
    start();
    p().show();
    ASSERT_TRUE(noBandLine()->isVisible());
    auto* line = control<QLabel>("NoticeLine");
    const int quietHeight = p().height();
    // The window takes its new size, then lays out its status line.
    const auto settle = [] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    const auto inWindow = [&](QWidget* w) {
        return QRect(w->mapTo(&p(), QPoint(0, 0)), w->size());
    };
    for (const QString& message : messages) {
        SCOPED_TRACE(message.toStdString());
        p().showNotice(message);
        settle();
        EXPECT_EQ(line->text(), message);
        EXPECT_EQ(line->toolTip(), "");
        EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        EXPECT_TRUE(p().rect().contains(inWindow(line))) << "the box lies within the window";
        EXPECT_FALSE(inWindow(line).intersects(inWindow(noBandLine())));
    }
    p().showNotice("Active");
    settle();
    EXPECT_EQ(p().height(), quietHeight) << "a short message gives the room back";
}

TEST_F(FirstStart, ChosenBandsFillTheSlotsInOrderAndTheFirstIsReadyForPwr)
{
    system.choices.push_back({0, 3, 5}); // 160m, 40m, 20m
    startAndOffer();

    const std::vector<BandConfig> expected = {bandRecord(1, "160m", 1800000, 2000000),
                                              bandRecord(2, "40m", 7000000, 7300000),
                                              bandRecord(3, "20m", 14000000, 14350000)};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(readBandFile(bandFilePath(bandFolder(), n)), expected[std::size_t(n - 1)]);
        EXPECT_TRUE(p().bandMenus().loadItem(n)->isEnabled());
        for (QAction* item : {p().bandMenus().loadItem(n), p().bandMenus().editItem(n)})
            EXPECT_EQ(item->text(), QStringList({"160m", "40m", "20m"})[n - 1]) << "no padding";
    }
    EXPECT_FALSE(bandFileExists(4));
    EXPECT_TRUE(p().bandMenus().newItem(4)->isEnabled());
    EXPECT_FALSE(noBandLine()->isVisible());
    EXPECT_EQ(coverText(), "");

    // Ready, not sent: the card hears of the band at PWR.
    EXPECT_EQ(p().model().band().activeBand, 1);
    EXPECT_EQ(display(), 1800000);
    EXPECT_EQ(p().windowTitle(), "160m — Orvane");
    nextFrame(); // the display follows the model at the screen's pace
    EXPECT_EQ(displayName(), "Frequency 1,800,000 Hz");
    EXPECT_EQ(takeWrites(), (std::vector<PortWrite>{{888, 4}, {888, 0}}));
    switchOn();
    EXPECT_EQ(sentHz(), 1800000);

    // Deleting the last band brings the hint back.
    for (int n = 1; n <= 3; ++n) {
        system.answers.push_back(SystemServices::Answer::Ok);
        p().bandMenus().deleteItem(n)->trigger();
    }
    EXPECT_TRUE(noBandLine()->isVisible());
    EXPECT_EQ(displayName(), "Frequency display, no band yet");
    p().close();
    EXPECT_EQ(settings.read("App_Number"), "1");
}

TEST_F(FirstStart, ABandFolderThatCannotBeWrittenIsToldOnceAndTheHintStays)
{
    std::ofstream(bandFolder()) << "a file where the band folder belongs";
    system.choices.push_back({0, 1, 2});
    start();
    const auto before = system.notices.size();
    QCoreApplication::processEvents();
    ASSERT_EQ(system.notices.size(), before + 1) << system.notices.join('\n').toStdString();
    EXPECT_TRUE(system.notices.back().contains("APP1.dat")) << system.notices.back().toStdString();
    EXPECT_FALSE(p().bandMenus().anyBandPresent());
    EXPECT_TRUE(noBandShown());
    EXPECT_EQ(p().model().band().activeBand, 0);
}

TEST_F(FirstStart, NothingIsOfferedOrHintedWhenABandIsStored)
{
    writeBand(9, bandRecord(9, "30m", 10100000, 10150000));
    startAndOffer();
    EXPECT_TRUE(system.offers.empty());
    EXPECT_FALSE(noBandLine()->isVisible());
    EXPECT_EQ(coverText(), "");
}

} // namespace
} // namespace orvane::test
