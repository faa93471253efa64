// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/GlintarProperties_p.h"
#include "segdisplay/Glintar_p.h"
#include "segdisplay/StyleSnapshot_p.h"

#include <Glintar/Glintar.h>
#include <algorithm>
#include <cmath>

namespace glintar {

namespace {

using styles::StyleRecord;

// Colours are Longs in a style: system colours read as negative numbers there.
qint32 asLong(uint colour)
{
    return static_cast<qint32>(colour);
}

uint asColour(qint32 colour)
{
    return static_cast<uint>(colour);
}

// The font's size in whole points, a half going to the even one.
qint16 wholePoints(const QFont& font)
{
    double points = font.pointSizeF();
    if (points <= 0) // a font sized in pixels: at 96 pixels to the inch
        points = font.pixelSize() * 72.0 / 96.0;
    return static_cast<qint16>(std::clamp(std::nearbyint(points), 0.0, 32767.0));
}

// Whether a property of type T can be carried in a style field of type Field: texts in texts,
// numbers (colours and enumerations among them) in numbers. The visits below are compiled for
// every field type a style has; the property table pairs each property with a field it fits,
// which the style tests check field by field.
template <class T, class Field>
constexpr bool kCarries = (std::is_same_v<T, QString> && std::is_same_v<Field, std::string>) ||
                          (std::is_arithmetic_v<T> && std::is_arithmetic_v<Field>);

// A property's value as its style field holds it, and back: colours are Longs there (system
// colours read as negative numbers), texts Latin-1 bytes, MousePointer a 16-bit Integer.
template <class Field, class T> Field toStyleField(const T& v)
{
    if constexpr (std::is_same_v<T, QString>)
        return toStyleText(v);
    else
        return static_cast<Field>(v);
}

template <class T, class Field> T fromStyleField(const Field& v)
{
    if constexpr (std::is_same_v<T, QString>)
        return fromStyleText(v);
    else
        return static_cast<T>(v);
}

// Calls f(property, field) for each property a style carries, with its field of the record.
template <class F> void forEachStyleField(F&& f)
{
    properties::forEach([&](const auto& p) {
        using T = std::remove_cvref_t<decltype(p.defaultValue)>;
        std::visit(
            [&](auto field) {
                if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
                    if constexpr (kCarries<T, std::remove_cvref_t<decltype(StyleRecord{}.*field)>>)
                        f(p, field);
                }
            },
            p.style);
    });
}

} // namespace

std::string toStyleText(const QString& text)
{
    return text.toLatin1().toStdString();
}

QString fromStyleText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

styles::StyleFont toStyleFont(const QFont& font)
{
    styles::StyleFont f;
    f.bold = font.bold();
    f.italic = font.italic();
    f.name = toStyleText(font.family());
    f.size = wholePoints(font);
    f.strikethrough = font.strikeOut();
    f.underline = font.underline();
    f.weight = static_cast<qint16>(font.weight());
    return f;
}

QFont fromStyleFont(const styles::StyleFont& f)
{
    QFont font(fromStyleText(f.name));
    if (f.size > 0)
        font.setPointSize(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikethrough);
    font.setUnderline(f.underline);
    // The weight comes last and wins over Bold, as it does when a font object is set field by
    // field; a weight outside the scale (a file from elsewhere) leaves what Bold said.
    if (f.weight >= 1 && f.weight <= 1000)
        font.setWeight(static_cast<QFont::Weight>(f.weight));
    return font;
}

StyleRecord takeSnapshot(Glintar& g, const QString& description, const QString& notes)
{
    StyleRecord s;
    const GlintarPrivate& d = GlintarPrivate::get(g);
    forEachStyleField([&](const auto& p, auto field) {
        s.*field = toStyleField<std::remove_cvref_t<decltype(s.*field)>>(p.access.get(d));
    });

    // The caption and font properties address one entry at a time: walk them, then put the
    // host's selection back.
    const int captionID = g.captionID();
    s.captionNum = g.captionNum();
    for (int i = 0; i < s.captionNum; ++i) {
        g.setCaptionID(i);
        s.captions.push_back({toStyleText(g.captionText()), g.captionFontID(), g.captionX(),
                              asLong(g.captionColor()), g.captionY()});
    }
    g.setCaptionID(captionID);

    const int fontID = g.fontID();
    s.fontNum = g.fontNum();
    for (int i = 0; i < s.fontNum; ++i) {
        g.setFontID(i);
        s.fonts.push_back(toStyleFont(g.fontSlot()));
    }
    g.setFontID(fontID);

    s.notes = toStyleText(notes);
    s.description = toStyleText(description);
    return s;
}

namespace {

// Sets, through the setters, every property the style carries that is applied at `step`.
void applyStep(GlintarPrivate& d, const StyleRecord& s, properties::StyleStep step)
{
    forEachStyleField([&](const auto& p, auto field) {
        using T = std::remove_cvref_t<decltype(p.defaultValue)>;
        if (p.step == step)
            properties::set(d, p, fromStyleField<T>(s.*field));
    });
}

} // namespace

void applyStyle(Glintar& g, const StyleRecord& s)
{
    using properties::StyleStep;
    GlintarPrivate& d = GlintarPrivate::get(g);
    // One repaint at the end instead of one per property.
    g.setAutoRedraw(false);
    applyStep(d, s, StyleStep::BeforeLists);

    // The counts rule; a list longer than its count is ignored past it, and a shorter one
    // leaves the entries it does not reach as the count's resize made them.
    g.setFontNum(s.fontNum);
    const auto fonts =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(g.fontNum(), 0)), s.fonts.size());
    for (std::size_t i = 0; i < fonts; ++i) {
        g.setFontID(static_cast<int>(i));
        g.setFontSlot(fromStyleFont(s.fonts[i]));
    }

    g.setCaptionNum(s.captionNum);
    const auto captions = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(g.captionNum(), 0)), s.captions.size());
    for (std::size_t i = 0; i < captions; ++i) {
        const styles::StyleCaption& c = s.captions[i];
        g.setCaptionID(static_cast<int>(i));
        g.setCaptionText(fromStyleText(c.text));
        g.setCaptionFontID(c.fontID);
        g.setCaptionX(c.x);
        g.setCaptionY(c.y);
        g.setCaptionColor(asColour(c.color));
    }

    applyStep(d, s, StyleStep::AfterLists);

    // True lays out and repaints by itself.
    g.setAutoRedraw(s.autoRedraw);
    if (!s.autoRedraw)
        g.refresh();

    g.setCaptionID(0);
    g.setFontID(0);
}

} // namespace glintar
