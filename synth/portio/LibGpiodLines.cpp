// SPDX-License-Identifier: GPL-3.0-or-later
// The real GPIO seam over libgpiod 1.6. The tests run it, with the real libgpiod, against an
// emulated gpiochip0 (tests/devices, scripts/emulate), as the test machines have no GPIO chip and
// their kernel no GPIO simulator; the backend's logic above it is also tested with a recorder.

#include "GpioLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gpiod.h>

namespace orvane {

namespace {

AdapterFault faultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV: return AdapterFault::NoDevice;
    case EACCES:
    case EPERM: return AdapterFault::NoPermission;
    case EBUSY: return AdapterFault::Busy;
    default: return AdapterFault::Failed;
    }
}

AdapterStatus statusOf(int error)
{
    return {faultOf(error), std::strerror(error)};
}

class LibGpiodLines final : public GpioLines {
public:
    explicit LibGpiodLines(std::string consumer) : m_consumer(std::move(consumer)) {}
    ~LibGpiodLines() override { close(); }
    LibGpiodLines(const LibGpiodLines&) = delete;
    LibGpiodLines& operator=(const LibGpiodLines&) = delete;

    std::vector<GpioChip> list() override
    {
        std::vector<GpioChip> chips;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("gpiochip", 0) != 0)
                continue;
            GpioChip chip{name, {}, 0, AdapterFault::None};
            if (gpiod_chip* opened = gpiod_chip_open(entry.path().c_str())) {
                chip.label = gpiod_chip_label(opened);
                chip.lines = static_cast<int>(gpiod_chip_num_lines(opened));
                gpiod_chip_close(opened);
            } else {
                chip.fault = faultOf(errno);
            }
            chips.push_back(chip);
        }
        std::sort(chips.begin(), chips.end(),
                  [](const GpioChip& a, const GpioChip& b) { return a.name < b.name; });
        return chips;
    }

    AdapterStatus open(const std::string& chip, const std::vector<unsigned>& offsets,
                       const std::vector<int>& levels) override
    {
        close();
        m_chip = gpiod_chip_open_lookup(chip.c_str());
        if (!m_chip)
            return statusOf(errno);
        gpiod_line_bulk_init(&m_lines);
        if (gpiod_chip_get_lines(m_chip, const_cast<unsigned*>(offsets.data()),
                                 static_cast<unsigned>(offsets.size()), &m_lines) != 0 ||
            gpiod_line_request_bulk_output(&m_lines, m_consumer.c_str(), levels.data()) != 0) {
            const AdapterStatus status = statusOf(errno);
            gpiod_chip_close(m_chip);
            m_chip = nullptr;
            return status;
        }
        m_requested = true;
        return {};
    }

    AdapterStatus set(const std::vector<int>& levels) override
    {
        if (gpiod_line_set_value_bulk(&m_lines, levels.data()) != 0) {
            const AdapterStatus status = statusOf(errno);
            return {AdapterFault::Lost, status.detail};
        }
        return {};
    }

    void close() override
    {
        // Released lines keep their levels on most chips; the card stays as it was left.
        if (m_requested)
            gpiod_line_release_bulk(&m_lines);
        m_requested = false;
        if (m_chip)
            gpiod_chip_close(m_chip);
        m_chip = nullptr;
    }

private:
    std::string m_consumer;
    gpiod_chip* m_chip = nullptr;
    gpiod_line_bulk m_lines{};
    bool m_requested = false;
};

} // namespace

std::unique_ptr<GpioLines> libGpiodLines(const std::string& consumer)
{
    return std::make_unique<LibGpiodLines>(consumer);
}

} // namespace orvane
