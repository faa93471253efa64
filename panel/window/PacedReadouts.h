// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/FramePacer.h"

#include <string>

class QLineEdit;

namespace orvane {

class Clock;
class DisplayControl;
struct LoadResult;

// What the panel shows of the loads it sends: the frequency display and the tuning-word and
// load-word boxes. Every load goes to the card at once; these follow at a pace the eye can follow.
// A change after a quiet moment shows at once (a typed frequency, a step of a held key); while the
// frequency keeps running (a sweep, a knob turned fast) they show twenty pictures a second, and
// when it stops (settle()) the last value shows at once. The display's name for screen readers
// follows at the pace of speech, at most four times a second, and names the value it stopped on
// at once: nobody hears sixty names a second, and each one costs the accessibility bus and its
// listeners a message.
class PacedReadouts {
public:
    PacedReadouts(Clock& clock, DisplayControl& display, QLineEdit& tuningWordBox,
                  QLineEdit& loadWordBox);

    void showValue(double hertz);
    // A load that went out. A hidden word box is left as it is: nobody sees it, and a screen
    // reader would still be told of every change.
    void showLoad(const LoadResult& load);
    // A word box was shown (View menu): it shows the last load at once.
    void showWords();
    // Blinking on or off: the display blinks the value the model holds now, never an older one.
    void setBlinking(bool on);
    // The frequency stopped running (a sweep, a scan or a held key ended, the mode changed):
    // what is held shows, and is named, now.
    void settle();

    // How often the display's spoken name may change while its value keeps changing.
    static constexpr FramePacer::Duration kSpeechPace = std::chrono::milliseconds(250);

private:
    void showDue();

    DisplayControl& m_display;
    QLineEdit& m_tuningWordBox;
    QLineEdit& m_loadWordBox;
    double m_value = 0;
    bool m_valueDue = false;
    double m_tuningWord = 0;
    std::string m_loadWord;
    bool m_wordsDue = false;
    FramePacer m_pacer;
    FramePacer m_spokenPacer;
};

} // namespace orvane
