// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth/LineFit.h"

#include <QWidget>
#include <vector>

namespace orvane {

// The stations of a FreqCal run as points (dial frequency across, offset heard up) with the fitted
// line through them, and under them each station's residual as a red bar on a scale of its own.
class FitPlot : public QWidget {
    Q_OBJECT
public:
    explicit FitPlot(QWidget* parent = nullptr);

    void showFit(std::vector<double> dialMHz, std::vector<double> offsetHz, const LineFit& fit);
    void clear();
    QSize sizeHint() const override { return {420, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    LineFit m_fit;
};

} // namespace orvane
