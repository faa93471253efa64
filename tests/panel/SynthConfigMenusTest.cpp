// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/menus/SynthConfigMenus.h"

#include "panel/menus/ReferenceOscillatorDialog.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "synth/DoTheMath.h"
#include "tests/support/RecordingPortIo.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace orvane {
namespace {

namespace keys = settings_keys;

// The front panel's side of the menus: a window, its Program menu, the configuration the port
// link reads, and a resend that loads the displayed frequency as the panel will.
struct Panel {
    // Builds the menus on a bare window and Program menu, with a resend that stands in for the
    // panel's. With restore false the items stay as constructed, before anything stored is
    // applied; the first test checks that state.
    Panel(SettingsStore& store, bool restore = true)
    {
        // Each resend turns the displayed frequency, band offset and correction into a VFO
        // frequency, loads it with the configuration in force at that moment, and keeps the
        // result. The length of sent therefore counts the resends the menus asked for.
        menus = new SynthConfigMenus(window, *program, store, config, [this] {
            sent.push_back(
                doTheMath(calcVfoFreq(displayHz, bandOffset, bandCorrection), config, link));
        });
        // Restoring reads the store into config and the items. On an empty store this leaves
        // SynthConfig at its defaults, sends nothing and creates no file.
        if (restore)
            menus->restore();
    }

    // Searches every descendant of the window by object name. A name that is not found adds a
    // non-fatal failure naming it, so the test goes on and reports each missing item.
    QAction* item(const char* name) const
    {
        auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
        if (!action)
            ADD_FAILURE() << "no menu item " << name;
        return action;
    }
    // The dialog belongs to the menus, so a restarted Panel gets a new dialog that shows the
    // restored option and crystal.
    ReferenceOscillatorDialog& dialog() const { return menus->referenceOscillatorDialog(); }
    // The type narrows the search: a control that exists under this name but is a different widget
    // type is not found and is reported as missing.
    template <typename Widget> Widget* control(const char* name) const
    {
        auto* widget = dialog().findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            ADD_FAILURE() << "no control " << name;
        return widget;
    }
    // Clears the box and types through key events rather than calling setText, so the dialog's
    // edit handling sees the change a person would make. Typing after a refusal relies on this to
    // hide the message.
    void typeCrystal(const QString& text) const
    {
        auto* box = control<QLineEdit>("RefOscTextBox");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    // A left mouse click works for the push buttons and for the X1/X6 radio buttons alike.
    void click(const char* name) const
    {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }

    // Declared before program, which takes it as parent, and before menus. Destroying the window
    // deletes both.
    QWidget window;
    QMenu* program = new QMenu(QStringLiteral("&Program"), &window);
    SynthConfig config;
    RecordingPortIo io;
    // Declared after io and config, so both exist when the link is built on them.
    PortLink link{io, config};
    // The frequency every resend loads unless a test changes it: 14.2 MHz, which an AD9833 refuses
    // once it is doubled by X2.
    double displayHz = 14200000;
    std::int32_t bandOffset = 0;
    std::int32_t bandCorrection = 0;
    // One entry per resend, in the order the menus asked for them.
    std::vector<LoadResult> sent;
    SynthConfigMenus* menus = nullptr; // owned by the window
};

// Each test gets a fresh temporary directory. The settings file sits in a subfolder that does not
// exist until a write creates it.
class SynthConfigMenusTest : public testing::Test {
protected:
    // Opens a second store on the same path for every read, so the value comes from the file on
    // disk and not from the store under test. A missing key reads as "<absent>".
    std::string stored(std::string_view key) const
    {
        return SettingsStore(file, {}).read(key).value_or("<absent>");
    }
    // Reads in binary so that key order, case and line endings are compared byte for byte.
    std::string fileText() const
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::TempDir dir;
    std::filesystem::path file = dir.path / "Orvane" / "Orvane.conf";
    SettingsStore store{file, {}};
};

// Built without restore, so the port and output-mode items show the unchecked state they are
// constructed with.
TEST_F(SynthConfigMenusTest, TheGroupsCarryTheirNamesAndCaptions)
{
    Panel panel(store, false);
    QStringList groups;
    for (QAction* a : panel.program->actions())
        groups << a->objectName() + "=" + a->text();
    EXPECT_EQ(groups.join(", ").toStdString(),
              "mnuSetPort=&Port, mnuPgmChipType=&DDS Chip, mnuPgmOscFreq=&Ref Osc Frequency, "
              "mnuSetMode=&Output Mode");

    // Each item's object name with its exact caption, including any ampersand.
    const std::pair<const char*, const char*> items[] = {
        {"mnuSetLpt1", "LPT1"},
        {"mnuSetLpt2", "LPT2"},
        {"mnuSetLpt3", "LPT3"},
        {"mnuSet9850", "AD9850"},
        {"mnuSet9851", "AD9851"},
        {"mnuPgmStandardFreq", "&Standard Frequency"},
        {"mnuPgmCustFreq", "&Custom Frequency"},
        {"mnuSetX1", "X1"},
        {"mnuSetX2", "X2"},
        {"mnuSetX4", "X4"}};
    for (const auto& [name, caption] : items)
        EXPECT_EQ(panel.item(name)->text().toStdString(), caption);
    // As designed, before the restore: no port and no output mode chosen.
    for (const char* name :
         {"mnuSetLpt1", "mnuSetLpt2", "mnuSetLpt3", "mnuSetX1", "mnuSetX2", "mnuSetX4"})
        EXPECT_FALSE(panel.item(name)->isChecked()) << name;
}

// Defaults come from restore alone: LPT1, X1, AD9850 and the standard clock.
TEST_F(SynthConfigMenusTest, AnEmptyStoreStartsOnLpt1WithTheAD9850At100MHz)
{
    Panel panel(store);
    for (const char* name : {"mnuSetLpt1", "mnuSetX1", "mnuSet9850", "mnuPgmStandardFreq"})
        EXPECT_TRUE(panel.item(name)->isChecked()) << name;
    for (const char* name :
         {"mnuSetLpt2", "mnuSetLpt3", "mnuSetX2", "mnuSetX4", "mnuSet9851", "mnuPgmCustFreq"})
        EXPECT_FALSE(panel.item(name)->isChecked()) << name;
    EXPECT_EQ(panel.item("mnuPgmStandardFreq")->text(), "Standard 100 MHz");
    EXPECT_EQ(panel.item("mnuPgmCustFreq")->text(), "Custom Frequency");
    EXPECT_EQ(panel.config, SynthConfig{});
    EXPECT_TRUE(panel.sent.empty());
    EXPECT_FALSE(std::filesystem::exists(file)); // reading writes nothing
}

// These items change only the port or the scaling, so they are saved but nothing is loaded and the
// port sees no write.
TEST_F(SynthConfigMenusTest, PortAndOutputModeAreSavedAtOnceAndSendNothing)
{
    Panel panel(store);
    panel.item("mnuSetLpt2")->trigger();
    EXPECT_EQ(stored(keys::kBaseAddress), "632");
    EXPECT_EQ(panel.config.portBase, 632);
    panel.item("mnuSetLpt2")->trigger(); // choosing the checked item again keeps it checked
    EXPECT_TRUE(panel.item("mnuSetLpt2")->isChecked());
    EXPECT_FALSE(panel.item("mnuSetLpt1")->isChecked());

    panel.item("mnuSetX4")->trigger();
    EXPECT_EQ(stored(keys::kMultiplier), "4");
    EXPECT_EQ(panel.config.outputMultiplier, 4);
    EXPECT_TRUE(panel.item("mnuSetX4")->isChecked());
    EXPECT_FALSE(panel.item("mnuSetX1")->isChecked());

    EXPECT_TRUE(panel.sent.empty());
    EXPECT_TRUE(panel.io.writes.empty());
}

// The chip items are the ones that resend, because the clock changes with the chip.
TEST_F(SynthConfigMenusTest, ChipItemsSaveTheChipAndClockAndResendWithTheNewClock)
{
    Panel panel(store);
    panel.item("mnuSet9851")->trigger();
    // The AD9851's standard clock is its 30 MHz crystal times 6.
    EXPECT_EQ(stored(keys::kClockFreq), "180");
    // Read under a lowercase key and still found, which shows the store matches key names without
    // regard to case.
    EXPECT_EQ(stored("9850_checked"), "False");
    // Only the two keys the chip item touched are written, under one section, in this order.
    EXPECT_EQ(fileText(), "[StartUp]\nClock_Freq=180\n9850_Checked=False\n");
    ASSERT_EQ(panel.sent.size(), 1u);
    // 14,200,000 / 180,000,000 × 2^32 = 338,825,197.6, and the word keeps the whole part,
    // 338,825,197.
    EXPECT_EQ(panel.sent[0].tuningWord, 338825197);
    EXPECT_EQ(panel.sent[0].serialLoadWord, "0000000100010100001100100000111111101101");
    EXPECT_EQ(panel.item("mnuPgmStandardFreq")->text(), "Standard 30 MHz");
    EXPECT_TRUE(panel.item("mnuSet9851")->isChecked());
    EXPECT_FALSE(panel.item("mnuSet9850")->isChecked());
    // Choosing the AD9851 selects X6 in the dialog and enables X1 beside it.
    EXPECT_TRUE(panel.control<QRadioButton>("PLL6")->isChecked());
    EXPECT_TRUE(panel.control<QRadioButton>("PLL1")->isEnabled());

    panel.item("mnuSet9850")->trigger();
    EXPECT_EQ(stored(keys::kClockFreq), "100");
    EXPECT_EQ(stored(keys::k9850Checked), "True");
    EXPECT_EQ(panel.sent.size(), 2u);
    // Going back to the AD9850 clears the control prefix that the AD9851 with X6 had set.
    EXPECT_EQ(panel.config.controlPrefix, kPrefixAllZero);

    // A restart finds the chip saved under one key whatever its case.
    Panel restarted(store);
    EXPECT_TRUE(restarted.item("mnuSet9850")->isChecked());
}

// Choosing values that are already chosen must rewrite each key with the same text, so the file
// stays identical.
TEST_F(SynthConfigMenusTest, AnOldFileIsReadAndWrittenBackByteForByte)
{
    // A file as every earlier version wrote it, with an AD9851 on a custom crystal.
    const std::string old = "[StartUp]\nBaseAddress=632\nMultiplier=2\nClock_Freq=150\n"
                            "9850_Checked=False\nPLL_On=True\nCustom Freq Flag=True\n";
    {
        // The subfolder does not exist yet, and the stream cannot create it.
        std::filesystem::create_directories(file.parent_path());
        // Binary, so the bytes on disk are exactly the string and the later comparison is exact.
        std::ofstream(file, std::ios::binary) << old;
    }
    Panel panel(store);
    EXPECT_TRUE(panel.item("mnuSet9851")->isChecked());
    // Clock_Freq is taken as written, with no check against the chip's standard clock.
    EXPECT_EQ(panel.config.refClockMHz, 150.0f);
    EXPECT_FALSE(panel.config.ddsChip);

    // Every item of the older chips saves what it always saved: choosing what is chosen, and
    // saving the crystal shown, leave the file as it was.
    panel.item("mnuSetLpt2")->trigger();
    panel.item("mnuSetX2")->trigger();
    panel.item("mnuPgmCustFreq")->trigger();
    panel.click("RefOscButton");
    // Port, mode, chip flag, PLL and custom flag were each written again, unchanged and in place.
    EXPECT_EQ(fileText(), old);

    // An AD9833 is stored beside them; the AD9851's keys stay as they were.
    panel.item("mnuSet9833")->trigger();
    // The AD9833 adds its own key and sets a 25 MHz clock, while the AD9851 keys keep the values
    // from the old file.
    EXPECT_EQ(stored(keys::kDdsChip), "AD9833");
    EXPECT_EQ(stored(keys::kClockFreq), "25");
    EXPECT_EQ(stored(keys::k9850Checked), "False");
    EXPECT_EQ(stored(keys::kPllOn), "True");
    ASSERT_FALSE(panel.sent.empty());
    // 14.2 MHz × 2 = 28.4 MHz, above the 12.5 MHz limit, so the load is refused and not sent.
    EXPECT_EQ(panel.sent.back().refusal, LoadRefusal::AboveChipRange)
        << "14.2 MHz times 2 is beyond the 12.5 MHz an AD9833 makes";
    {
        // Scoped so the restarted panel and its window are gone before the first panel is used
        // again.
        Panel restarted(store);
        EXPECT_TRUE(restarted.item("mnuSet9833")->isChecked());
        EXPECT_FALSE(restarted.item("mnuSet9851")->isChecked());
        EXPECT_EQ(restarted.item("mnuPgmStandardFreq")->text(), "Standard 25 MHz");
        EXPECT_EQ(chipOf(restarted.config), ChipKind::AD9833);
    }

    // Back to the AD9851 on its crystal: the file is the old one again.
    panel.item("mnuSet9851")->trigger();
    // Leaving the AD9833 removes the chip key instead of writing an empty one.
    EXPECT_EQ(stored(keys::kDdsChip), "<absent>");
    panel.item("mnuPgmCustFreq")->trigger();
    // With PLL_On still True the crystal is multiplied by 6: 25 × 6 = 150, the Clock_Freq of the
    // old file.
    panel.typeCrystal("25");
    panel.click("RefOscButton");
    EXPECT_EQ(fileText(), "[StartUp]\nBaseAddress=632\nMultiplier=2\nClock_Freq=150\n"
                          "9850_Checked=False\nPLL_On=True\nCustom Freq Flag=True\n");
}

// The chip menu lists exactly the five chips, in this order.
TEST_F(SynthConfigMenusTest, EachChipIsOfferedWithItsStandardClock)
{
    Panel panel(store);
    const QList<QAction*> chips =
        panel.window.findChild<QMenu*>(QStringLiteral("mnuPgmChipType"))->actions();
    QStringList names;
    for (QAction* chip : chips)
        names << chip->objectName() + "=" + chip->text();
    EXPECT_EQ(names.join(", ").toStdString(),
              "mnuSet9850=AD9850, mnuSet9851=AD9851, mnuSet9833=AD9833, mnuSet9834=AD9834, "
              "mnuSetSi5351A=Si5351A");
    // For each chip, choosing it checks only its own item, takes the first standard clock and
    // returns to the standard-frequency item. The chip key is written only for chips that have a
    // settings token.
    for (const ChipSpec& chip : chipTable()) {
        SCOPED_TRACE(chip.menuName);
        panel.item(std::string(chip.itemName).c_str())->trigger();
        for (QAction* item : chips)
            EXPECT_EQ(item->isChecked(), item->objectName().toStdString() == chip.itemName);
        EXPECT_EQ(panel.config.refClockMHz, chip.standardClocksMHz.front());
        EXPECT_TRUE(panel.item("mnuPgmStandardFreq")->isChecked());
        EXPECT_EQ(stored(keys::kDdsChip),
                  chip.settingsToken.empty() ? "<absent>" : std::string(chip.settingsToken));
    }
}

// The dialog opens non-modal with the focus in the crystal box.
TEST_F(SynthConfigMenusTest, ACustomCrystalWithX6IsSavedAndResent)
{
    Panel panel(store);
    panel.item("mnuSet9851")->trigger();
    panel.item("mnuPgmCustFreq")->trigger();
    ASSERT_TRUE(panel.dialog().isVisible());
    EXPECT_FALSE(panel.dialog().isModal());
    EXPECT_EQ(panel.dialog().focusWidget(), panel.control<QLineEdit>("RefOscTextBox"));
    EXPECT_EQ(panel.control<QLineEdit>("RefOscTextBox")->text(), "30"); // 180 / 6
    EXPECT_TRUE(panel.control<QRadioButton>("PLL6")->isChecked());

    panel.bandOffset = -9000000; // the panel's resend mirrors below the offset, as CalcVfoFreq
    panel.bandCorrection = -150;
    panel.displayHz = 5000000;
    panel.typeCrystal("30");
    panel.click("RefOscButton");

    EXPECT_FALSE(panel.dialog().isVisible());
    EXPECT_EQ(stored(keys::kClockFreq), "180");
    EXPECT_EQ(stored(keys::kPllOn), "True");
    EXPECT_EQ(stored(keys::kCustomFreqFlag), "True");
    EXPECT_EQ(panel.item("mnuPgmCustFreq")->text(), "Custom 30 MHz");
    EXPECT_TRUE(panel.item("mnuPgmCustFreq")->isChecked());
    EXPECT_FALSE(panel.item("mnuPgmStandardFreq")->isChecked());
    // One resend for the chip change and one for Save.
    ASSERT_EQ(panel.sent.size(), 2u);
    // 95,447,296 is 4,000,150 Hz on a 180 MHz clock (4,000,150 / 180,000,000 × 2^32 =
    // 95,447,296.8, whole part kept). That is the 4 MHz between display and offset, moved by the
    // 150 Hz correction.
    EXPECT_EQ(panel.sent[1].tuningWord, 95447296);
    EXPECT_EQ(panel.sent[1].serialLoadWord, "0000000100000101101100000110100100000000");
}

// The first panel is scoped so that the second one reads only what was written to the file.
TEST_F(SynthConfigMenusTest, ACustomCrystalWithX1DrivesTheChipDirectlyAfterARestartToo)
{
    {
        Panel panel(store);
        panel.item("mnuSet9851")->trigger();
        panel.item("mnuPgmCustFreq")->trigger();
        panel.click("PLL1");
        panel.typeCrystal("30");
        panel.click("RefOscButton");
        EXPECT_EQ(panel.config.refClockMHz, 30.0f);
        // With X1 the AD9851 gets the same all-zero prefix as the AD9850, and the clock is the
        // crystal itself.
        EXPECT_EQ(panel.config.controlPrefix, kPrefixAllZero);
        EXPECT_EQ(stored(keys::kClockFreq), "30");
        EXPECT_EQ(stored(keys::kPllOn), "False");
    }
    Panel restarted(store);
    EXPECT_EQ(restarted.config.refClockMHz, 30.0f);
    EXPECT_EQ(restarted.config.controlPrefix, kPrefixAllZero);
    EXPECT_EQ(restarted.item("mnuPgmCustFreq")->text(), "Custom 30 MHz");
    EXPECT_TRUE(restarted.item("mnuPgmCustFreq")->isChecked());
    EXPECT_EQ(restarted.control<QLineEdit>("RefOscTextBox")->text(), "30");
    EXPECT_TRUE(restarted.control<QRadioButton>("PLL1")->isChecked());
    // Restoring sets up the chip and clock but never resends.
    EXPECT_TRUE(restarted.sent.empty());
}

TEST_F(SynthConfigMenusTest, ATypedUnitAndLeadingBlankAreTakenAndShownAsTyped)
{
    Panel panel(store);
    panel.item("mnuPgmCustFreq")->trigger();
    // X6 is offered only for the AD9851, so it is disabled on the default AD9850.
    EXPECT_FALSE(panel.control<QRadioButton>("PLL6")->isEnabled());
    EXPECT_EQ(panel.control<QLineEdit>("RefOscTextBox")->text(), "100");
    panel.typeCrystal(" 125.5 MHz");
    panel.click("RefOscButton");
    EXPECT_EQ(panel.config.refClockMHz, 125.5f);
    EXPECT_EQ(stored(keys::kClockFreq), "125.5");
    // With the AD9850 there is no PLL key to write.
    EXPECT_EQ(stored(keys::kPllOn), "<absent>"); // only saved for the AD9851
    // The caption wraps the typed text unchanged, so the leading blank and the typed unit both
    // show next to the added " MHz".
    EXPECT_EQ(panel.item("mnuPgmCustFreq")->text(), "Custom  125.5 MHz MHz");

    // Back to the standard clock: the flag is cleared and saved.
    panel.item("mnuPgmStandardFreq")->trigger();
    EXPECT_EQ(stored(keys::kClockFreq), "100");
    EXPECT_EQ(stored(keys::kCustomFreqFlag), "False");
    EXPECT_EQ(panel.item("mnuPgmCustFreq")->text(), "Custom Frequency");
    // Saving the custom crystal and returning to the standard clock each caused one resend.
    EXPECT_EQ(panel.sent.size(), 2u);
}

// A refused crystal must leave the file, the configuration, the resends and the captions exactly
// as they were.
TEST_F(SynthConfigMenusTest, ACrystalFrequencyGivingNoUsableClockIsRefusedInTheDialog)
{
    Panel panel(store);
    panel.item("mnuSet9851")->trigger();
    const std::string fileBefore = fileText();
    const SynthConfig configBefore = panel.config;
    panel.item("mnuPgmCustFreq")->trigger();
    auto* refusal = panel.control<QLabel>("RefOscRefusal");
    // 800 MHz with X6 is a clock no tuning word places to the hertz.
    for (const char* typed : {"", "abc", "0", "-30", " 0.0 MHz", "800", "1e300"}) {
        panel.typeCrystal(QString::fromLatin1(typed));
        panel.click("RefOscButton");
        EXPECT_TRUE(panel.dialog().isVisible()) << typed;
        EXPECT_TRUE(refusal->isVisible()) << typed;
        EXPECT_EQ(refusal->text(), "Enter a crystal frequency above 0 MHz that gives a clock of "
                                   "at most 4294.967 MHz.");
        // After each refusal the focus goes back to the box so the text can be corrected.
        EXPECT_EQ(panel.dialog().focusWidget(), panel.control<QLineEdit>("RefOscTextBox"));
    }
    EXPECT_EQ(fileText(), fileBefore);
    EXPECT_EQ(panel.config, configBefore);
    EXPECT_EQ(panel.sent.size(), 1u); // the chip change only
    EXPECT_EQ(panel.item("mnuPgmCustFreq")->text(), "Custom Frequency");
    EXPECT_TRUE(panel.item("mnuPgmStandardFreq")->isChecked());

    // Typing again takes the message away; a usable frequency is then saved.
    QTest::keyClicks(panel.control<QLineEdit>("RefOscTextBox"), "2");
    EXPECT_FALSE(refusal->isVisible());
    panel.click("RefOscButton");
    EXPECT_FALSE(panel.dialog().isVisible());
    // The refused text was selected, so the 2 replaced it: a 2 MHz crystal with X6.
    EXPECT_EQ(stored(keys::kClockFreq), "12");
}

// Cancel discards both the typed crystal and the X1 choice from the file and the configuration.
TEST_F(SynthConfigMenusTest, CancelChangesNothing)
{
    Panel panel(store);
    panel.item("mnuSet9851")->trigger();
    const std::string fileBefore = fileText();
    panel.item("mnuPgmCustFreq")->trigger();
    panel.typeCrystal("50");
    panel.click("PLL1");
    panel.click("RefOscCancel");
    EXPECT_FALSE(panel.dialog().isVisible());
    EXPECT_EQ(fileText(), fileBefore);
    EXPECT_EQ(panel.config.refClockMHz, 180.0f);
    EXPECT_EQ(panel.sent.size(), 1u);

    // The dialog keeps the option for the run: X1 is still chosen, and the text is the crystal
    // that gives the clock in use with it.
    panel.item("mnuPgmCustFreq")->trigger();
    EXPECT_TRUE(panel.control<QRadioButton>("PLL1")->isChecked());
    // With X1 the text box shows the clock in use divided by 1, so 180.
    EXPECT_EQ(panel.control<QLineEdit>("RefOscTextBox")->text(), "180");
    panel.click("PLL6");
    panel.click("RefOscCancel");
    panel.item("mnuPgmCustFreq")->trigger();
    EXPECT_TRUE(panel.control<QRadioButton>("PLL6")->isChecked());
    // With X6 the same 180 MHz clock shows as a 30 MHz crystal.
    EXPECT_EQ(panel.control<QLineEdit>("RefOscTextBox")->text(), "30");
    EXPECT_EQ(fileText(), fileBefore);
}

TEST_F(SynthConfigMenusTest, TheDialogIsLaidOutInTwipsAndCentred)
{
    Panel panel(store);
    ReferenceOscillatorDialog& form2 = panel.dialog();
    EXPECT_EQ(form2.objectName(), "Form2");
    EXPECT_EQ(form2.windowTitle(), "Reference Oscillator");
    // 314 × 137 px, and the next check fixes the size by making the minimum and maximum equal.
    EXPECT_EQ(form2.size(), QSize(314, 137));
    EXPECT_EQ(form2.minimumSize(), form2.maximumSize());
    EXPECT_FALSE(form2.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form2.windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Control {
        const char* name;
        QRect twips;
        const char* text;
        bool boldTwelvePoint;
    };
    const Control controls[] = {{"Label1", {240, 430, 1935, 420}, " Xtal Frequency", true},
                                {"RefOscTextBox", {2280, 360, 1455, 495}, " ", true},
                                {"PLL1", {3840, 240, 600, 405}, "X1", false},
                                {"PLL6", {3840, 720, 600, 400}, "X6", false},
                                {"RefOscCancel", {480, 1200, 1455, 495}, "Cancel", false},
                                {"RefOscButton", {2760, 1200, 1455, 495}, "Save", false}};
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        auto* widget = panel.control<QWidget>(c.name);
        const QRect& t = c.twips;
        // Twips are divided by 15 and rounded. Label1, for example, gives 240/15 = 16 and 430/15 =
        // 28.67, rounded to 29.
        EXPECT_EQ(widget->geometry(), QRect(qRound(t.x() / 15.0), qRound(t.y() / 15.0),
                                            qRound(t.width() / 15.0), qRound(t.height() / 15.0)));
        EXPECT_EQ(widget->property("text").toString(), c.text);
        EXPECT_EQ(widget->font().bold() && widget->font().pointSize() == 12, c.boldTwelvePoint);
    }

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centred on the primary screen's available area, within 2 px so that rounding does not fail
    // the check.
    EXPECT_LE((form2.geometry().center() - screenCentre).manhattanLength(), 2);
}

} // namespace
} // namespace orvane
