// SPDX-License-Identifier: GPL-3.0-or-later
// A Raspberry Pi's gpiochip0 as libgpiod 1.6 reaches it: the character device /dev/gpiochip0
// (listed in /dev, a character device whose numbers match /sys/bus/gpio/devices/gpiochip0/dev),
// the chip and line information ioctls, a line request that hands out its own descriptor, and
// setting the requested lines all at once, which the card sees at that moment.
//
// The faults of ORVANE_EMULATE_FAULT: nodevice (no chip), busy (another consumer holds the
// lines), nopermission (the node is not ours), unplug (the chip goes away at the 1000th setting
// of the lines, and comes back half a second later).

#include "tests/devices/card/Emulation.h"
#include "tests/devices/kernel/KernelDevice.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <linux/gpio.h>
#include <map>
#include <set>
#include <sys/sysmacros.h>

namespace orvane::devices {
namespace {

constexpr const char* kNode = "/dev/gpiochip0";
constexpr const char* kSysfsNumbers = "/sys/bus/gpio/devices/gpiochip0/dev";
constexpr unsigned kLines = 58; // a Raspberry Pi 4's BCM2711
constexpr int kUnplugAtSet = 1000;

class GpioChip final : public KernelDevice {
public:
    GpioChip()
        : m_card(toTheLog(), {}, referenceAsked(), chipAsked()),
          m_wiring(wiring(kAsBuilt, kHighestGpioLine))
    {
    }

    std::optional<int> open(const std::string& path) override
    {
        if (path == kSysfsNumbers)
            return present() ? memoryFile("254:0\n") : -ENOENT;
        if (path != kNode)
            return std::nullopt;
        if (!present())
            return -ENOENT;
        if (m_faults.asked(Fault::NoPermission)) {
            m_faults.tellOnce("fault no permission on /dev/gpiochip0");
            return -EACCES;
        }
        const int fd = memoryFile();
        m_chips.insert(fd);
        return fd;
    }

    std::optional<int> ioctl(int fd, unsigned long request, void* argument) override
    {
        if (m_chips.count(fd))
            return chipRequest(request, argument);
        if (m_handles.count(fd))
            return handleRequest(fd, request, argument);
        if (m_stale.count(fd))
            return -ENODEV;
        return std::nullopt;
    }

    void closed(int fd) override
    {
        m_chips.erase(fd);
        m_stale.erase(fd);
        // Released lines keep their levels.
        m_handles.erase(fd);
    }

    std::optional<struct stat> status(const std::string& path) override
    {
        if (!present() || (path != kNode && path != kSysfsNumbers))
            return std::nullopt;
        struct stat status {};
        status.st_mode = path == kNode ? (S_IFCHR | 0660) : (S_IFREG | 0444);
        status.st_rdev = path == kNode ? makedev(254, 0) : 0;
        return status;
    }

    std::vector<DirectoryEntry> entries(const std::string& directory) override
    {
        if (directory == "/dev" && present())
            return {{"gpiochip0", DT_CHR}};
        return {};
    }

private:
    // As a builder following the README wires the card to the header: GPIO17 data, 27 W_CLK,
    // 22 FQ_UD, 23 RESET, 24 power, 5, 6, 13, 19 the band lines. Stated here on its own, so that
    // a changed default in the program shows up as a miswired card.
    static constexpr PinMap kAsBuilt{{17, 27, 22, 23, 24, 5, 6, 13, 19}};

    bool present() { return m_faults.present(); }

    int chipRequest(unsigned long request, void* argument)
    {
        if (!present())
            return -ENODEV;
        switch (request) {
        case GPIO_GET_CHIPINFO_IOCTL: {
            auto* info = static_cast<gpiochip_info*>(argument);
            *info = {};
            std::strncpy(info->name, "gpiochip0", sizeof info->name - 1);
            std::strncpy(info->label, "pinctrl-bcm2711", sizeof info->label - 1);
            info->lines = kLines;
            return 0;
        }
        case GPIO_GET_LINEINFO_IOCTL: {
            auto* info = static_cast<gpioline_info*>(argument);
            if (info->line_offset >= kLines)
                return -EINVAL;
            const unsigned offset = info->line_offset;
            *info = {};
            info->line_offset = offset;
            std::snprintf(info->name, sizeof info->name, "GPIO%u", offset);
            if (m_outputs & (std::uint64_t{1} << offset)) {
                info->flags = GPIOLINE_FLAG_KERNEL | GPIOLINE_FLAG_IS_OUT;
                std::strncpy(info->consumer, m_consumer.c_str(), sizeof info->consumer - 1);
            }
            return 0;
        }
        case GPIO_GET_LINEHANDLE_IOCTL:
            return requestLines(*static_cast<gpiohandle_request*>(argument));
        default: return -ENOTTY;
        }
    }

    int requestLines(gpiohandle_request& request)
    {
        if (m_faults.asked(Fault::Busy)) {
            m_faults.tellOnce("fault GPIO lines busy: another consumer holds them");
            return -EBUSY;
        }
        if (request.lines == 0 || request.lines > GPIOHANDLES_MAX ||
            !(request.flags & GPIOHANDLE_REQUEST_OUTPUT))
            return -EINVAL;
        std::vector<unsigned> offsets(request.lineoffsets, request.lineoffsets + request.lines);
        for (unsigned offset : offsets) {
            if (offset >= kLines)
                return -EINVAL;
        }
        const int fd = memoryFile();
        m_handles[fd] = offsets;
        m_consumer = request.consumer_label;
        for (unsigned offset : offsets)
            m_outputs |= std::uint64_t{1} << offset;
        request.fd = fd;
        setLines(offsets, request.default_values);
        m_faults.recount();
        return 0;
    }

    int handleRequest(int fd, unsigned long request, void* argument)
    {
        if (!present())
            return -ENODEV;
        const std::vector<unsigned>& offsets = m_handles[fd];
        auto* data = static_cast<gpiohandle_data*>(argument);
        switch (request) {
        case GPIOHANDLE_SET_LINE_VALUES_IOCTL:
            if (m_faults.unplugsAt(kUnplugAtSet)) {
                unplug();
                return -ENODEV;
            }
            setLines(offsets, data->values);
            return 0;
        case GPIOHANDLE_GET_LINE_VALUES_IOCTL:
            for (std::size_t i = 0; i < offsets.size(); ++i)
                data->values[i] = static_cast<std::uint8_t>((m_levels >> offsets[i]) & 1);
            return 0;
        default: return -ENOTTY;
        }
    }

    // The chip's descriptors stay open in the program but answer no more; its lines float.
    void unplug()
    {
        for (int fd : m_chips)
            m_stale.insert(fd);
        for (const auto& [fd, offsets] : m_handles)
            m_stale.insert(fd);
        m_chips.clear();
        m_handles.clear();
        m_outputs = 0;
        m_levels = 0;
        m_card.set(m_faults.unpluggedAt(), 0, 0);
    }

    void setLines(const std::vector<unsigned>& offsets, const std::uint8_t* values)
    {
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const std::uint64_t bit = std::uint64_t{1} << offsets[i];
            m_levels = values[i] ? (m_levels | bit) : (m_levels & ~bit);
        }
        m_card.set(now(), cardLevelsFromPins(m_wiring, m_levels),
                   cardLevelsFromPins(m_wiring, m_outputs));
    }

    DeviceFaults m_faults{"fault no GPIO chip"};
    CardDecoder m_card;
    PinMap m_wiring;
    std::set<int> m_chips;
    std::set<int> m_stale;
    std::map<int, std::vector<unsigned>> m_handles;
    std::string m_consumer;
    std::uint64_t m_outputs = 0;
    std::uint64_t m_levels = 0;
};

} // namespace

KernelDevice& emulatedDevice()
{
    static GpioChip* chip = new GpioChip; // lives to the process's very last close()
    return *chip;
}

} // namespace orvane::devices
