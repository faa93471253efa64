// SPDX-License-Identifier: GPL-3.0-or-later
// A Raspberry Pi's I2C bus 1 as the kernel's i2c-dev driver gives it: the node /dev/i2c-1,
// listed in /dev, and I2C_RDWR write transfers, which reach the Si5351A module at 0x60. The
// controller's own timing is the kernel's and is not looked at here.
//
// The faults of ORVANE_EMULATE_FAULT: nodevice (no node: the I2C interface switched off),
// nopermission (the node is not ours), nack (no module at 0x60: the controller reports
// EREMOTEIO), buslow (SDA held low: the transfer times out), unplug (the bus goes away at its
// 8th transfer, as a USB I2C adapter pulled out, and is back half a second later with the
// module powered up afresh).

#include "Si5351Device.h"
#include "tests/devices/kernel/KernelDevice.h"

#include <cerrno>
#include <dirent.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <set>
#include <sys/sysmacros.h>

namespace orvane::devices {
namespace {

constexpr const char* kNode = "/dev/i2c-1";
constexpr int kUnplugAtTransfer = 8;

class I2cDevNode final : public KernelDevice {
public:
    I2cDevNode()
    {
        m_faults.pluggedIn = [this] { m_module.powerUp(); };
    }

    std::optional<int> open(const std::string& path) override
    {
        if (path != kNode)
            return std::nullopt;
        if (!m_faults.present())
            return -ENOENT;
        if (m_faults.asked(Fault::NoPermission)) {
            m_faults.tellOnce("fault no permission on " + path);
            return -EACCES;
        }
        const int fd = memoryFile();
        m_open.insert(fd);
        m_faults.recount();
        return fd;
    }

    std::optional<int> ioctl(int fd, unsigned long request, void* argument) override
    {
        if (m_stale.count(fd))
            return -ENODEV;
        if (!m_open.count(fd))
            return std::nullopt;
        if (request != I2C_RDWR)
            return request == I2C_FUNCS || request == I2C_SLAVE ? 0 : -ENOTTY;
        const auto* data = static_cast<const i2c_rdwr_ioctl_data*>(argument);
        if (m_faults.unplugsAt(kUnplugAtTransfer)) {
            for (const int open : m_open)
                m_stale.insert(open);
            m_open.clear();
            return -ENODEV;
        }
        if (m_faults.asked(Fault::BusHeldLow)) {
            m_faults.tellOnce("fault SDA held low: the transfer timed out");
            return -ETIMEDOUT;
        }
        for (std::uint32_t i = 0; i < data->nmsgs; ++i) {
            const i2c_msg& message = data->msgs[i];
            if (message.flags & I2C_M_RD)
                return -EOPNOTSUPP;
            const bool acknowledged =
                !m_faults.asked(Fault::Nack) &&
                m_module.write(static_cast<std::uint8_t>(message.addr),
                               {message.buf, static_cast<std::size_t>(message.len)});
            if (!acknowledged) {
                m_faults.tellOnce("fault no acknowledge at 0x" + hex(message.addr));
                return -EREMOTEIO;
            }
        }
        return static_cast<int>(data->nmsgs);
    }

    void closed(int fd) override
    {
        m_open.erase(fd);
        m_stale.erase(fd);
    }

    std::optional<struct stat> status(const std::string& path) override
    {
        if (path != kNode || !m_faults.present())
            return std::nullopt;
        struct stat status {};
        status.st_mode = S_IFCHR | 0660;
        status.st_rdev = makedev(89, 1);
        return status;
    }

    std::vector<DirectoryEntry> entries(const std::string& directory) override
    {
        if (directory == "/dev" && m_faults.present())
            return {{"i2c-1", DT_CHR}};
        return {};
    }

private:
    static std::string hex(unsigned address)
    {
        const char* digits = "0123456789abcdef";
        return {digits[(address >> 4) & 15], digits[address & 15]};
    }

    DeviceFaults m_faults{"fault no I2C bus node /dev/i2c-1"};
    Si5351Device m_module;
    std::set<int> m_open;
    std::set<int> m_stale;
};

} // namespace

KernelDevice& emulatedDevice()
{
    static I2cDevNode* node = new I2cDevNode; // lives to the process's very last close()
    return *node;
}

} // namespace orvane::devices
