// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes from a remote client, split anywhere: every answer is whole lines, a frequency set is
// one the client sent in range, and the session never reads past a line's limit.

#include "panel/remote/RigctlProtocol.h"
#include "tests/fuzz/FuzzRig.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    orvane::fuzz::FuzzRig rig;
    rig.on = (data[0] & 1) != 0;
    orvane::rigctl::ModeMemory mode;
    orvane::rigctl::Session session(rig, mode);
    // The first byte also says where the rest is cut into reads.
    const std::size_t cut = 1 + data[0] % 7;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty()) {
        session.append(rest.substr(0, cut));
        rest.remove_prefix(std::min(cut, rest.size()));
        bool closed = false;
        while (const auto out = session.answerNext()) {
            if (!out->text.empty() && out->text.back() != '\n')
                std::abort();
            closed = closed || out->close;
        }
        if (!rig.holdsABandFrequency())
            std::abort();
        if (closed)
            break;
    }
    return 0;
}
