// SPDX-License-Identifier: LGPL-3.0-or-later
#include "segdisplay/styles/StyleFile.h"

#include "segdisplay/styles/ByteStream.h"

namespace glintar::styles {

namespace {

// The fields of each element in the order the file holds them. The writer and the reader both
// walk these lists, so the layout is stated once.
template <class Caption, class Visit> void captionFields(Caption& c, Visit&& v)
{
    v(c.text);
    v(c.fontID);
    v(c.x);
    v(c.color);
    v(c.y);
}

template <class Font, class Visit> void fontFields(Font& f, Visit&& v)
{
    v(f.bold);
    v(f.italic);
    v(f.name);
    v(f.size);
    v(f.strikethrough);
    v(f.underline);
    v(f.weight);
}

template <class Record, class Visit> void recordFields(Record& s, Visit&& v)
{
    v(s.backColor);
    v(s.enabled);
    v(s.mousePointer);
    v(s.autoRedraw);
    v(s.mode);
    v(s.dateType);
    v(s.adjustMode);
    v(s.ledBitNum);
    v(s.decimals);
    v(s.value);
    v(s.alphaText);
    v(s.italic);
    v(s.leadingZeros);
    v(s.plusMinuMode);
    v(s.blinkEnabled);
    v(s.blinkRate);
    v(s.italicAngle);
    v(s.ledType);
    v(s.ledOffColor);
    v(s.ledOnColor);
    v(s.ledSize);
    v(s.ledX);
    v(s.ledY);
    v(s.segmentWidth);
    v(s.segmentSeparation);
    v(s.hSpace);
    v(s.decimalSize);
    v(s.decimalXOffset);
    v(s.decimalYOffset);
    v(s.captionNum);
    v(s.captions);
    v(s.fontNum);
    v(s.fonts);
    v(s.borderWidth);
    v(s.borderColor);
    v(s.borderLight);
    v(s.borderShadow);
    v(s.inLineStyle);
    v(s.outLineStyle);
    v(s.outLineWidth);
    v(s.inLineWidth);
    v(s.notes);
    v(s.description);
    v(s.reserved);
}

void write(ByteWriter& w, bool v)
{
    w.boolean(v);
}
void write(ByteWriter& w, std::int16_t v)
{
    w.integer(v);
}
void write(ByteWriter& w, std::int32_t v)
{
    w.longValue(v);
}
void write(ByteWriter& w, double v)
{
    w.doubleValue(v);
}
void write(ByteWriter& w, const std::string& v)
{
    w.string(v);
}
void write(ByteWriter& w, const StyleCaption& c)
{
    captionFields(c, [&](const auto& field) { write(w, field); });
}
void write(ByteWriter& w, const StyleFont& f)
{
    fontFields(f, [&](const auto& field) { write(w, field); });
}
template <class T> void write(ByteWriter& w, const std::vector<T>& items)
{
    w.listHeader(items.size());
    for (const T& item : items)
        write(w, item);
}

void read(ByteReader& r, bool& v)
{
    v = r.boolean();
}
void read(ByteReader& r, std::int16_t& v)
{
    v = r.integer();
}
void read(ByteReader& r, std::int32_t& v)
{
    v = r.longValue();
}
void read(ByteReader& r, double& v)
{
    v = r.doubleValue();
}
void read(ByteReader& r, std::string& v)
{
    v = r.string();
}
void read(ByteReader& r, StyleCaption& c)
{
    captionFields(c, [&](auto& field) { read(r, field); });
}
void read(ByteReader& r, StyleFont& f)
{
    fontFields(f, [&](auto& field) { read(r, field); });
}

// The least each field takes in a file: a text its length alone.
constexpr std::size_t leastSize(bool)
{
    return 2;
}
constexpr std::size_t leastSize(std::int16_t)
{
    return 2;
}
constexpr std::size_t leastSize(std::int32_t)
{
    return 4;
}
constexpr std::size_t leastSize(double)
{
    return 8;
}
constexpr std::size_t leastSize(const std::string&)
{
    return 2;
}

// The least a list element can take in a file: every field present, texts empty.
template <class T> std::size_t leastElementSize()
{
    const T element{};
    std::size_t size = 0;
    if constexpr (std::is_same_v<T, StyleCaption>)
        captionFields(element, [&](const auto& field) { size += leastSize(field); });
    else
        fontFields(element, [&](const auto& field) { size += leastSize(field); });
    return size;
}

template <class T> void read(ByteReader& r, std::vector<T>& items)
{
    const std::size_t count = r.listCount(leastElementSize<T>());
    items.clear();
    items.reserve(count);
    for (std::size_t i = 0; i < count && !r.failed(); ++i)
        read(r, items.emplace_back());
}

std::optional<StyleRecord> readRecord(ByteReader& r)
{
    StyleRecord s;
    recordFields(s, [&](auto& field) { read(r, field); });
    if (r.failed())
        return std::nullopt;
    return s;
}

} // namespace

std::string fileHeader()
{
    std::string header(kHeaderText);
    header.resize(kHeaderSize, ' ');
    return header;
}

std::string encodeRecord(const StyleRecord& s)
{
    ByteWriter w;
    recordFields(s, [&](const auto& field) { write(w, field); });
    return w.bytes();
}

RecordScan scanRecords(std::string_view body)
{
    ByteReader r(body);
    RecordScan scan;
    while (!r.atEnd()) {
        const std::size_t start = r.position();
        auto record = readRecord(r);
        if (!record)
            break;
        scan.styles.push_back(
            {std::move(*record), std::string(body.substr(start, r.position() - start))});
        scan.bytesRead = r.position();
    }
    return scan;
}

std::optional<std::vector<StoredStyle>> parseStyleFile(std::string_view file)
{
    if (file.substr(0, kHeaderSize) != fileHeader())
        return std::nullopt;
    const std::string_view body = file.substr(kHeaderSize);
    RecordScan scan = scanRecords(body);
    if (scan.bytesRead != body.size())
        return std::nullopt;
    return std::move(scan.styles);
}

std::string buildStyleFile(const std::vector<std::string>& records)
{
    std::string file = fileHeader();
    for (const std::string& record : records)
        file += record;
    return file;
}

} // namespace glintar::styles
