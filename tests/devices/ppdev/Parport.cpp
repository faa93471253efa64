// SPDX-License-Identifier: GPL-3.0-or-later
// A PC's two parallel ports as the kernel's ppdev driver gives them: listed under
// /proc/sys/dev/parport with their base addresses (parport0 at 0x378 with the card on it,
// parport1 at 0x278 with nothing), the nodes /dev/parportN, PPCLAIM and PPRELEASE, and the data
// and control latches written with PPWDATA and PPWCONTROL, which the card on the connector sees at
// that moment. A port starts as parport_pc leaves it: control 0x0C, so pin 1 is high and a card
// on it is on until a program says otherwise.
//
// The faults of ORVANE_EMULATE_FAULT: nodevice (no port), busy (another driver holds it, so the
// claim fails), nopermission (the node is not ours), unplug (the port goes away at the 1000th
// write, as when its PCIe or USB card is pulled, and is back half a second later).

#include "tests/devices/card/Emulation.h"
#include "tests/devices/kernel/KernelDevice.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <linux/ppdev.h>
#include <map>
#include <set>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

namespace orvane::devices {
namespace {

constexpr const char* kProcFolder = "/proc/sys/dev/parport";
constexpr int kBases[] = {888, 632};
constexpr int kPorts = 2;

struct Latches {
    std::uint8_t data = 0;
    std::uint8_t control = 0x0c;
};
constexpr int kUnplugAtWrite = 1000;

class Parport final : public KernelDevice {
public:
    Parport() : m_card(toTheLog(), {}, referenceAsked(), chipAsked()) {}

    std::optional<int> open(const std::string& path) override
    {
        for (int port = 0; port < kPorts; ++port) {
            const std::string folder = std::string(kProcFolder) + "/parport" + std::to_string(port);
            if (path == folder + "/base-addr")
                return present() ? memoryFile(std::to_string(kBases[port]) + "\t0\n") : -ENOENT;
            if (path != "/dev/parport" + std::to_string(port))
                continue;
            if (!present())
                return -ENOENT;
            if (m_faults.asked(Fault::NoPermission)) {
                m_faults.tellOnce("fault no permission on " + path);
                return -EACCES;
            }
            const int fd = memoryFile();
            m_open[fd] = port;
            return fd;
        }
        return std::nullopt;
    }

    std::optional<int> ioctl(int fd, unsigned long request, void* argument) override
    {
        if (m_stale.count(fd))
            return -ENODEV;
        const auto open = m_open.find(fd);
        if (open == m_open.end())
            return std::nullopt;
        Latches& latches = m_latches[static_cast<std::size_t>(open->second)];
        auto* byte = static_cast<unsigned char*>(argument);
        switch (request) {
        case PPCLAIM:
            if (m_faults.asked(Fault::Busy)) {
                m_faults.tellOnce("fault parallel port busy: another driver holds it");
                return -EBUSY;
            }
            m_claimed.insert(fd);
            return 0;
        case PPRELEASE: m_claimed.erase(fd); return 0;
        case PPWDATA:
        case PPWCONTROL:
            if (!m_claimed.count(fd))
                return -EINVAL;
            if (m_faults.unplugsAt(kUnplugAtWrite)) {
                unplug();
                return -ENODEV;
            }
            (request == PPWDATA ? latches.data : latches.control) = *byte;
            // The card hangs on the first port.
            if (open->second == 0)
                m_card.set(now(), cardLevelsFromPort(latches.data, latches.control));
            return 0;
        case PPRDATA: *byte = latches.data; return 0;
        case PPRCONTROL: *byte = latches.control; return 0;
        default: return -ENOTTY;
        }
    }

    void closed(int fd) override
    {
        m_open.erase(fd);
        m_claimed.erase(fd);
        m_stale.erase(fd);
    }

    std::optional<struct stat> status(const std::string& path) override
    {
        if (!present() || (path != "/dev/parport0" && path != "/dev/parport1"))
            return std::nullopt;
        struct stat status {};
        status.st_mode = S_IFCHR | 0660;
        status.st_rdev = makedev(99, 0);
        return status;
    }

    std::vector<DirectoryEntry> entries(const std::string& directory) override
    {
        if (directory == kProcFolder && present())
            return {{"parport0", DT_DIR}, {"parport1", DT_DIR}};
        return {};
    }

private:
    bool present() { return m_faults.present(); }

    // The open descriptors answer no more; the card's supply line falls to its pull-down.
    void unplug()
    {
        for (const auto& [fd, port] : m_open)
            m_stale.insert(fd);
        m_open.clear();
        m_claimed.clear();
        m_card.set(m_faults.unpluggedAt(), 0, 0);
        m_latches = {};
    }

    DeviceFaults m_faults{"fault no parallel port"};
    CardDecoder m_card;
    std::map<int, int> m_open; // descriptor, port
    std::set<int> m_claimed;
    std::set<int> m_stale;
    std::array<Latches, kPorts> m_latches{};
};

} // namespace

KernelDevice& emulatedDevice()
{
    static Parport* port = new Parport; // lives to the process's very last close()
    return *port;
}

} // namespace orvane::devices
