// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/remote/RemoteRig.h"

#include <functional>

namespace orvane {

class PanelModel;

// The panel as station software sees it over the remote control: a frequency from a client is
// taken as if it had been typed on the keypad and ENTERed, under the same rules; power is
// switched as by a click on PWR. A frequency in another stored band loads that band first, as
// Band > Load does, unless the user turned that off.
class RemoteTuning final : public RemoteRig {
public:
    // The panel's own handlers for what a client may do beyond tuning.
    struct Handlers {
        std::function<void()> pwrClick;
        // Whether slot n holds a band (its Band > Load entry is offered).
        std::function<bool(int n)> bandPresent;
        // Band > Load > n.
        std::function<void(int n)> loadBand;
    };

    RemoteTuning(PanelModel& model, Handlers handlers)
        : m_model(model), m_handlers(std::move(handlers))
    {
    }

    std::int32_t frequencyHz() const override;
    bool isSwitchedOn() const override;
    void switchOn(bool on) override;
    bool isBusy() const override;
    TuneResult tune(std::int32_t hz) override;

    // "Change band to follow station software".
    void setFollowBand(bool on) { m_followBand = on; }

private:
    // The first stored band that holds `hz`; 0 when none does.
    int bandHolding(std::int32_t hz) const;

    PanelModel& m_model;
    Handlers m_handlers;
    bool m_followBand = true;
};

} // namespace orvane
