// SPDX-License-Identifier: GPL-3.0-or-later
// Check Wiring in Program > Port > USB Adapter or GPIO on the real main window: each of the
// card's lines held high alone for a second (the manual clock) and named with its pin, then the
// panel's power and frequency sent again.

#include "PanelFixture.h"
#include "panel/menus/PortChoice.h"
#include "panel/menus/PortDialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gmock/gmock.h>

namespace orvane::test {
namespace {

// One stop of the walk: the text the dialog's label must start with, and the bytes expected in the
// writes to 890 and 888 while that line alone is high.
struct Step {
    const char* said;
    int data;
    int control;
};

class WiringCheckTest : public PanelTest {
protected:
    // Gives the dialog two ports to offer, one USB adapter and one GPIO chip, and a use() that
    // does nothing. The band and Last_Frequency are written before start(), so the panel comes up
    // on 7040000 Hz, which the first test expects to be sent again after the check.
    WiringCheckTest()
    {
        choice.findUsb = [] {
            return std::vector<UsbAdapter>{{"FT232R USB UART", "A10K3XYZ", "1-1.2", {}}};
        };
        choice.findGpio = [] {
            return std::vector<GpioChip>{{"gpiochip0", "pinctrl-bcm2711", 58, {}}};
        };
        choice.use = [](const PortIoOptions&) {};
        portChoice = &choice;
        writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
        writeSetting("Last_Frequency", "7040000");
    }
    // Returns null if the menu item opened no dialog with that object name.
    PortDialog* open()
    {
        item("mnuSetAdapter")->trigger();
        return p().findChild<PortDialog*>("PortDialog");
    }
    // Walks the lines, checking what the dialog says and what the port holds at each step.
    void walk(PortDialog* dialog, const std::vector<Step>& steps)
    {
        auto* said = dialog->findChild<QLabel*>("WiringLabel");
        // Drops every write made before the click, so the first step sees only what the check
        // itself wrote.
        takeWrites();
        dialog->findChild<QPushButton*>("CheckWiringButton")->click();
        for (const Step& step : steps) {
            SCOPED_TRACE(step.said);
            EXPECT_EQ(said->text().toStdString(), std::string(step.said) + " is high");
            // Each step makes exactly two writes, the control register first and then the data
            // register. Card power is the one step where both bytes are 0; on the other steps the
            // control byte is 1.
            EXPECT_EQ(takeWrites(),
                      (std::vector<PortWrite>{{890, static_cast<std::uint8_t>(step.control)},
                                              {888, static_cast<std::uint8_t>(step.data)}}));
            // The button stays disabled for the whole check, so it cannot be started twice.
            EXPECT_FALSE(dialog->findChild<QPushButton*>("CheckWiringButton")->isEnabled());
            // After 999 ms of the test clock nothing has been written; one more millisecond
            // reaches the second and moves the check to the next line.
            clock.advance(999);
            EXPECT_TRUE(takeWrites().empty()) << "held for a whole second";
            clock.advance(1);
        }
        // Checked after the last step's second has passed.
        EXPECT_THAT(said->text().toStdString(), testing::HasSubstr("Wiring check done"));
    }

    PortChoice choice;
};

TEST_F(WiringCheckTest, OnTheParallelPortNamesEachConnectorPinThenSendsThePowerAndTheFrequency)
{
    start();
    switchOn();
    walk(open(), {{"Serial data: connector pin 2", 1, 1},
                  {"W_CLK: connector pin 3", 2, 1},
                  {"FQ_UD: connector pin 4", 4, 1},
                  {"Card power: connector pin 1", 0, 0},
                  {"Band line 1: connector pin 5", 8, 1},
                  {"Band line 2: connector pin 6", 16, 1},
                  {"Band line 3: connector pin 7", 32, 1},
                  {"Band line 4: connector pin 8", 64, 1}});
    const std::vector<PortWrite> after = takeWrites();
    // The 124 writes after the first two are not looked into here; card().powered() and sentHz()
    // check their effect.
    ASSERT_EQ(after.size(), 2u + 124u) << "every line low, the power on, then one load";
    // The data register is cleared before the control register is written.
    EXPECT_EQ(after[0], (PortWrite{888, 0}));
    EXPECT_EQ(after[1], (PortWrite{890, 0}));
    EXPECT_TRUE(card().powered());
    EXPECT_EQ(sentHz(), 7040000);
}

TEST_F(WiringCheckTest, OnAnAdapterFollowsItsPinMapAndSkipsALineItLeavesUnwired)
{
    start();
    PortDialog* dialog = open();
    // W_CLK and band line 2 swapped, band line 4 not wired; the panel off.
    dialog->findChild<QSpinBox*>("Pin_clock")->setValue(5);
    dialog->findChild<QSpinBox*>("Pin_band2")->setValue(1);
    dialog->findChild<QSpinBox*>("Pin_band4")->setValue(PinMap::kNotWired);
    dialog->findChild<QPushButton*>("UseButton")->click();
    walk(dialog, {{"Serial data: adapter pin D0 (TXD)", 1, 1},
                  {"W_CLK: adapter pin D5 (DSR)", 2, 1},
                  {"FQ_UD: adapter pin D2 (RTS)", 4, 1},
                  {"Card power: adapter pin D3 (CTS)", 0, 0},
                  {"Band line 1: adapter pin D4 (DTR)", 8, 1},
                  {"Band line 2: adapter pin D1 (RXD)", 16, 1},
                  {"Band line 3: adapter pin D6 (DCD)", 32, 1}});
    // switchOn() is never called in this test, so the check leaves the card unpowered.
    EXPECT_FALSE(card().powered()) << "the panel is off, and so the card after the check";
}

TEST_F(WiringCheckTest, OnARaspberryPiNamesTheGpioAndItsHeaderPin)
{
    start();
    PortDialog* dialog = open();
    // Row 1 is the GPIO chip from the constructor, as the GPIO names in the labels below confirm.
    dialog->findChild<QListWidget*>("AdapterList")->setCurrentRow(1);
    dialog->findChild<QPushButton*>("UseButton")->click();
    walk(dialog, {{"Serial data: GPIO17 (header pin 11)", 1, 1},
                  {"W_CLK: GPIO27 (header pin 13)", 2, 1},
                  {"FQ_UD: GPIO22 (header pin 15)", 4, 1},
                  {"Card power: GPIO24 (header pin 18)", 0, 0},
                  {"Band line 1: GPIO5 (header pin 29)", 8, 1},
                  {"Band line 2: GPIO6 (header pin 31)", 16, 1},
                  {"Band line 3: GPIO13 (header pin 33)", 32, 1},
                  {"Band line 4: GPIO19 (header pin 35)", 64, 1}});
}

} // namespace
} // namespace orvane::test
