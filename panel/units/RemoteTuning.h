// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "panel/model/PanelMode.h"
#include "panel/remote/RemoteRig.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>

namespace orvane {

class PanelModel;

// The panel as station software sees it over the remote control: a frequency from a client is
// taken as if it had been typed on the keypad and ENTERed, under the same rules; power is
// switched as by a click on PWR. As the user allows: a frequency in another stored band
// activates that band and is its one load; one while the panel is off switches it on and is
// the one the power-on load sends. The person at the panel comes first: while an entry is
// being typed, a client's frequency is refused, and after the person switched the panel off, no
// client switches it on again until the person does. What a client did, or why it was refused, is
// said on the status line for as long as it stays true.
class RemoteTuning final : public RemoteRig {
    Q_DECLARE_TR_FUNCTIONS(orvane::RemoteTuning)

public:
    // The panel's own handlers for what a client may do beyond tuning.
    struct Handlers {
        std::function<void()> pwrClick;
        // The power-on load is still to come (half a second after PWR).
        std::function<bool()> powerOnLoadPending;
        // The keypad's entry is open: digits typed, not yet ENTERed or cleared.
        std::function<bool()> entryOpen;
        // Whether slot n holds a band (its Band > Load entry is offered).
        std::function<bool(int n)> bandPresent;
        // Slot n's file read again, as Band > Load reads it.
        std::function<void(int n)> rereadBand;
        // Takes a notice off the status line when it still stands there.
        std::function<void(const QString& text)> withdrawNotice;
    };

    RemoteTuning(PanelModel& model, Handlers handlers);

    std::int32_t frequencyHz() const override;
    bool isSwitchedOn() const override;
    bool switchesSupply() const override;
    bool switchOn(bool on) override;
    TuneResult tune(std::int32_t hz) override;

    // Standby, either memory mode, a scan or a sweep: the panel is in the user's hands.
    bool isBusy() const;
    void setRules(const RemoteRules& rules) { m_rules = rules; }

private:
    // What a notice's truth rests on.
    struct Facts {
        std::int32_t vfoHz;
        int band;
        PanelMode mode;
        bool entryOpen; // only for a notice about the entry
        friend bool operator==(const Facts&, const Facts&) = default;
    };
    Facts facts(bool withEntry) const;

    // The stored band that takes `hz`: the active one, else (following the band) the first
    // other one that holds it; 0 when none does.
    int bandFor(std::int32_t hz) const;
    // `asked` is the frequency as the notice says it.
    TuneResult refuse(TuneResult result, const QString& asked, const QString& why);
    // Puts `text` on the status line until the facts it rests on change.
    void post(const QString& text, bool aboutEntry = false);
    // Takes the standing notice off when it is no longer true.
    void review();

    PanelModel& m_model;
    Handlers m_handlers;
    RemoteRules m_rules;
    QString m_notice;
    Facts m_noticeFacts{};
    // Ends the watch on the model with this object.
    QObject m_watch;
};

} // namespace orvane
