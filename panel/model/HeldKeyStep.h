// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace orvane {

// What UP or DN tunes to from the display value: by the step with the left button, by 1 Hz with
// the right, within the band.
struct HeldKeyPlan {
    bool up = true;
    bool byStep = true;
    double step = 1;
    double bandStart = 0;
    double bandEnd = 0;
};

// One press of UP or DN, and each repeat of a held one. UP wraps to the band start on reaching
// the upper limit, so it never rests on it; DN wraps to the band end below the start, and by the
// step also below the step itself.
//   band 7000000..7300000, step 1000: UP from 7299500 goes to 7000000, DN from 7000500 to 7300000
constexpr double heldKeyStep(double display, const HeldKeyPlan& plan)
{
    double v = display;
    if (plan.up) {
        v += plan.step;
        if (v >= plan.bandEnd)
            v = plan.bandStart;
        return v;
    }
    v -= plan.step;
    if (plan.byStep && v < plan.step)
        v = plan.bandEnd;
    if (v < plan.bandStart)
        v = plan.bandEnd;
    return v;
}

} // namespace orvane
