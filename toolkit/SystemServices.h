// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace orvane {

// The system's alert sound, message boxes and window placing, behind one small interface so that
// tests can hear the beeps, answer the questions and play another window system.
class SystemServices {
public:
    enum class Icon { Information, Warning, Question, Critical };
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~SystemServices() = default;
    virtual void beep() = 0;
    // A modal box; closing it counts as Cancel (or No).
    virtual Answer ask(const QString& title, const QString& text, Icon icon, Buttons buttons) = 0;
    // Something the user should know that needs no answer (a missing port, an unwritable file):
    // shown without blocking the panel.
    virtual void notify(const QString& text) = 0;
    // A modal list of check boxes under `text`, all checked to begin with. The indexes of the
    // items left checked when the user confirms with `confirm`; none when they cancel or close it.
    virtual std::vector<int> chooseSome(const QString& title, const QString& text,
                                        const QStringList& items, const QString& confirm) = 0;
    // Whether the window system tells a program where its windows are and lets it put them
    // there. X11 does; Wayland does not, and every window reads as being at its corner.
    virtual bool windowPlacesKnown() const { return true; }
};

} // namespace orvane
