// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many times the stand-in libusb was asked for the devices on the bus: a program linked to it
// in place of the system's library sees how often its USB code looks at the bus.
extern "C" int orvane_emulated_bus_scans();
