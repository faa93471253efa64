// SPDX-License-Identifier: GPL-3.0-or-later
// Program > Knob on the real window, with no input devices: what it shows of the stored choices,
// what OK stores and what Cancel leaves.

#include "panel/knob/KnobDialog.h"

#include "PanelFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTimer>
#include <functional>

namespace orvane::test {
namespace {

class KnobDialogTest : public PanelTest {
protected:
    // Opens the dialog from the menu and hands it to `work`, which ends it.
    void withDialog(const std::function<void(KnobDialog&)>& work)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<KnobDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            work(*dialog);
        });
        item("mnuKnob")->trigger();
        EXPECT_TRUE(opened);
    }
    template <class T> static T* in(KnobDialog& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(KnobDialogTest, OkStoresTheChoicesAndAKnobNotPluggedInStaysChosen)
{
    writeSetting("Knob_Device", "1209:0002 Emulated Jog Shuttle");
    writeSetting("Knob_Buttons", "BTN_0=STBY,BTN_1=UP 1 Hz");
    start();
    withDialog([](KnobDialog& dialog) {
        auto* device = in<QComboBox>(dialog, "KnobDeviceBox");
        EXPECT_EQ(device->currentText(), "1209:0002 Emulated Jog Shuttle (not plugged in)");
        // The stored buttons are shown while their knob is away.
        EXPECT_EQ(in<QComboBox>(dialog, "KnobButton_BTN_0")->currentText(), "STBY");
        in<QComboBox>(dialog, "KnobButton_BTN_1")->setCurrentText("M>V");
        in<QSpinBox>(dialog, "KnobDetentsBox")->setValue(4);
        in<QComboBox>(dialog, "KnobAccelerationBox")->setCurrentIndex(2);
        in<QComboBox>(dialog, "KnobDirectionBox")->setCurrentIndex(1);
        in<QCheckBox>(dialog, "KnobGrabCheck")->setChecked(false);
        dialog.accept();
    });
    EXPECT_EQ(settings.read("Knob_Device"), "1209:0002 Emulated Jog Shuttle");
    EXPECT_EQ(settings.read("Knob_Detents"), "4");
    EXPECT_EQ(settings.read("Knob_Acceleration"), "fast");
    EXPECT_EQ(settings.read("Knob_Direction"), "reversed");
    EXPECT_EQ(settings.read("Knob_Grab"), "False");
    EXPECT_EQ(settings.read("Knob_Buttons"), "BTN_0=STBY,BTN_1=M>V");

    // Shown again as stored; the first knob found instead of the one away.
    withDialog([](KnobDialog& dialog) {
        EXPECT_EQ(in<QSpinBox>(dialog, "KnobDetentsBox")->value(), 4);
        EXPECT_EQ(in<QComboBox>(dialog, "KnobAccelerationBox")->currentIndex(), 2);
        in<QComboBox>(dialog, "KnobDeviceBox")->setCurrentIndex(0);
        dialog.accept();
    });
    EXPECT_EQ(settings.read("Knob_Device"), "");
}

// Stored values that cannot be used are shown as their defaults and stay in the file as they
// were until the user presses OK; Cancel stores nothing.
TEST_F(KnobDialogTest, UnusableStoredValuesAreKeptUntilOk)
{
    writeSetting("Knob_Acceleration", "warp");
    writeSetting("Knob_Detents", "0");
    writeSetting("Knob_Buttons", "BTN_0=PWR");
    start();
    withDialog([](KnobDialog& dialog) {
        EXPECT_EQ(in<QComboBox>(dialog, "KnobAccelerationBox")->currentIndex(), 0);
        EXPECT_EQ(in<QSpinBox>(dialog, "KnobDetentsBox")->value(), 1);
        EXPECT_EQ(in<QComboBox>(dialog, "KnobDeviceBox")->currentText(), "The first knob found");
        in<QSpinBox>(dialog, "KnobDetentsBox")->setValue(7);
        dialog.reject();
    });
    EXPECT_EQ(settings.read("Knob_Acceleration"), "warp");
    EXPECT_EQ(settings.read("Knob_Detents"), "0");
    EXPECT_EQ(settings.read("Knob_Buttons"), "BTN_0=PWR");
    EXPECT_EQ(settings.read("Knob_Grab"), std::nullopt);
}

} // namespace
} // namespace orvane::test
