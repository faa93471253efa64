// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitPlot.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvane {

FitPlot::FitPlot(QWidget* parent) : QWidget(parent)
{
    // Leaves room for the two framed areas and their labels.
    setMinimumSize(240, 140);
    setAccessibleName(tr("Offsets heard against dial frequency, with the fitted line"));
}

// The vectors are taken by value and moved in, so the caller can hand over temporaries without a
// copy.
void FitPlot::showFit(std::vector<double> dialMHz, std::vector<double> offsetHz, const LineFit& fit)
{
    m_x = std::move(dialMHz);
    m_y = std::move(offsetHz);
    m_fit = fit;
    update();
}

// m_fit is kept as it is. With no points left, paintEvent stops after the frames.
void FitPlot::clear()
{
    m_x.clear();
    m_y.clear();
    update();
}

void FitPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    // Above, the offsets and the line through them; below, what the line leaves of each, on a
    // scale of its own, as a fraction of a hertz would not show beside hundreds.
    const QRectF whole = QRectF(rect()).adjusted(70, 8, -10, -22);
    const QRectF fitArea(whole.left(), whole.top(), whole.width(), whole.height() * 0.62);
    const QRectF residualArea(whole.left(), fitArea.bottom() + 8, whole.width(),
                              whole.bottom() - fitArea.bottom() - 8);
    const QColor ink = palette().text().color();
    p.setPen(ink);
    p.drawRect(fitArea);
    p.drawRect(residualArea);
    // At least two points, each with its residual, are needed. Otherwise only the empty frames are
    // drawn.
    if (m_x.size() < 2 || m_fit.residuals.size() != m_x.size())
        return;

    // Across from 0 MHz, where the intercept is read, to a little beyond the last station.
    const double xMax = *std::max_element(m_x.begin(), m_x.end()) * 1.05;
    const auto lineAt = [&](double x) { return m_fit.intercept + m_fit.slope * x; };
    // The vertical range covers both ends of the drawn line and every point.
    double yMin = std::min(lineAt(0), lineAt(xMax));
    double yMax = std::max(lineAt(0), lineAt(xMax));
    for (double y : m_y) {
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    // The padding is at least 0.5 Hz so that a flat fit still has height. A 100 Hz span gets 8 Hz
    // on each side.
    const double pad = std::max(0.5, (yMax - yMin) * 0.08);
    yMin -= pad;
    yMax += pad;
    // The scale has a floor of 0.05 Hz and 20% headroom. For example, a largest residual of 0.3 Hz
    // gives ±0.36 Hz.
    double rMax = 0.05;
    for (double r : m_fit.residuals)
        rMax = std::max(rMax, std::abs(r) * 1.2);

    const auto xAt = [&](double x) { return whole.left() + x / xMax * whole.width(); };
    const auto fitAt = [&](double x, double y) {
        // Screen y grows downward, so yMin maps to the bottom edge.
        return QPointF(xAt(x), fitArea.bottom() - (y - yMin) / (yMax - yMin) * fitArea.height());
    };
    const auto residualAt = [&](double x, double r) {
        // Zero is at the centre, and ±rMax falls at the top and bottom edges.
        return QPointF(xAt(x), residualArea.center().y() - r / rMax * residualArea.height() / 2);
    };

    const auto label = [&](double top, const QString& text) {
        p.drawText(QRectF(0, top - 8, whole.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   text);
    };
    label(fitArea.top() + 6, tr("%1 Hz").arg(yMax, 0, 'f', 1));
    label(fitArea.bottom() - 6, tr("%1 Hz").arg(yMin, 0, 'f', 1));
    label(residualArea.top() + 6, tr("+%1 Hz").arg(rMax, 0, 'f', 2));
    label(residualArea.bottom() - 6, tr("-%1 Hz").arg(rMax, 0, 'f', 2));
    p.drawText(QRectF(whole.left(), whole.bottom() + 2, whole.width(), 18), Qt::AlignLeft,
               tr("0 MHz"));
    p.drawText(QRectF(whole.left(), whole.bottom() + 2, whole.width(), 18), Qt::AlignRight,
               tr("%1 MHz").arg(xMax, 0, 'f', 1));
    p.setPen(QPen(ink, 1, Qt::DotLine));
    p.drawLine(residualAt(0, 0), residualAt(xMax, 0));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().highlight().color(), 2));
    // The line starts at 0 MHz, where it meets the intercept.
    p.drawLine(fitAt(0, lineAt(0)), fitAt(xMax, lineAt(xMax)));
    // For each station: a red bar from zero to its residual, a dot at its offset, and a dot at the
    // bar's end.
    for (std::size_t i = 0; i < m_x.size(); ++i) {
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(residualAt(m_x[i], 0), residualAt(m_x[i], m_fit.residuals[i]));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(fitAt(m_x[i], m_y[i]), 3.5, 3.5);
        p.drawEllipse(residualAt(m_x[i], m_fit.residuals[i]), 3, 3);
    }
}

} // namespace orvane
