// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UpDownRule.h"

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

// One press of UP or DN, and each repeat of a held one, by the keys' rule (UpDownRule.h).
constexpr double heldKeyStep(double display, const HeldKeyPlan& plan)
{
    return plan.up ? steppedUp(display, plan.step, plan.bandStart, plan.bandEnd)
                   : steppedDown(display, plan.step, plan.byStep, plan.bandStart, plan.bandEnd);
}

} // namespace orvane
