// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace orvane {

// The status line's message: shown whole where it fits; where it does not, ended early with
// "…" and the whole text in the tooltip and for screen readers, so that no message is ever lost
// on a narrow line.
class NoticeLine final : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLine(QWidget* parent = nullptr);

    void setNotice(const QString& text);
    QString notice() const { return m_notice; }
    // Any width: the text adapts.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QString m_notice;
};

} // namespace orvane
