// SPDX-License-Identifier: LGPL-3.0-or-later
// Cell pieces: outlines computed once, characters drawn once per cell and copied after that.
// A copied character must be pixel for pixel what painting its polygons into the backing image
// gives, so each image is painted by the same painter calls under the same transformation, only
// shifted by whole device pixels.

#include "segdisplay/CellPieces_p.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glintar {

void paintCharacter(QPainter& painter, const CellOutlines& outlines, SegmentMask mask,
                    const Ink& lit, const Ink& unlit)
{
    const Ink* current = nullptr;
    const auto fill = [&](Segment segment, const Ink& ink) {
        if (current != &ink) {
            painter.setPen(ink.pen);
            painter.setBrush(ink.brush);
            current = &ink;
        }
        const auto& points = outlines[static_cast<std::size_t>(segment)];
        painter.drawPolygon(points.data(), static_cast<int>(points.size()));
    };
    forEachCharacterSegment(mask, [&](Segment segment, ColourRole role) {
        fill(segment, role == ColourRole::Lit ? lit : unlit);
    });
}

void CellPieces::clear()
{
    m_cells.clear();
    m_inks.clear();
    m_dpr = 0;
}

CellPieces::Cell& CellPieces::cellAt(const std::vector<DigitCell>& cells, std::size_t cell)
{
    if (m_cells.size() != cells.size())
        m_cells = std::vector<Cell>(cells.size());
    return m_cells[cell];
}

const CellOutlines& CellPieces::outlines(const GeometryProperties& geo,
                                         const std::vector<DigitCell>& cells, std::size_t cell)
{
    Cell& c = cellAt(cells, cell);
    if (!c.outlined) {
        const SegmentPolygons polygons = segmentPolygons(geo, cells[cell]);
        for (std::size_t s = 0; s < kSegmentCount; ++s)
            for (std::size_t p = 0; p < polygons.polygons[s].size(); ++p)
                c.outlines[s][p] = QPoint(polygons.polygons[s][p].x, polygons.polygons[s][p].y);
        c.outlined = true;
    }
    return c.outlines;
}

Ink CellPieces::ink(const QColor& colour)
{
    const QRgb rgb = colour.rgba();
    const auto it = std::find_if(m_inks.begin(), m_inks.end(),
                                 [rgb](const auto& entry) { return entry.first == rgb; });
    if (it != m_inks.end())
        return it->second;
    return m_inks.emplace_back(rgb, Ink{QPen(colour, 1), QBrush(colour)}).second;
}

const CellImage* CellPieces::image(const GeometryProperties& geo,
                                   const std::vector<DigitCell>& cells, std::size_t cell, char ch,
                                   const QColor& lit, const QColor& unlit, qreal dpr)
{
    const auto code = static_cast<unsigned char>(ch);
    const std::optional<SegmentMask> mask = litSegments(code);
    if (!mask || code >= kCharacters || lit.alpha() != 255 || unlit.alpha() != 255)
        return nullptr;
    if (lit.rgba() != m_lit || unlit.rgba() != m_unlit || dpr != m_dpr) {
        for (Cell& c : m_cells)
            c.images = {};
        m_lit = lit.rgba();
        m_unlit = unlit.rgba();
        m_dpr = dpr;
    }
    CellImage& image = cellAt(cells, cell).images[code];
    if (image.pixels.isNull())
        image = render(outlines(geo, cells, cell), *mask, lit, unlit, dpr);
    return image.pixels.isNull() ? nullptr : &image;
}

CellImage CellPieces::render(const CellOutlines& outlines, SegmentMask mask, const QColor& lit,
                             const QColor& unlit, qreal dpr)
{
    QRect bounds;
    for (const auto& polygon : outlines)
        for (const QPoint& point : polygon)
            bounds |= QRect(point, QSize(1, 1));
    // The outline pen reaches half its width beyond the points; a margin of a pixel or more on
    // every side holds whatever it touches.
    const int margin = static_cast<int>(std::ceil(dpr)) + 1;
    const QPoint origin(static_cast<int>(std::floor(bounds.left() * dpr)) - margin,
                        static_cast<int>(std::floor(bounds.top() * dpr)) - margin);
    const QPoint end(static_cast<int>(std::ceil((bounds.right() + 1) * dpr)) + margin,
                     static_cast<int>(std::ceil((bounds.bottom() + 1) * dpr)) + margin);
    CellImage image;
    image.pixels =
        QImage(end.x() - origin.x(), end.y() - origin.y(), QImage::Format_ARGB32_Premultiplied);
    if (image.pixels.isNull())
        return image;
    image.pixels.fill(Qt::transparent);
    image.origin = origin;
    image.area = QRect(QPoint(static_cast<int>(std::floor(origin.x() / dpr)),
                              static_cast<int>(std::floor(origin.y() / dpr))),
                       QPoint(static_cast<int>(std::ceil(end.x() / dpr)),
                              static_cast<int>(std::ceil(end.y() / dpr))));
    QPainter painter(&image.pixels);
    // The backing image's painter scales by the pixel ratio; this one does the same and then
    // moves by whole device pixels.
    painter.setTransform(QTransform(dpr, 0, 0, dpr, -origin.x(), -origin.y()));
    paintCharacter(painter, outlines, mask, ink(lit), ink(unlit));
    return image;
}

void copyInto(QImage& backing, const CellImage& image)
{
    const QRect target = QRect(image.origin, image.pixels.size()) & backing.rect();
    if (target.isEmpty())
        return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* from =
            reinterpret_cast<const QRgb*>(image.pixels.constScanLine(y - image.origin.y())) +
            (target.left() - image.origin.x());
        auto* to = reinterpret_cast<QRgb*>(backing.scanLine(y)) + target.left();
        for (int x = 0; x < target.width(); ++x) {
            if (qAlpha(from[x]) != 0)
                to[x] = from[x];
        }
    }
}

} // namespace glintar
