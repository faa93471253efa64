// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTextBrowser;

namespace orvane {

// The help window: the user manual, carried inside the program, in a scrollable read-only view
// with a find bar (Ctrl+F). There is at most one; closing it discards it, and the next opening
// starts at the top. It can be resized; it opens wholly on the screen, centred across it, and Esc
// or Ctrl+W close it.
class HelpForm : public QWidget {
    Q_OBJECT
public:
    // Help > Orvane Help: shows the manual without blocking `parent`, or brings the open help
    // window to the front.
    static HelpForm* showManual(QWidget* parent);

    QTextBrowser* richTextBox() const { return m_richTextBox1; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit HelpForm(QWidget* parent);
    // The manual with its headings coloured for the current palette, keeping the scroll position.
    void showManualText();
    void placeWhollyOnScreen();

    QTextBrowser* m_richTextBox1;
};

// The manual as rich text (HTML).
QString manualHtml();

} // namespace orvane
