// SPDX-License-Identifier: GPL-3.0-or-later
#include "PpdevPortIo.h"

#include "CrashSwitchOff.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orvane {

namespace {

// The card switched off from inside a signal handler: the same ioctls as out32().
void crashWrite(const crash::Sink& sink, std::uint16_t port, std::uint8_t value)
{
    if (portBaseOf(port) != sink.base)
        return;
    unsigned char byte = value;
    if (portRegisterOf(port) == PortRegister::Data)
        ::ioctl(sink.fd, PPWDATA, &byte);
    else if (portRegisterOf(port) == PortRegister::Control)
        ::ioctl(sink.fd, PPWCONTROL, &byte);
}

std::string hexAddress(std::uint16_t base)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", base);
    return text;
}

} // namespace

std::map<std::uint16_t, std::string> findParports(const std::string& procDir,
                                                  const std::string& devDir)
{
    std::map<std::uint16_t, std::string> ports;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(procDir, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("parport", 0) != 0)
            continue;
        std::ifstream file(entry.path() / "base-addr");
        long base = -1;
        if (!(file >> base) || base < 0 || base > 0xffff)
            continue;
        ports.emplace(static_cast<std::uint16_t>(base), devDir + "/" + name);
    }
    return ports;
}

PpdevPortIo::PpdevPortIo(std::map<std::uint16_t, std::string> ports, PortNotice notice)
    : m_ports(std::move(ports)), m_notice(std::move(notice))
{
}

PpdevPortIo::~PpdevPortIo()
{
    for (const auto& [base, fd] : m_fds)
        release(base);
}

void PpdevPortIo::release(std::uint16_t base)
{
    int& fd = m_fds[base];
    if (fd < 0)
        return;
    crash::removeSink(m_crashSinks[base]);
    ::ioctl(fd, PPRELEASE);
    ::close(fd);
    fd = -1;
}

int PpdevPortIo::open(std::uint16_t base, const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::ioctl(fd, PPCLAIM) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return error;
    }
    m_fds[base] = fd;
    m_crashSinks[base] = crash::addSink({crashWrite, fd, base, 0});
    return 0;
}

bool PpdevPortIo::claim(std::uint16_t base)
{
    if (const auto known = m_fds.find(base); known != m_fds.end()) {
        if (known->second >= 0)
            return true;
        // Once an event: a sweep with the adapter unplugged does not open the device at every
        // write. Still away is what the user already knows.
        if (!m_lost.contains(base) || !m_retryDue)
            return false;
        m_retryDue = false;
        if (open(base, m_ports[base]) != 0)
            return false;
        m_lost.erase(base);
        // A port plugged in again starts with its own control latch: the card's supply is set
        // as the panel left it before anything else.
        if (const auto control = m_control.find(base); control != m_control.end()) {
            unsigned char byte = control->second;
            ::ioctl(m_fds[base], PPWCONTROL, &byte);
        }
        if (m_notice)
            m_notice(m_ports[base] + " is back; loads reach the card again.");
        return true;
    }

    const auto port = m_ports.find(base);
    if (port == m_ports.end()) {
        m_fds[base] = -1;
        if (m_notice)
            m_notice("No parallel port at " + hexAddress(base) +
                     " (is kernel module parport_pc loaded?).");
        return false;
    }
    if (const int error = open(base, port->second); error != 0) {
        m_fds[base] = -1;
        if (m_notice) {
            std::string text = "Cannot use " + port->second + " (" + std::strerror(error) + ").";
            if (error == EACCES || error == EPERM)
                text += " Add your user to group lp and log in again.";
            m_notice(text);
        }
        return false;
    }
    return true;
}

void PpdevPortIo::out32(std::uint16_t port, std::uint8_t value)
{
    const std::uint16_t base = portBaseOf(port);
    m_wentOut = false;
    int request = 0;
    switch (portRegisterOf(port)) {
    case PortRegister::Data: request = PPWDATA; break;
    case PortRegister::Control:
        request = PPWCONTROL;
        m_control[base] = value;
        break;
    case PortRegister::Status:
    case PortRegister::Unused: return; // nothing a program can latch there
    }
    if (!claim(base))
        return;
    unsigned char byte = value;
    if (::ioctl(m_fds[base], request, &byte) == 0) {
        m_wentOut = true;
        return;
    }
    // A claimed port that refuses a write has gone away (unplugged adapter, module unloaded):
    // say so once, and look for it again while the program runs.
    const int error = errno;
    release(base);
    m_lost.insert(base);
    if (m_notice)
        m_notice("Lost " + m_ports[base] + " (" + std::strerror(error) +
                 "). The panel keeps its state; the next load after plugging it in again "
                 "reaches the card.");
}

} // namespace orvane
