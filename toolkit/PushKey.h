// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MouseButton.h"

#include <QPushButton>
#include <optional>

namespace orvane {

// A panel key that reports press and release with the mouse button and the pointer entering it.
// A mouse hold runs from the press to the release of that button, wherever the pointer goes in
// between: dragging off the key and back neither ends the hold nor starts another. A click
// (the left button released over the key) is reported as by any push button. The keyboard
// (Space) and a screen reader's press action arrive as MouseButton::Left, so every key can be
// worked without a mouse.
class PushKey : public QPushButton {
    Q_OBJECT
public:
    PushKey(const QString& legend, QWidget* parent = nullptr);

signals:
    void keyDown(orvane::MouseButton button);
    void keyUp(orvane::MouseButton button);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The hold ends without the button's release.
    void endMouseHold();
    // The mouse button holding the key, if one does.
    std::optional<MouseButton> m_mouseHold;
};

// A latching key (STBY, SCAN MEM, SWP, M>V). clicked(bool) reports the user's toggles with the new
// state; setPressed() changes the state from code without a click, so the caller runs the steps
// that belong to the change itself, exactly once.
class LatchKey : public QPushButton {
    Q_OBJECT
public:
    LatchKey(const QString& legend, QWidget* parent = nullptr);
    bool isPressed() const { return isChecked(); }
    void setPressed(bool pressed) { setChecked(pressed); }
};

// The legend as the accessible name and the tooltip as the accessible description.
void setToolTipEverywhere(QWidget* widget, const QString& tip);

} // namespace orvane
