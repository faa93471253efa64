// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>

namespace orvane {

HelpFindBar::HelpFindBar(QTextBrowser& view, QWidget* parent) : QWidget(parent), m_view(view)
{
    setObjectName(QStringLiteral("FindBar"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("FindText"));
    m_text->setPlaceholderText(tr("Find in the manual"));
    m_text->setClearButtonEnabled(true);
    auto* previous = new QPushButton(tr("&Previous"), this);
    previous->setObjectName(QStringLiteral("FindPrevious"));
    auto* next = new QPushButton(tr("&Next"), this);
    next->setObjectName(QStringLiteral("FindNext"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("FindStatus"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_status);

    // As you type, the match grows from where the last one started.
    connect(m_text, &QLineEdit::textEdited, this, [this] {
        // The cursor collapses to the start of the current match, so the search restarts from
        // there. After "fr" matched, typing "e" tries "fre" at the same place first.
        QTextCursor from = m_view.textCursor();
        from.setPosition(from.selectionStart());
        m_view.setTextCursor(from);
        find({});
    });
    connect(next, &QPushButton::clicked, this, [this] { find({}); });
    connect(previous, &QPushButton::clicked, this, [this] { find(QTextDocument::FindBackward); });
    // The bar stays hidden until open().
    hide();
}

void HelpFindBar::open()
{
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets typing replace it.
    m_text->selectAll();
}

void HelpFindBar::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Shift reverses the direction, like Previous.
        find(event->modifiers() & Qt::ShiftModifier ? QTextDocument::FindBackward
                                                    : QTextDocument::FindFlags{});
        return;
    case Qt::Key_Escape:
        // The event is not passed on, so the help window's own Esc does not close it at the same
        // time. Focus goes back to the manual.
        hide();
        m_view.setFocus();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void HelpFindBar::find(QTextDocument::FindFlags flags)
{
    const QString text = m_text->text();
    // An empty search counts as found, so "Not found" never shows for it.
    bool found = text.isEmpty() || m_view.find(text, flags);
    if (!found) {
        // Round the end (or the start) of the manual.
        QTextCursor from = m_view.textCursor();
        // After a miss, the search starts once more from the start (forward) or the end
        // (backward). Only a second miss shows "Not found".
        from.movePosition(flags & QTextDocument::FindBackward ? QTextCursor::End
                                                              : QTextCursor::Start);
        m_view.setTextCursor(from);
        found = m_view.find(text, flags);
    }
    m_status->setText(found ? QString() : tr("Not found"));
}

} // namespace orvane
