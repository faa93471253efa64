// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardUnit.h"

#include "panel/model/PanelModel.h"
#include "panel/units/KeypadKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace orvane {

KeyboardUnit::KeyboardUnit(QWidget& window, QWidget& display, const PanelModel& model,
                           KeypadKeys& keypad)
    : QObject(&window), m_window(window), m_display(display), m_model(model), m_keypad(keypad)
{
    // Watching the application, not the window: the focused key would otherwise take the arrow
    // keys to move the focus.
    qApp->installEventFilter(this);
}

bool KeyboardUnit::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Held keys repeat on the panel's own timers, not on the keyboard's.
        return key->isAutoRepeat() ? m_heldIndex >= 0
                                   : keyPress(key->key(), key->modifiers(), key->timestamp());
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        return !key->isAutoRepeat() && keyRelease(key->key(), key->timestamp());
    }
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        // A key held while the window loses the keyboard to another window or to a dialog that
        // opens never sees its release here: its repeat ends now.
        if (watched == &m_window && m_heldIndex >= 0) {
            m_keypad.endHold();
            keyRelease(m_heldIndex == KeypadKeys::kUp ? Qt::Key_Up : Qt::Key_Down);
        }
        return false;
    case QEvent::Wheel:
        if (widget == &m_display) {
            const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
            for (int i = 0; i < std::abs(notches); ++i)
                tap(notches > 0 ? KeypadKeys::kUp : KeypadKeys::kDown);
            return true;
        }
        return false;
    default: return false;
    }
}

bool KeyboardUnit::keyPress(int key, Qt::KeyboardModifiers modifiers, quint64 timestamp)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        tap(key == Qt::Key_0 ? KeypadKeys::kDigitZero : key - Qt::Key_1);
        return true;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: tap(KeypadKeys::kEnter); return true;
    case Qt::Key_Escape:
    case Qt::Key_Backspace: tap(KeypadKeys::kClear); return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int index = key == Qt::Key_Up ? KeypadKeys::kUp : KeypadKeys::kDown;
        const MouseButton button =
            modifiers & Qt::ShiftModifier ? MouseButton::Right : MouseButton::Left;
        if (m_heldIndex < 0 && usable(index)) {
            m_heldIndex = index;
            // The window system repeats a held key as a release and a press of the same moment,
            // which the toolkit does not always recognise as a repeat: the hold goes on at the
            // panel's pace instead of stepping at the desktop's.
            const bool repeat = timestamp != 0 && timestamp == m_releasedAt &&
                                index == m_releasedIndex && button == m_releasedButton;
            if (repeat)
                m_keypad.resumeHold(index, button);
            else
                m_keypad.mouseDown(index, button);
            m_heldButton = button;
        }
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (isEnabled(m_model.mode(), Control::StepButton))
            m_keypad.stepDown(key == Qt::Key_PageUp ? MouseButton::Left : MouseButton::Right);
        return true;
    default: return false;
    }
}

bool KeyboardUnit::keyRelease(int key, quint64 timestamp)
{
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_heldIndex >= 0) {
        m_keypad.mouseUp(m_heldIndex);
        m_releasedIndex = m_heldIndex;
        m_releasedButton = m_heldButton;
        m_releasedAt = timestamp;
        m_heldIndex = -1;
        return true;
    }
    return false;
}

bool KeyboardUnit::usable(int index) const
{
    // The keyboard stands for the keys: it answers where the panel's mode lets the key answer.
    return isEnabled(m_model.mode(), keyPadControl(index));
}

void KeyboardUnit::tap(int index)
{
    tapKey(m_keypad, m_model.mode(), index);
}

} // namespace orvane
