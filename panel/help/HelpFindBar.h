// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace orvane {

// The help window's find bar: hidden until Ctrl+F. Typing finds as you type; Enter and Next go
// to the next match, Shift+Enter and Previous to the one before, both round the end of the
// manual; Esc closes the bar. "Not found" says when there is none.
class HelpFindBar : public QWidget {
    Q_OBJECT
public:
    HelpFindBar(QTextBrowser& view, QWidget* parent);

    // Ctrl+F: shows the bar with its text selected, ready to type over.
    void open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void find(QTextDocument::FindFlags flags);

    QTextBrowser& m_view;
    QLineEdit* m_text;
    QLabel* m_status;
};

} // namespace orvane
