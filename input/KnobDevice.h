// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct libevdev;

namespace orvane {

// What a Linux input device offers a tuning knob, read from its node.
struct KnobInfo {
    std::string path; // /dev/input/eventN
    std::string name;
    int vendor = 0;
    int product = 0;
    bool dial = false;        // REL_DIAL: a jog wheel or a knob
    bool wheel = false;       // REL_WHEEL or REL_HWHEEL
    bool ring = false;        // a shuttle ring: an absolute axis centred on its rest
    bool pointer = false;     // it moves a pointer (REL_X and REL_Y): a mouse, not a knob
    std::vector<int> buttons; // key codes it has (BTN_*, KEY_*), in code order

    // A dial, a wheel or a ring on something that is no mouse.
    bool looksLikeKnob() const { return (dial || wheel || ring) && !pointer; }
    // How the settings name it: USB ids and name ("0b33:0030 Shuttle"), the same on every port
    // and across restarts, where the node's number is not.
    std::string identity() const;
};

// One report of a knob, as the device's driver grouped it.
struct KnobEvent {
    enum class Kind {
        Turn,    // `value` detents, clockwise positive
        Press,   // key `code` went down
        Release, // key `code` came up
        Ring,    // the shuttle ring at `value`, -7..7, 0 at rest
        Report,  // the end of a report: what came before it happened together
    };
    Kind kind = Kind::Report;
    int code = 0;
    int value = 0;
    std::int64_t micros = 0; // the device's time stamp on the monotonic clock
};

// An input device opened for reading its knob through libevdev. Never blocks.
class KnobDevice {
public:
    enum class Read { Drained, More, Gone };

    // Opens `path`; nothing, and `error` says why, when it cannot be opened or is no input
    // device.
    static std::unique_ptr<KnobDevice> open(const std::string& path, std::string& error);
    ~KnobDevice();
    KnobDevice(const KnobDevice&) = delete;
    KnobDevice& operator=(const KnobDevice&) = delete;

    const KnobInfo& info() const { return m_info; }
    int descriptor() const { return m_fd; }
    // Takes the device for this program alone (other windows no longer see its wheel), or gives
    // it back. False when the device refused.
    bool grab(bool on);

    // The reports waiting, appended to `events`: Drained when there are no more for now, More
    // when `limit` were read and more may wait (read again from the event loop), Gone when the
    // device was unplugged.
    Read readPending(std::vector<KnobEvent>& events, std::size_t limit);

private:
    KnobDevice(int fd, libevdev* device, KnobInfo info);
    bool decode(unsigned type, unsigned code, int value, std::int64_t micros,
                std::vector<KnobEvent>& events) const;

    int m_fd;
    libevdev* m_device;
    KnobInfo m_info;
    int m_ringAxis = -1;
    int m_ringReach = 1; // the ring's largest value either side of rest
};

// The input devices in `folder` (eventN nodes), each as its node describes it; nodes that cannot
// be opened are left out. In node order.
std::vector<KnobInfo> listInputDevices(const std::filesystem::path& folder);

} // namespace orvane
