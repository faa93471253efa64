// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Acceleration.h"

#include <cstdint>

namespace orvane {

// What the detents of a knob are worth in tuning steps: so many detents make a step, the
// direction may be reversed, and a fast turn is accelerated. Detents short of a whole step are
// kept for the next turn, so no detent is ever lost and turning back cancels them.
struct KnobSetup {
    int detentsPerStep = 1;
    bool reversed = false;
    Acceleration acceleration = Acceleration::Off;
    friend bool operator==(const KnobSetup&, const KnobSetup&) = default;
};

class KnobTurns {
public:
    using Setup = KnobSetup;
    // A turn after this long a pause starts slow again.
    static constexpr std::int64_t kPauseMicros = 250'000;

    KnobTurns() = default;
    explicit KnobTurns(Setup setup);
    void setSetup(Setup setup);
    const Setup& setup() const { return m_setup; }

    // `detents` turned (clockwise positive) in one report of the device stamped `micros`: the
    // steps to tune by, signed, the acceleration's factor included.
    std::int64_t turn(int detents, std::int64_t micros);
    // Forgets the turning speed and the part step (the knob went away).
    void reset();

private:
    Setup m_setup;
    std::int64_t m_pending = 0; // detents short of a step, signed
    std::int64_t m_lastMicros = 0;
    int m_lastDirection = 0;
};

} // namespace orvane
