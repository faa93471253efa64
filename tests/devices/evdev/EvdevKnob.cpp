// SPDX-License-Identifier: GPL-3.0-or-later
// A knob on the kernel's evdev interface, for the real libevdev: the node /dev/input/event7 with
// the capabilities of a simple USB knob (a dial and its push button) or of a jog/shuttle
// controller (a jog dial, a shuttle ring on ABS_RX from -7 to 7, five buttons), the ioctls that
// describe it and grab it, and its reports, read from the node as the kernel hands them out.
// A script plays turns, button presses, ring positions, an unplug and a plug again, on the
// clock of the log; the node's listing in /dev/input and a watch on that folder follow the plugs.
//
// ORVANE_EMULATE_KNOB: knob or shuttle. ORVANE_EMULATE_KNOB_SCRIPT: the script, a line an event:
// "<ms> turn <detents>", "<ms> press|release <button>" (the device's buttons from 0),
// "<ms> ring <position>", "<ms> unplug", "<ms> plug", in the order of their times; and for
// tests, "<ms> await <file>": the script waits for the file, and the times after it count from
// the moment it appeared. ORVANE_EMULATE_KNOB_FAULT: nodevice (no
// knob at all), nodial (the node is a device with buttons only). Each report goes to the log as
// "<µs> knob <what>" when it is handed to the program.

#include "tests/devices/card/Emulation.h"
#include "tests/devices/kernel/KernelDevice.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <linux/input.h>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace orvane::devices {
namespace {

constexpr const char* kFolder = "/dev/input";
constexpr const char* kNodeName = "event7";
constexpr const char* kNode = "/dev/input/event7";

enum class Kind { Knob, Shuttle, ButtonsOnly };

class EvdevKnob;
EvdevKnob& knob();

struct Capabilities {
    const char* name;
    input_id id;
    bool dial;
    bool ring;
    int buttons;
};

Capabilities capabilitiesOf(Kind kind)
{
    switch (kind) {
    case Kind::Shuttle:
        return {"Emulated Jog Shuttle", {BUS_USB, 0x1209, 0x0002, 0x0100}, true, true, 5};
    case Kind::ButtonsOnly:
        return {"Emulated Keypad", {BUS_USB, 0x1209, 0x0003, 0x0100}, false, false, 5};
    case Kind::Knob: break;
    }
    return {"Emulated USB Knob", {BUS_USB, 0x1209, 0x0001, 0x0100}, true, false, 1};
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Step {
    long long ms;
    std::string what;
    int value;
    std::string path; // of an await
};

std::vector<Step> readScript(const std::string& path)
{
    std::vector<Step> steps;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        Step step{0, {}, 0, {}};
        if (!(words >> step.ms >> step.what))
            continue; // blank lines and comments
        if (step.what == "await")
            words >> step.path;
        else
            words >> step.value;
        steps.push_back(step);
    }
    return steps;
}

void setBit(unsigned char* bits, std::size_t size, int bit)
{
    if (static_cast<std::size_t>(bit / 8) < size)
        bits[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
}

// One opening of the node: the program reads the reports from a stream socket, which wakes
// poll as the kernel's queue does; the device's end closes when the device goes (closed by the
// system call itself: the C library's close is caught, and takes the locks in the other order).
struct Opening {
    explicit Opening(int end) : deviceEnd(end) {}
    ~Opening() { ::syscall(SYS_close, deviceEnd); }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    int deviceEnd;
    bool grabbed = false;
};

class EvdevKnob final : public KernelDevice {
public:
    EvdevKnob()
        : m_caps(capabilitiesOf(kindAsked())),
          m_present(environment("ORVANE_EMULATE_KNOB_FAULT") != "nodevice")
    {
        // The folder a watch on /dev/input really watches: the node's name comes and goes in it.
        char pattern[] = "/tmp/orvane-input-XXXXXX";
        if (const char* made = ::mkdtemp(pattern)) {
            m_watched = made;
            std::atexit([] {
                const std::string& folder = knob().watchedFolder();
                ::unlink((folder + "/" + kNodeName).c_str());
                ::rmdir(folder.c_str());
            });
        }
        showNode(m_present);
        const std::string script = environment("ORVANE_EMULATE_KNOB_SCRIPT");
        if (!script.empty())
            std::thread([this, steps = readScript(script)] { play(steps); }).detach();
    }
    // Never destroyed: the player may be waiting to hand a report over when the program exits.
    ~EvdevKnob() override = default;

    const std::string& watchedFolder() const { return m_watched; }

    std::optional<int> open(const std::string& path) override
    {
        if (path != kNode)
            return std::nullopt;
        const std::lock_guard<std::mutex> hold(m_mutex);
        if (!m_present)
            return -ENOENT;
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) < 0)
            return -errno;
        m_open[ends[0]] = std::make_shared<Opening>(ends[1]);
        return ends[0];
    }

    std::optional<int> ioctl(int fd, unsigned long request, void* argument) override
    {
        std::shared_ptr<Opening> opening;
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (m_gone.count(fd))
                return -ENODEV;
            const auto found = m_open.find(fd);
            if (found == m_open.end())
                return std::nullopt;
            opening = found->second;
        }
        if (_IOC_TYPE(request) != 'E')
            return -ENOTTY;
        const unsigned nr = _IOC_NR(request);
        const std::size_t size = _IOC_SIZE(request);
        auto* bytes = static_cast<unsigned char*>(argument);
        const auto text = [&](const std::string& value) {
            const std::size_t n = std::min(size, value.size() + 1);
            std::memcpy(bytes, value.c_str(), n);
            return static_cast<int>(n);
        };
        const auto bits = [&](auto fill) {
            std::memset(bytes, 0, size);
            fill();
            return static_cast<int>(size);
        };
        if (request == EVIOCGVERSION) {
            *static_cast<int*>(argument) = EV_VERSION;
            return 0;
        }
        if (request == EVIOCGID) {
            *static_cast<input_id*>(argument) = m_caps.id;
            return 0;
        }
        if (request == EVIOCGRAB) {
            const bool on = reinterpret_cast<std::intptr_t>(argument) != 0;
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (on && opening->grabbed)
                return -EBUSY;
            opening->grabbed = on;
            record(now(), on ? "knob grabbed" : "knob released");
            return 0;
        }
        if (request == EVIOCSCLOCKID)
            return 0;
        if (nr == _IOC_NR(EVIOCGNAME(0)))
            return text(m_caps.name);
        if (nr == _IOC_NR(EVIOCGPHYS(0)))
            return text("usb-0000:00:14.0-2/input0");
        if (nr == _IOC_NR(EVIOCGUNIQ(0)))
            return -ENOENT;
        if (nr == _IOC_NR(EVIOCGPROP(0)) || nr == _IOC_NR(EVIOCGLED(0)) ||
            nr == _IOC_NR(EVIOCGSND(0)) || nr == _IOC_NR(EVIOCGSW(0)))
            return bits([] {});
        if (nr == _IOC_NR(EVIOCGKEY(0))) // the buttons down now
            return bits([&] {
                const std::lock_guard<std::mutex> hold(m_mutex);
                for (int b = 0; b < m_caps.buttons; ++b)
                    if (m_down[b])
                        setBit(bytes, size, BTN_0 + b);
            });
        if (nr >= _IOC_NR(EVIOCGBIT(0, 0)) && nr < _IOC_NR(EVIOCGBIT(0, 0)) + EV_CNT)
            return bits([&] { capabilityBits(nr - _IOC_NR(EVIOCGBIT(0, 0)), bytes, size); });
        if (nr >= _IOC_NR(EVIOCGABS(0)) && nr < _IOC_NR(EVIOCGABS(0)) + ABS_CNT) {
            if (!m_caps.ring || nr - _IOC_NR(EVIOCGABS(0)) != ABS_RX)
                return -EINVAL;
            input_absinfo info{};
            {
                const std::lock_guard<std::mutex> hold(m_mutex);
                info.value = m_ring;
            }
            info.minimum = -7;
            info.maximum = 7;
            std::memcpy(argument, &info, std::min(size, sizeof info));
            return 0;
        }
        return -EINVAL;
    }

    void closed(int fd) override
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_open.erase(fd);
        m_gone.erase(fd);
    }

    std::optional<long> read(int fd, void*, std::size_t) override
    {
        // A node whose device was unplugged has nothing more to give.
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_gone.count(fd) ? std::optional<long>(-ENODEV) : std::nullopt;
    }

    std::optional<struct stat> status(const std::string& path) override
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        if (path != kNode || !m_present)
            return std::nullopt;
        struct stat status {};
        status.st_mode = S_IFCHR | 0660;
        status.st_rdev = makedev(13, 71);
        return status;
    }

    std::vector<DirectoryEntry> entries(const std::string& directory) override
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        if (directory != kFolder)
            return {};
        if (!m_present)
            return {{".", DT_DIR}}; // the folder is there, the node is not
        return {{kNodeName, DT_CHR}};
    }

private:
    static Kind kindAsked()
    {
        const std::string kind = environment("ORVANE_EMULATE_KNOB");
        if (environment("ORVANE_EMULATE_KNOB_FAULT") == "nodial")
            return Kind::ButtonsOnly;
        return kind == "shuttle" ? Kind::Shuttle : Kind::Knob;
    }

    void capabilityBits(unsigned type, unsigned char* bytes, std::size_t size) const
    {
        switch (type) {
        case 0:
            setBit(bytes, size, EV_SYN);
            setBit(bytes, size, EV_KEY);
            if (m_caps.dial)
                setBit(bytes, size, EV_REL);
            if (m_caps.ring)
                setBit(bytes, size, EV_ABS);
            break;
        case EV_KEY:
            for (int b = 0; b < m_caps.buttons; ++b)
                setBit(bytes, size, BTN_0 + b);
            break;
        case EV_REL:
            if (m_caps.dial)
                setBit(bytes, size, REL_DIAL);
            break;
        case EV_ABS:
            if (m_caps.ring)
                setBit(bytes, size, ABS_RX);
            break;
        default: break;
        }
    }

    void showNode(bool shown)
    {
        if (m_watched.empty())
            return;
        const std::string file = m_watched + "/" + kNodeName;
        if (shown)
            ::close(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        else
            ::unlink(file.c_str());
    }

    // Waits for a moment on the clock of the log.
    static void waitUntil(Picoseconds due)
    {
        for (Picoseconds left = due - now(); left > 0; left = due - now())
            std::this_thread::sleep_for(std::chrono::nanoseconds(left / 1000));
    }

    void play(const std::vector<Step>& steps)
    {
        // The time stamps are the monotonic clock's, at the moment each report was due.
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        const Picoseconds monotonicAtNow =
            (static_cast<Picoseconds>(t.tv_sec) * 1'000'000'000 + t.tv_nsec) * 1000;
        const Picoseconds epoch = monotonicAtNow - now();
        Picoseconds start = 0; // what the times count from
        for (const Step& step : steps) {
            const Picoseconds due = start + step.ms * 1'000'000'000LL;
            waitUntil(due);
            const Picoseconds stamp = (epoch + due) / 1'000'000; // µs
            if (step.what == "await") {
                // A test's hold: the script goes on when the file is there, its times from then.
                while (::access(step.path.c_str(), F_OK) != 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                start = now();
            } else if (step.what == "unplug")
                unplug();
            else if (step.what == "plug")
                plug();
            else if (step.what == "turn" && m_caps.dial)
                send({{EV_REL, REL_DIAL, step.value}}, stamp, "turn " + std::to_string(step.value));
            else if ((step.what == "press" || step.what == "release") && step.value >= 0 &&
                     step.value < m_caps.buttons) {
                const bool down = step.what == "press";
                {
                    const std::lock_guard<std::mutex> hold(m_mutex);
                    m_down[step.value] = down;
                }
                send({{EV_KEY, static_cast<unsigned>(BTN_0 + step.value), down ? 1 : 0}}, stamp,
                     step.what + " " + std::to_string(step.value));
            } else if (step.what == "ring" && m_caps.ring) {
                const int position = std::clamp(step.value, -7, 7);
                {
                    const std::lock_guard<std::mutex> hold(m_mutex);
                    m_ring = position;
                }
                send({{EV_ABS, ABS_RX, position}}, stamp, "ring " + std::to_string(position));
            }
        }
    }

    struct Report {
        unsigned type;
        unsigned code;
        int value;
    };

    // One report and its SYN_REPORT to every opening of the node.
    void send(std::initializer_list<Report> report, Picoseconds stampMicros,
              const std::string& told)
    {
        std::vector<input_event> events;
        for (const Report& r : report) {
            input_event e{};
            e.input_event_sec = static_cast<decltype(e.input_event_sec)>(stampMicros / 1'000'000);
            e.input_event_usec = static_cast<decltype(e.input_event_usec)>(stampMicros % 1'000'000);
            e.type = static_cast<unsigned short>(r.type);
            e.code = static_cast<unsigned short>(r.code);
            e.value = r.value;
            events.push_back(e);
        }
        input_event sync = events.front();
        sync.type = EV_SYN;
        sync.code = SYN_REPORT;
        sync.value = 0;
        events.push_back(sync);
        std::vector<std::shared_ptr<Opening>> openings;
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (!m_present)
                return;
            for (const auto& [fd, opening] : m_open)
                openings.push_back(opening);
        }
        record(now(), "knob " + told);
        // Outside the lock: a full queue waits for the program to read, which takes the lock.
        // Nothing is dropped, where the kernel would drop reports and say so (SYN_DROPPED).
        for (const auto& opening : openings) {
            const auto* data = reinterpret_cast<const char*>(events.data());
            std::size_t left = events.size() * sizeof(input_event);
            while (left > 0) {
                const ssize_t n = ::send(opening->deviceEnd, data, left, MSG_NOSIGNAL);
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    break; // the program closed it
                }
                data += n;
                left -= static_cast<std::size_t>(n);
            }
        }
    }

    void unplug()
    {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (!m_present)
                return;
            m_present = false;
            // Every opening hangs up: poll wakes, and a read says the device is gone.
            for (const auto& [fd, opening] : m_open)
                m_gone.insert(fd);
            m_open.clear();
            std::fill(std::begin(m_down), std::end(m_down), false);
            m_ring = 0;
        }
        showNode(false);
        record(now(), "knob unplugged");
    }

    void plug()
    {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (m_present)
                return;
            m_present = true;
        }
        showNode(true);
        record(now(), "knob plugged");
    }

    Capabilities m_caps;
    std::mutex m_mutex;
    bool m_present;
    bool m_down[16] = {};
    int m_ring = 0;
    std::map<int, std::shared_ptr<Opening>> m_open;
    std::set<int> m_gone;
    std::string m_watched;
};

EvdevKnob& knob()
{
    static EvdevKnob& device = *new EvdevKnob;
    return device;
}

} // namespace

KernelDevice& emulatedDevice()
{
    return knob();
}

} // namespace orvane::devices

extern "C" {

// A watch on /dev/input watches the folder the node's name comes and goes in.
int inotify_add_watch(int fd, const char* path, uint32_t mask)
{
    static const auto next = reinterpret_cast<int (*)(int, const char*, uint32_t)>(
        ::dlsym(RTLD_NEXT, "inotify_add_watch"));
    if (path && std::strcmp(path, orvane::devices::kFolder) == 0)
        return next(fd, orvane::devices::knob().watchedFolder().c_str(), mask);
    return next(fd, path, mask);
}

} // extern "C"
