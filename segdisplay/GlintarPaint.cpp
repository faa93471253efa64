// SPDX-License-Identifier: LGPL-3.0-or-later
// Glintar's two repaint sequences, the blink and clock ticks, and the backing image they paint
// into. The shapes come from the geometry; this file only gives them colours and pixels. The full
// repaint paints every shape; the partial one, on a value change, copies the changed cells from
// pictures of them made once (CellPieces), without a painter and without the heap.

#include "segdisplay/Glintar_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>

namespace glintar {

namespace {

bool hasSegmentForm(char ch)
{
    return litSegments(static_cast<unsigned char>(ch)).has_value();
}

// Paints geometry shapes, each filled and outlined in its role's colour, and remembers where.
class ShapePainter {
public:
    ShapePainter(QPainter& painter, GlintarPrivate& d) : m_painter(painter), m_d(d) {}

    void paint(const Shapes& shapes)
    {
        for (const Shape& shape : shapes) {
            const QColor colour = m_d.qcolor(colourFor(shape.role));
            if (const auto* polygon = std::get_if<Polygon>(&shape.outline)) {
                QPoint points[std::tuple_size_v<Polygon>];
                QRect bounds;
                for (std::size_t i = 0; i < polygon->size(); ++i) {
                    points[i] = QPoint((*polygon)[i].x, (*polygon)[i].y);
                    // The outline pen reaches one pixel right of and below each point.
                    bounds |= QRect(points[i], QSize(1, 1));
                }
                // Each polygon sets its own pen and brush, whatever was painted before it (caption
                // text has a pen of its own); the inks are kept, so this only counts references.
                const Ink ink = m_d.pieces.ink(colour);
                m_painter.setPen(ink.pen);
                m_painter.setBrush(ink.brush);
                m_painter.drawPolygon(points, static_cast<int>(polygon->size()));
                m_dirty |= bounds;
            } else {
                const Rect& r = std::get<Rect>(shape.outline);
                const QRect rect(r.left, r.top, r.right - r.left, r.bottom - r.top);
                m_painter.fillRect(rect, colour);
                m_dirty |= rect;
            }
        }
    }

    QRect dirty() const { return m_dirty; }

private:
    OleColor colourFor(ColourRole role) const
    {
        switch (role) {
        case ColourRole::Lit: return m_d.litColor;
        case ColourRole::Unlit: return m_d.ledOffColor;
        case ColourRole::BorderLight: return m_d.borderLight;
        case ColourRole::BorderShadow: return m_d.borderShadow;
        case ColourRole::BorderColor: return m_d.borderColor;
        }
        return m_d.litColor;
    }

    QPainter& m_painter;
    GlintarPrivate& m_d;
    QRect m_dirty;
};

QLatin1StringView latin1(const ShortText& text)
{
    const std::string_view t = text.view();
    return QLatin1StringView(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace

void GlintarPrivate::layoutCells()
{
    geo.clientWidth = q->width();
    geo.clientHeight = q->height();
    cells = glintar::layoutCells(geo);
    laidOutFor = q->size();
    pieces.clear();
}

bool GlintarPrivate::ensureBacking()
{
    const qreal dpr = q->devicePixelRatioF();
    if (backing.size() != q->size() * dpr || backing.devicePixelRatio() != dpr)
        resizeBacking();
    geo.clientWidth = q->width();
    geo.clientHeight = q->height();
    return !backing.isNull();
}

void GlintarPrivate::resizeBacking()
{
    // What was painted stays where it was: a control that does not repaint on resize (no
    // cells) keeps its picture, like any persistent bitmap.
    const qreal dpr = q->devicePixelRatioF();
    // Opaque: nothing shows through the display, and the picture goes to the screen as a plain
    // copy rather than blended pixel by pixel.
    QImage next(q->size() * dpr, QImage::Format_RGB32);
    if (!next.isNull()) {
        next.setDevicePixelRatio(dpr);
        next.fill(qcolor(backColor));
        if (!backing.isNull() && backing.devicePixelRatio() == dpr) {
            QPainter painter(&next);
            painter.drawImage(0, 0, backing);
        }
    }
    backing = next;
}

std::optional<ShortText> GlintarPrivate::buildModeText() const
{
    switch (static_cast<Glintar::Mode>(geo.mode)) {
    case Glintar::Mode::TimeDate: return buildTimeText(geo.dateType, clock->localTime());
    case Glintar::Mode::Digital:
        return buildNumberText(value, {decimals, geo.ledBitNum, leadingZeros,
                                       static_cast<SignMode>(geo.plusMinuMode)});
    default: return std::nullopt;
    }
}

void GlintarPrivate::setShownText(const ShortText& text)
{
    // Assigning Latin-1 text writes into the storage the string has: a value change does not
    // allocate (unless a host holds a copy of the old text).
    alphaText = latin1(text);
}

void GlintarPrivate::redrawAll(OleColor colour)
{
    if (!ensureBacking())
        return;
    ++counters.fullRepaints;
    QPainter painter(&backing);
    ShapePainter shapes(painter, *this);

    if (!backPicture.isNull()) {
        const Rect r = backPictureRect(geo);
        painter.drawImage(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), backPicture);
    } else {
        painter.fillRect(QRect(QPoint(), q->size()), qcolor(backColor));
    }

    litColor = colour;
    if (const auto text = buildModeText())
        setShownText(*text);

    const Ink lit = pieces.ink(qcolor(litColor));
    const Ink unlit = pieces.ink(qcolor(ledOffColor));
    const QByteArray text = alphaText.toUtf8();
    walkText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
             static_cast<int>(cells.size()), hasSegmentForm, [&](const TextStep& step) {
                 const auto index = static_cast<std::size_t>(step.cell);
                 if (step.kind == TextStep::Kind::Point) {
                     shapes.paint(
                         drawPoint(geo, cells, step.cell, static_cast<unsigned char>(step.ch)));
                 } else if (const auto mask = litSegments(static_cast<unsigned char>(step.ch))) {
                     paintCharacter(painter, pieces.outlines(geo, cells, index), *mask, lit, unlit);
                     cells[index].shown = step.ch;
                     ++counters.cellsPainted;
                 }
             });
    if (geo.plusMinuMode == 2 && geo.mode == 1)
        shapes.paint(drawLeadingSign(geo, cells, value));

    painter.setBackgroundMode(Qt::TransparentMode);
    for (const CaptionItem& caption : captions) {
        if (caption.text.isEmpty())
            continue;
        const QFont font = captionFont(caption.fontID);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(caption.text);
        const int height = metrics.height();
        const Point topLeft = captionTopLeft(geo, caption.x, caption.y, width, height);
        painter.setFont(font);
        painter.setPen(qcolor(caption.color));
        painter.drawText(QRect(topLeft.x, topLeft.y, width, height),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         caption.text);
    }

    shapes.paint(drawFrame(geo));
    painter.end();
    q->update();
}

void GlintarPrivate::updateChangedCells(OleColor colour)
{
    litColor = colour;
    // Alpha mode's text does not change by itself: nothing to paint.
    const auto text = buildModeText();
    if (!text || alphaText == latin1(*text))
        return;
    setShownText(*text);
    if (!ensureBacking())
        return;

    const int cellCount = static_cast<int>(cells.size());
    const auto changes = [&](const TextStep& step) {
        return step.kind == TextStep::Kind::Character &&
               cells[static_cast<std::size_t>(step.cell)].shown != step.ch;
    };
    // The plus bar is never painted unlit, so a cell that showed "+" can only lose it by
    // repainting what lies beneath: background, captions and frame. That is the full repaint.
    bool losesPlusBar = false;
    walkText(text->view(), cellCount, hasSegmentForm, [&](const TextStep& step) {
        losesPlusBar = losesPlusBar ||
                       (changes(step) && cells[static_cast<std::size_t>(step.cell)].shown == '+');
    });
    if (losesPlusBar) {
        redrawAll(colour);
        return;
    }

    // Points stay where they are: the partial repaint touches characters only.
    const QColor lit = qcolor(colour);
    const QColor unlit = qcolor(ledOffColor);
    const qreal dpr = backing.devicePixelRatio();
    QRect dirty;
    std::optional<QPainter> painter; // for a cell that cannot be copied, or the sign
    walkText(text->view(), cellCount, hasSegmentForm, [&](const TextStep& step) {
        if (!changes(step))
            return;
        const auto index = static_cast<std::size_t>(step.cell);
        if (const CellImage* image = pieces.image(geo, cells, index, step.ch, lit, unlit, dpr)) {
            copyInto(backing, *image);
            dirty |= image->area;
        } else if (const auto mask = litSegments(static_cast<unsigned char>(step.ch))) {
            if (!painter)
                painter.emplace(&backing);
            paintCharacter(*painter, pieces.outlines(geo, cells, index), *mask, pieces.ink(lit),
                           pieces.ink(unlit));
            dirty = q->rect();
        }
        cells[index].shown = step.ch;
        ++counters.cellsPainted;
    });
    if (geo.plusMinuMode == 2 && geo.mode == 1) {
        if (!painter)
            painter.emplace(&backing);
        ShapePainter shapes(*painter, *this);
        shapes.paint(drawLeadingSign(geo, cells, value));
        dirty |= shapes.dirty();
    }
    if (painter)
        painter->end();
    if (!dirty.isEmpty())
        q->update(dirty);
}

void GlintarPrivate::blinkTick()
{
    blinkPhase = blinkPhase == ledOnColor ? ledOffColor : ledOnColor;
    redrawAll(blinkPhase);
}

void GlintarPrivate::clockTick()
{
    updateChangedCells(ledOnColor);
}

QColor GlintarPrivate::qcolor(OleColor colour) const
{
    return toQColor(colour, q->palette());
}

QFont GlintarPrivate::captionFont(int fontID) const
{
    // A loaded form may name a slot that does not exist; the caption then shows in the
    // ambient font rather than not at all.
    if (fontID >= 0 && static_cast<std::size_t>(fontID) < fonts.size())
        return fonts[static_cast<std::size_t>(fontID)];
    return q->font();
}

} // namespace glintar
