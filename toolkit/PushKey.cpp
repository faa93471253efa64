// SPDX-License-Identifier: GPL-3.0-or-later
#include "PushKey.h"

#include <QMouseEvent>

namespace orvane {

namespace {

MouseButton mouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Other;
    }
}

} // namespace

PushKey::PushKey(const QString& legend, QWidget* parent) : QPushButton(parent)
{
    setAccessibleName(legend);
    setFocusPolicy(Qt::TabFocus);
    // Space and accessibility actions come through QAbstractButton. Its pressed and released
    // also follow the pointer off and back onto the key during a mouse hold; the mouse events
    // below report that hold instead.
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (!m_mouseHold)
            emit keyDown(MouseButton::Left);
    });
    connect(this, &QAbstractButton::released, this, [this] {
        if (!m_mouseHold)
            emit keyUp(MouseButton::Left);
    });
}

void PushKey::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (m_mouseHold)
        return; // one button holds the key at a time
    const MouseButton button = mouseButton(event->button());
    m_mouseHold = button;
    emit keyDown(button);
    if (!m_mouseHold)
        return; // what the press started disabled the key, which ended the hold
    if (button == MouseButton::Left)
        QPushButton::mousePressEvent(event); // for the click at the release
    else
        setDown(true);
}

void PushKey::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_mouseHold || mouseButton(event->button()) != *m_mouseHold)
        return;
    const MouseButton button = *m_mouseHold;
    emit keyUp(button);
    if (button == MouseButton::Left)
        QPushButton::mouseReleaseEvent(event);
    else
        setDown(false);
    m_mouseHold.reset();
}

void PushKey::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // A key disabled while held never sees the button's release: the hold ends here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        endMouseHold();
}

bool PushKey::event(QEvent* event)
{
    // Nor may a key held while its window loses the focus to another window or to a dialog that
    // opens over it.
    if (event->type() == QEvent::WindowDeactivate)
        endMouseHold();
    return QPushButton::event(event);
}

void PushKey::endMouseHold()
{
    if (!m_mouseHold)
        return;
    const MouseButton button = *m_mouseHold;
    m_mouseHold.reset();
    setDown(false);
    emit keyUp(button);
}

void PushKey::enterEvent(QEnterEvent* event)
{
    emit hovered();
    QPushButton::enterEvent(event);
}

LatchKey::LatchKey(const QString& legend, QWidget* parent) : QPushButton(parent)
{
    setAccessibleName(legend);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void setToolTipEverywhere(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setAccessibleDescription(tip);
}

} // namespace orvane
