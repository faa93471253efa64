// SPDX-License-Identifier: GPL-3.0-or-later
// Program > Port > USB Adapter or GPIO on the real main window, with the bus and the GPIO chips
// played by the test.

#include "panel/menus/PortDialog.h"

#include "PanelFixture.h"
#include "panel/menus/PortChoice.h"
#include "settings/SettingsKeys.h"

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gmock/gmock.h>

namespace orvane::test {
namespace {

namespace keys = settings_keys;
using testing::HasSubstr;

// A USB adapter as the fake bus reports it, with no fault; its serial is what the Test case later
// expects as the device and inside the saved adapter setting.
const UsbAdapter kFt232r{"FT232R USB UART", "A10K3XYZ", "1-1.2", AdapterFault::None};
// A GPIO chip reporting 58 lines; once it is chosen, the pin spin boxes allow up to 57.
const GpioChip kPiHeader{"gpiochip0", "pinctrl-bcm2711", 58, AdapterFault::None};

// Runs the real main window, but the adapter search, the backend switch and the simulated flag all
// come from fields the test sets.
class PortDialogTest : public PanelTest {
protected:
    // The hooks are set in the constructor, before any test calls start(), so start() hands this
    // choice to the panel through portChoice. Each hook reads the fixture's fields when it is
    // called, so a test can change usb or gpio after the dialog is open and the next Refresh sees
    // them.
    PortDialogTest()
    {
        choice.findUsb = [this] { return usb; };
        choice.findGpio = [this] { return gpio; };
        choice.use = [this](const PortIoOptions& options) { used.push_back(options); };
        choice.simulated = [this] { return simulated; };
        portChoice = &choice;
    }
    // Opens the dialog through its menu item and finds it by object name; a missing or hidden
    // dialog is recorded as a failure.
    PortDialog* open()
    {
        item("mnuSetAdapter")->trigger();
        auto* dialog = p().findChild<PortDialog*>("PortDialog");
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    // Like control(), but searches only the dialog's children, not the whole main window.
    template <class T = QWidget> T* in(PortDialog* dialog, const char* name)
    {
        T* found = dialog->findChild<T*>(name);
        if (!found)
            ADD_FAILURE() << "no control named " << name;
        return found;
    }
    // The adapter list's texts in row order; the refresh test shows USB adapters listed before
    // GPIO chips.
    QStringList listed(PortDialog* dialog)
    {
        QStringList rows;
        auto* list = in<QListWidget>(dialog, "AdapterList");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }

    std::vector<UsbAdapter> usb;
    std::vector<GpioChip> gpio;
    // Every options set passed to choice.use, in order; empty means no backend switch was asked
    // for.
    std::vector<PortIoOptions> used;
    bool simulated = false; // what the backend in use says it drives
    PortChoice choice;
};

// With both lists empty the dialog says so, and there is nothing to test or use; LPT1 stays the
// checked port.
TEST_F(PortDialogTest, NothingFoundIsSaidPlainlyAndNothingCanBeUsed)
{
    start();
    PortDialog* dialog = open();
    auto* nothing = in<QLabel>(dialog, "NothingFoundLabel");
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_THAT(nothing->text().toStdString(), HasSubstr("No USB adapter"));
    EXPECT_FALSE(in<QPushButton>(dialog, "TestButton")->isEnabled());
    EXPECT_FALSE(in<QPushButton>(dialog, "UseButton")->isEnabled());
    EXPECT_TRUE(item("mnuSetLpt1")->isChecked());
    EXPECT_FALSE(item("mnuSetAdapter")->isChecked());
}

TEST_F(PortDialogTest, NamesTheBackendReallyInUse)
{
    start();
    // The dialog is hidden and opened again for each value, so the label is read after an opening
    // that sees the new simulated flag.
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        simulated = sim;
        PortDialog* dialog = open();
        EXPECT_EQ(in<QLabel>(dialog, "PortInUseLabel")->text(),
                  sim ? "In use: the simulated daughtercard, as no parallel port can be used."
                      : "In use: the parallel port chosen in the Port menu.");
        dialog->hide();
    }
}

TEST_F(PortDialogTest, RefreshListsAdaptersByNameAndSerialAndChipsWithTheirPinMaps)
{
    start();
    PortDialog* dialog = open();
    // Set after the dialog opened, so only the Refresh click picks them up. The second adapter has
    // only a bus and a NoPermission fault; it still gets a row, and that row names the fault.
    usb = {kFt232r, {"", "", "3-2", AdapterFault::NoPermission}};
    gpio = {kPiHeader};
    in<QPushButton>(dialog, "RefreshButton")->click();

    const QStringList rows = listed(dialog);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_THAT(rows[0].toStdString(), HasSubstr("FT232R USB UART, serial A10K3XYZ, bus 1-1.2"));
    EXPECT_THAT(rows[1].toStdString(), HasSubstr("no permission"));
    EXPECT_THAT(rows[2].toStdString(), HasSubstr("gpiochip0 [pinctrl-bcm2711], 58 lines"));
    EXPECT_FALSE(in<QLabel>(dialog, "NothingFoundLabel")->isVisible());

    // Until a row is chosen, the pins are the USB defaults with a highest pin of 7. Choosing row
    // 2, the GPIO chip, switches to the GPIO defaults and a highest pin of 57.
    EXPECT_EQ(in<QSpinBox>(dialog, "Pin_power")->value(), kUsbDefaultPins[CardLine::Power]);
    EXPECT_EQ(in<QSpinBox>(dialog, "Pin_power")->maximum(), 7);
    in<QListWidget>(dialog, "AdapterList")->setCurrentRow(2);
    EXPECT_EQ(in<QSpinBox>(dialog, "Pin_power")->value(), kGpioDefaultPins[CardLine::Power]);
    EXPECT_EQ(in<QSpinBox>(dialog, "Pin_reset")->value(), kGpioDefaultPins[CardLine::Reset]);
    EXPECT_EQ(in<QSpinBox>(dialog, "Pin_power")->maximum(), 57);
}

TEST_F(PortDialogTest, TestPutsTheAdapterInUseSavesTheChoiceAndLoadsTheDisplayedFrequency)
{
    writeSetting("Last_Frequency", "7040000");
    start();
    usb = {kFt232r};
    PortDialog* dialog = open();
    // Reset is moved to 7 and band4 is unwired; the saved pin string shows both, as reset=7 and
    // band4=-.
    in<QSpinBox>(dialog, "Pin_reset")->setValue(7);
    in<QSpinBox>(dialog, "Pin_band4")->setValue(PinMap::kNotWired);
    // Drops the start-up writes, so the count after Test is the one load alone.
    takeWrites();
    in<QPushButton>(dialog, "TestButton")->click();

    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].mode, "ftdi");
    EXPECT_EQ(used[0].device, "A10K3XYZ");
    EXPECT_EQ(used[0].pins,
              "data=0,clock=1,update=2,reset=7,power=3,band1=4,band2=5,band3=6,band4=-");
    EXPECT_EQ(settings.read(keys::kPortAdapter), "ftdi:A10K3XYZ");
    EXPECT_EQ(settings.read(keys::kUsbPins), used[0].pins);
    // 124 writes make one full frequency load, the same count the power tests see.
    EXPECT_EQ(takeWrites().size(), 124u) << "one whole load of the displayed frequency";
    EXPECT_TRUE(item("mnuSetAdapter")->isChecked());
    EXPECT_FALSE(item("mnuSetLpt1")->isChecked());
    EXPECT_THAT(in<QLabel>(dialog, "PortInUseLabel")->text().toStdString(), HasSubstr("A10K3XYZ"));

    // LPT1 again: the parallel port, and the choice forgotten.
    item("mnuSetLpt1")->trigger();
    // Going back to LPT1 asks for mode auto and writes the adapter setting as an empty string, so
    // reading it gives "" rather than nullopt.
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[1].mode, "auto");
    EXPECT_EQ(settings.read(keys::kPortAdapter), "");
    EXPECT_TRUE(item("mnuSetLpt1")->isChecked());
    EXPECT_FALSE(item("mnuSetAdapter")->isChecked());
}

TEST_F(PortDialogTest, APinMapWithOnePinForTwoLinesIsRefusedAndNothingChanges)
{
    start();
    gpio = {kPiHeader};
    PortDialog* dialog = open();
    // Power takes the data line's default pin, so one pin serves two lines.
    in<QSpinBox>(dialog, "Pin_power")->setValue(kGpioDefaultPins[CardLine::Data]);
    in<QPushButton>(dialog, "UseButton")->click();
    EXPECT_TRUE(used.empty());
    // nullopt means the setting was never written, not merely emptied.
    EXPECT_EQ(settings.read(keys::kPortAdapter), std::nullopt);
    EXPECT_THAT(in<QLabel>(dialog, "PinMapRefusal")->text().toStdString(),
                HasSubstr("only one line"));
}

TEST_F(PortDialogTest, APinMapWithoutALoadLineIsRefusedByNameAndNothingChanges)
{
    start();
    gpio = {kPiHeader};
    PortDialog* dialog = open();
    // Clock and update are both unwired; the refusal names each missing line, in that order.
    in<QSpinBox>(dialog, "Pin_clock")->setValue(PinMap::kNotWired);
    in<QSpinBox>(dialog, "Pin_update")->setValue(PinMap::kNotWired);
    in<QPushButton>(dialog, "UseButton")->click();
    EXPECT_TRUE(used.empty());
    EXPECT_EQ(settings.read(keys::kPortAdapter), std::nullopt);
    EXPECT_EQ(settings.read(keys::kGpioPins), std::nullopt);
    EXPECT_THAT(in<QLabel>(dialog, "PinMapRefusal")->text().toStdString(),
                HasSubstr("Every load needs a pin for clock, update."));
}

// No panel here: withStoredPort works on the options and the store alone.
TEST(StoredPort, TheCommandLineWinsAndAutoTakesTheAdapterChosenBefore)
{
    TempDir dir;
    SettingsStore store(dir.path / "Orvane.conf", {});
    store.write(keys::kPortAdapter, "gpio:gpiochip1");
    store.write(keys::kGpioPins, "power=4");
    store.write(keys::kUsbPins, "power=5");
    struct Options {
        std::string mode, device, pins;
    };
    struct Case {
        const char* mode;
        const char* device;
        const char* pins;
        Options expected;
    };
    // Auto takes the stored adapter and its GPIO pins. ppdev and sim are left as given. gpio and
    // ftdi fill an empty device or empty pins from the store, but keep whatever the command line
    // gives. ftdi gets no device from a stored gpio adapter, only the USB pins.
    const Case cases[] = {
        {"auto", "", "", {"gpio", "gpiochip1", "power=4"}},
        {"ppdev", "", "", {"ppdev", "", ""}},
        {"sim", "", "", {"sim", "", ""}},
        {"gpio", "", "", {"gpio", "gpiochip1", "power=4"}},
        {"gpio", "gpiochip2", "", {"gpio", "gpiochip2", "power=4"}},
        {"ftdi", "", "", {"ftdi", "", "power=5"}},
        {"ftdi", "", "power=0,data=3", {"ftdi", "", "power=0,data=3"}},
    };
    for (const Case& c : cases) {
        PortIoOptions options;
        options.mode = c.mode;
        options.device = c.device;
        options.pins = c.pins;
        const PortIoOptions got = withStoredPort(options, store);
        EXPECT_EQ(got.mode, c.expected.mode) << c.mode << c.device;
        EXPECT_EQ(got.device, c.expected.device) << c.mode << c.device;
        EXPECT_EQ(got.pins, c.expected.pins) << c.mode << c.device;
    }
    // With the adapter setting empty, auto stays auto.
    store.write(keys::kPortAdapter, "");
    EXPECT_EQ(withStoredPort({}, store).mode, "auto");
}

} // namespace
} // namespace orvane::test
