// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CrashSwitchOff.h"
#include "PortIo.h"

#include <chrono>
#include <memory>
#include <string>

namespace orvane {

// The moment the program's static objects were built, as close to "program start" as a trace
// needs, and the microseconds since then that begin every line of the port trace and of the
// simulated card's log, so the two can be read side by side.
std::chrono::steady_clock::time_point programStart();
long long microsSinceProgramStart();

// The file a port trace goes to: text is collected in memory and reaches the file at flush(),
// which the programs call at the end of every event, so another process can follow it while the
// program runs. A file that cannot be opened or written (a full disk, /dev/full) is said through
// the notice, once.
class TraceFile {
public:
    enum class Mode { Append, Replace };

    TraceFile(const std::string& path, Mode mode, const PortNotice& notice);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // For a crash's last lines, which bypass the collected text.
    int descriptor() const { return m_fd; }
    // Collects `text`; a large backlog is written at once.
    void append(const std::string& text);
    void flush();

private:
    std::string m_path;
    PortNotice m_notice;
    int m_fd = -1;
    std::string m_pending;
    bool m_failed = false; // a write failed and the user was told; said once a run
};

// A tee in front of the active backend: every write is passed on, and each one that went out is
// handed to trace() in the form of the trace; the text reaches the file at flush(). A dropped
// write has been reported by the backend and is not traced.
class TraceTee : public PortIo {
public:
    ~TraceTee() override;
    TraceTee(const TraceTee&) = delete;
    TraceTee& operator=(const TraceTee&) = delete;

    void out32(std::uint16_t port, std::uint8_t value) final;
    void flush() final;
    bool wentOut() const final { return m_inner->wentOut(); }
    bool simulated() const final { return m_inner->simulated(); }
    bool switchesSupply() const final { return m_inner->switchesSupply(); }
    void fitChip(ChipKind chip) final { m_inner->fitChip(chip); }
    si5351::Si5351Link* si5351() final { return m_inner->si5351(); }

protected:
    TraceTee(std::unique_ptr<PortIo> inner, const std::string& path, TraceFile::Mode mode,
             const PortNotice& notice);
    virtual void trace(std::uint16_t port, std::uint8_t value) = 0;
    TraceFile& file() { return m_file; }
    // The card switched off by a crash is traced too, by `write` in the trace's own form; the
    // lines still collected for the file are lost then.
    void traceCrashes(crash::Sink::Write write, long long startNs);

private:
    std::unique_ptr<PortIo> m_inner;
    TraceFile m_file;
    int m_crashSink = -1;
};

} // namespace orvane
