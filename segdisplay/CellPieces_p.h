// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// What the display's characters are drawn from, kept between paints. Internal to libglintar.

#include "segdisplay/geometry/CellLayout.h"
#include "segdisplay/geometry/Character.h"
#include "segdisplay/geometry/Segments.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

class QPainter;

namespace glintar {

// One cell's segments, a..g and the plus bar, as the painter takes them.
using CellOutlines = std::array<std::array<QPoint, std::tuple_size_v<Polygon>>, kSegmentCount>;

// A colour as a shape is painted in it: filled, and outlined with a pen of width 1.
struct Ink {
    QPen pen;
    QBrush brush;
};

// A character drawn into its cell at the device-pixel ratio, ready to be copied into the
// backing image: device pixels from `origin`, transparent wherever no segment is.
struct CellImage {
    QImage pixels;
    QPoint origin; // device pixels
    QRect area;    // what it covers, in the widget's pixels
};

// Paints the character with lit segments `mask` from the cell's outlines: a..g each in `lit` or
// `unlit`, and the plus bar, lit, when the mask has it.
void paintCharacter(QPainter& painter, const CellOutlines& outlines, SegmentMask mask,
                    const Ink& lit, const Ink& unlit);

// The pieces: each cell's segment outlines, computed once per layout and style; the ink of each
// colour; and each cell's characters drawn at the device-pixel ratio, so that a value change
// copies pixels instead of painting polygons. The control drops them all whenever something
// they follow from changes: a new layout, or any property whose setter repaints.
class CellPieces {
public:
    void clear();

    const CellOutlines& outlines(const GeometryProperties& geo, const std::vector<DigitCell>& cells,
                                 std::size_t cell);
    // By value: copying a pen or brush only counts a reference.
    Ink ink(const QColor& colour);
    // Cell `cell` showing `ch` in `lit` over `unlit` at the pixel ratio `dpr`; nothing for a
    // character outside the table or a colour that is not opaque (whose pixels blend with what
    // lies beneath, so that they cannot be copied).
    const CellImage* image(const GeometryProperties& geo, const std::vector<DigitCell>& cells,
                           std::size_t cell, char ch, const QColor& lit, const QColor& unlit,
                           qreal dpr);

private:
    // Characters with a segment form are all below 128.
    static constexpr std::size_t kCharacters = 128;
    struct Cell {
        bool outlined = false;
        CellOutlines outlines{};
        std::array<CellImage, kCharacters> images{};
    };
    Cell& cellAt(const std::vector<DigitCell>& cells, std::size_t cell);
    CellImage render(const CellOutlines& outlines, SegmentMask mask, const QColor& lit,
                     const QColor& unlit, qreal dpr);

    std::vector<Cell> m_cells;
    std::vector<std::pair<QRgb, Ink>> m_inks;
    // What the cell images were drawn with.
    QRgb m_lit = 0;
    QRgb m_unlit = 0;
    qreal m_dpr = 0;
};

// Copies the image's segment pixels into `backing` (device pixels, 32 bits each, opaque),
// leaving what lies between the segments as it is.
void copyInto(QImage& backing, const CellImage& image);

} // namespace glintar
