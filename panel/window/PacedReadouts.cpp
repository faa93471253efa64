// SPDX-License-Identifier: GPL-3.0-or-later
#include "PacedReadouts.h"

#include "DisplayControl.h"
#include "synth/DoTheMath.h"

#include <QLineEdit>
#include <utility>

namespace orvane {

PacedReadouts::PacedReadouts(Clock& clock, DisplayControl& display, QLineEdit& tuningWordBox,
                             QLineEdit& loadWordBox)
    : m_display(display), m_tuningWordBox(tuningWordBox), m_loadWordBox(loadWordBox),
      m_pacer(clock, [this] { showDue(); }),
      m_spokenPacer(clock, [this] { m_display.setSpokenValue(m_value); })
{
    m_spokenPacer.setFrame(kSpeechPace);
}

void PacedReadouts::showValue(double hertz)
{
    m_value = hertz;
    m_valueDue = true;
    m_pacer.changed();
    m_spokenPacer.changed();
}

void PacedReadouts::showLoad(const LoadResult& load)
{
    m_tuningWord = load.tuningWord;
    m_loadWord = load.serialLoadWord;
    if (m_tuningWordBox.isHidden() && m_loadWordBox.isHidden())
        return;
    m_wordsDue = true;
    m_pacer.changed();
}

void PacedReadouts::showWords()
{
    // A hidden box is filled when the View menu shows it; its text is not even made meanwhile.
    if (!m_tuningWordBox.isHidden())
        m_tuningWordBox.setText(QString::number(m_tuningWord, 'f', 0));
    if (!m_loadWordBox.isHidden())
        m_loadWordBox.setText(QString::fromStdString(m_loadWord));
}

void PacedReadouts::setBlinking(bool on)
{
    m_pacer.flush();
    m_display.setBlinkEnabled(on);
}

void PacedReadouts::settle()
{
    m_pacer.flush();
    m_spokenPacer.flush();
}

void PacedReadouts::showDue()
{
    if (m_valueDue) {
        m_valueDue = false;
        m_display.setValue(m_value);
    }
    if (m_wordsDue) {
        m_wordsDue = false;
        showWords();
    }
}

} // namespace orvane
