// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoticeLine.h"

namespace orvane {

NoticeLine::NoticeLine(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void NoticeLine::setNotice(const QString& text)
{
    m_notice = text;
    setAccessibleName(text);
    fit();
}

void NoticeLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void NoticeLine::fit()
{
    const int room = contentsRect().width() - 2 * margin() - indent();
    const QString shown = fontMetrics().elidedText(m_notice, Qt::ElideRight, room);
    setText(shown);
    setToolTip(shown == m_notice ? QString() : m_notice);
}

} // namespace orvane
