// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnobDevice.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

namespace orvane {

namespace {

// The absolute axes jog/shuttle controllers report their ring on.
constexpr int kRingAxes[] = {ABS_RX, ABS_WHEEL, ABS_THROTTLE};

std::int64_t microsOf(const input_event& event)
{
    return static_cast<std::int64_t>(event.input_event_sec) * 1'000'000 + event.input_event_usec;
}

int nodeNumber(const std::string& name)
{
    return std::atoi(name.c_str() + std::strlen("event"));
}

} // namespace

std::string KnobInfo::identity() const
{
    char ids[16];
    std::snprintf(ids, sizeof ids, "%04x:%04x", vendor & 0xffff, product & 0xffff);
    return std::string(ids) + ' ' + name;
}

std::unique_ptr<KnobDevice> KnobDevice::open(const std::string& path, std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    libevdev* device = nullptr;
    if (const int rc = libevdev_new_from_fd(fd, &device); rc < 0) {
        error = std::strerror(-rc);
        ::close(fd);
        return nullptr;
    }
    // Time stamps on the clock the program measures pauses with.
    libevdev_set_clock_id(device, CLOCK_MONOTONIC);

    KnobInfo info;
    info.path = path;
    info.name = libevdev_get_name(device) ? libevdev_get_name(device) : "";
    info.vendor = libevdev_get_id_vendor(device);
    info.product = libevdev_get_id_product(device);
    info.dial = libevdev_has_event_code(device, EV_REL, REL_DIAL);
    info.wheel = libevdev_has_event_code(device, EV_REL, REL_WHEEL) ||
                 libevdev_has_event_code(device, EV_REL, REL_HWHEEL);
    info.pointer = libevdev_has_event_code(device, EV_REL, REL_X) &&
                   libevdev_has_event_code(device, EV_REL, REL_Y);
    int ringAxis = -1;
    int reach = 1;
    for (const int axis : kRingAxes) {
        const input_absinfo* abs = libevdev_get_abs_info(device, axis);
        // A ring springs back to a rest in the middle of its travel.
        if (abs && abs->minimum < 0 && abs->minimum == -abs->maximum) {
            ringAxis = axis;
            reach = abs->maximum;
            break;
        }
    }
    info.ring = ringAxis >= 0;
    for (int code = 0; code <= KEY_MAX; ++code)
        if (libevdev_has_event_code(device, EV_KEY, static_cast<unsigned>(code)))
            info.buttons.push_back(code);
    auto knob = std::unique_ptr<KnobDevice>(new KnobDevice(fd, device, std::move(info)));
    knob->m_ringAxis = ringAxis;
    knob->m_ringReach = reach;
    return knob;
}

KnobDevice::KnobDevice(int fd, libevdev* device, KnobInfo info)
    : m_fd(fd), m_device(device), m_info(std::move(info))
{
}

KnobDevice::~KnobDevice()
{
    libevdev_free(m_device);
    ::close(m_fd);
}

bool KnobDevice::grab(bool on)
{
    return libevdev_grab(m_device, on ? LIBEVDEV_GRAB : LIBEVDEV_UNGRAB) == 0;
}

KnobDevice::Read KnobDevice::readPending(std::vector<KnobEvent>& events, std::size_t limit)
{
    std::size_t read = 0;
    while (read < limit) {
        input_event event{};
        int rc = libevdev_next_event(m_device, LIBEVDEV_READ_FLAG_NORMAL, &event);
        if (rc == LIBEVDEV_READ_STATUS_SYNC) {
            // The device's queue overflowed and the kernel dropped reports: only the state of
            // the keys and the ring can be had back, the detents in between are gone.
            while (rc == LIBEVDEV_READ_STATUS_SYNC) {
                decode(event.type, event.code, event.value, microsOf(event), events);
                rc = libevdev_next_event(m_device, LIBEVDEV_READ_FLAG_SYNC, &event);
            }
            continue;
        }
        if (rc == -EAGAIN)
            return Read::Drained;
        if (rc < 0)
            return Read::Gone;
        if (decode(event.type, event.code, event.value, microsOf(event), events))
            ++read;
    }
    return Read::More;
}

bool KnobDevice::decode(unsigned type, unsigned code, int value, std::int64_t micros,
                        std::vector<KnobEvent>& events) const
{
    using Kind = KnobEvent::Kind;
    KnobEvent out;
    out.micros = micros;
    out.code = static_cast<int>(code);
    if (type == EV_REL && (code == REL_DIAL || code == REL_WHEEL || code == REL_HWHEEL)) {
        out.kind = Kind::Turn;
        out.value = value;
    } else if (type == EV_KEY && (value == 0 || value == 1)) {
        out.kind = value ? Kind::Press : Kind::Release;
    } else if (type == EV_ABS && static_cast<int>(code) == m_ringAxis) {
        out.kind = Kind::Ring;
        // Positions 1..7 either side, whatever the device's own travel.
        const long scaled = std::lround(7.0 * value / std::max(1, m_ringReach));
        out.value = static_cast<int>(std::clamp(scaled, -7L, 7L));
    } else if (type == EV_SYN && code == SYN_REPORT) {
        out.kind = Kind::Report;
    } else {
        return false;
    }
    events.push_back(out);
    return true;
}

std::vector<KnobInfo> listInputDevices(const std::filesystem::path& folder)
{
    std::vector<std::string> nodes;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strncmp(entry->d_name, "event", 5) == 0)
                nodes.emplace_back(entry->d_name);
        ::closedir(dir);
    }
    std::sort(nodes.begin(), nodes.end(), [](const std::string& a, const std::string& b) {
        return nodeNumber(a) < nodeNumber(b);
    });
    std::vector<KnobInfo> devices;
    for (const std::string& node : nodes) {
        std::string error;
        if (const auto device = KnobDevice::open((folder / node).string(), error))
            devices.push_back(device->info());
    }
    return devices;
}

} // namespace orvane
