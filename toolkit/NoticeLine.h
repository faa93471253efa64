// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace orvane {

// The status line's message, always whole: on as many lines as its width needs, broken between
// words, so that it is read without hovering at any font size. Its height follows the text;
// heightChanged() tells the window to make room for more lines or to give the room back.
class NoticeLine final : public QLabel {
    Q_OBJECT
public:
    explicit NoticeLine(QWidget* parent = nullptr);

    void setNotice(const QString& text);
    QString notice() const { return text(); }
    // Any width: the text wraps.
    QSize minimumSizeHint() const override { return {0, height()}; }
    QSize sizeHint() const override { return {0, height()}; }

signals:
    void heightChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
};

} // namespace orvane
