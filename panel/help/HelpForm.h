// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QMargins>
#include <QRect>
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

signals:
    // The window was closed; it is discarded.
    void closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit HelpForm(QWidget* parent);
    // The manual with its headings coloured for the current palette, keeping the scroll position.
    void showManualText();
    void placeWhollyOnScreen();

    QTextBrowser* m_richTextBox1;
};

// Where a window whose inside is `client` goes so that its frame, `frame` around it, is wholly
// within `available`: no larger than that area, centred across it, and its top kept unless that
// leaves part of the frame off the screen. Returns the inside's new geometry.
QRect placeWhollyOn(const QRect& available, const QRect& client, const QMargins& frame);

// The manual as rich text (HTML), in `locale`'s language when there is a translation of it.
QString manualHtml(const QLocale& locale = QLocale());

} // namespace orvane
