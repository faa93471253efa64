// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The keys of section [StartUp]. Spelled as they have always been written; the store matches
// them without regard to case.
namespace orvane::settings_keys {

inline constexpr std::string_view kFormLeft = "Form_Left";
inline constexpr std::string_view kFormTop = "Form_Top";
inline constexpr std::string_view kAutoHide = "AutoHide";
inline constexpr std::string_view kBaseAddress = "BaseAddress";
inline constexpr std::string_view kDwellSetting = "DwellSetting";
inline constexpr std::string_view kSweepTime = "SweepTime";
inline constexpr std::string_view kSweepStep = "SweepStep";
inline constexpr std::string_view kMultiplier = "Multiplier";
inline constexpr std::string_view kClockFreq = "Clock_Freq";
inline constexpr std::string_view k9850Checked = "9850_Checked";
inline constexpr std::string_view kPllOn = "PLL_On";
// A chip other than the AD9850 and AD9851 ("AD9833", "AD9834"); absent for those two, which
// 9850_Checked tells apart as it always has.
inline constexpr std::string_view kDdsChip = "DDS_Chip";
inline constexpr std::string_view kCustomFreqFlag = "Custom Freq Flag";
inline constexpr std::string_view kAppNumber = "App_Number";
inline constexpr std::string_view kLastFrequency = "Last_Frequency";
inline constexpr std::string_view kStepIndex = "Step_Index";
// The card's oscillator as measured, in hertz to the millihertz ("125005912.500"); absent when
// the nominal clock of Clock_Freq is used as it is.
inline constexpr std::string_view kReferenceMeasuredHz = "Reference_Measured_Hz";
// The card on a USB adapter or GPIO chip chosen in the Port dialog: "ftdi:<serial or bus path>"
// or "gpio:<chip>"; absent or empty for the parallel port of the LPT items. The pin maps of the
// two kinds, in the text form "data=0,clock=1,...".
inline constexpr std::string_view kPortAdapter = "Port_Adapter";
inline constexpr std::string_view kUsbPins = "USB_Pins";
inline constexpr std::string_view kGpioPins = "GPIO_Pins";

} // namespace orvane::settings_keys
