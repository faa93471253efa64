// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoticeLine.h"

#include <QResizeEvent>
#include <algorithm>

namespace orvane {

NoticeLine::NoticeLine(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    fitHeight();
}

void NoticeLine::setNotice(const QString& text)
{
    setText(text);
    setAccessibleName(text);
    fitHeight();
}

void NoticeLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitHeight();
}

void NoticeLine::fitHeight()
{
    // One line at least, so that the status line keeps its height between messages.
    const QMargins margins = contentsMargins();
    const int oneLine = fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin();
    // QLabel's height for a width is never below the label's minimum: let it go first.
    const int before = minimumHeight();
    setMinimumHeight(0);
    const int needed = std::max(heightForWidth(width()), oneLine);
    setMinimumHeight(before);
    if (needed == height() && minimumHeight() == needed)
        return;
    setFixedHeight(needed);
    updateGeometry();
    emit heightChanged();
}

} // namespace orvane
