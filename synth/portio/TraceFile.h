#pragma once

#include "PortIo.h"

#include <string>

namespace orvane {

// The file a port trace goes to: text is collected in memory and reaches the file at flush(),
// which the programs call at the end of every event, so another process can follow it while the
// program runs.
class TraceFile {
public:
    enum class Mode { Append, Replace };

    TraceFile(const std::string& path, Mode mode, const PortNotice& notice);
    ~TraceFile();
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Collects `text`; a large backlog is written at once.
    void append(const std::string& text);
    void flush();

private:
    int m_fd = -1;
    std::string m_pending;
};

} // namespace orvane
