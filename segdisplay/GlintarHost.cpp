// SPDX-License-Identifier: LGPL-3.0-or-later
// Glintar's host surface: late binding by dispatch id, and saving to and loading from a
// property bag.

#include "segdisplay/GlintarProperties_p.h"
#include "segdisplay/Glintar_p.h"
#include "segdisplay/ValueConversion_p.h"

#include <Glintar/Glintar.h>
#include <Glintar/PropertyBag.h>
#include <QMetaProperty>
#include <algorithm>
#include <array>

namespace glintar {

namespace {

constexpr qint32 kOwnMethod = 0x60030000;

struct DispatchEntry {
    qint32 id;
    const char* property; // the Q_PROPERTY that carries it
};

// The control's interface by number: its own properties, then the platform's standard ones.
const auto kDispatch = std::apply(
    [](const auto&... p) {
        return std::array{DispatchEntry{p.dispId, p.name}...};
    },
    properties::kAll);

enum class Method : qint32 {
    ShowAbout = -552,
    RunClock = kOwnMethod + 47,
    Refresh = kOwnMethod + 48,
    LocateAngle = kOwnMethod + 82,
};

std::optional<QMetaProperty> propertyFor(const QObject& object, qint32 dispId)
{
    const auto it = std::find_if(kDispatch.begin(), kDispatch.end(),
                                 [&](const DispatchEntry& e) { return e.id == dispId; });
    if (it == kDispatch.end())
        return std::nullopt;
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(it->property));
}

// A count read from a form sizes an array or a text: one far outside what the setters allow
// would only exhaust memory, so it is treated like a value of the wrong type.
std::optional<int> toCount(const QVariant& v, int max)
{
    const auto count = toLong(v);
    if (count && *count > max)
        return std::nullopt;
    return count;
}

// A value as a form holds it: colours are Longs there, so system colours read as negative numbers.
template <class T> QVariant saved(const T& v)
{
    if constexpr (std::is_same_v<T, OleColor>)
        return static_cast<qint32>(v);
    else
        return QVariant::fromValue(v);
}

// A form's value as the property's type; nothing when it cannot be read as one.
template <class T> std::optional<T> loaded(const QVariant& v)
{
    if constexpr (std::is_same_v<T, bool>)
        return toBoolean(v);
    else if constexpr (std::is_same_v<T, int>)
        return toLong(v);
    else if constexpr (std::is_same_v<T, OleColor>)
        return toOleColor(v);
    else if constexpr (std::is_same_v<T, double>)
        return toDouble(v);
    else if constexpr (std::is_same_v<T, QString>)
        return toText(v);
    else if constexpr (std::is_same_v<T, QImage>)
        return toPicture(v);
    else
        return toFont(v);
}

// One field of a caption as a form keeps it, under its key followed by the caption's index.
struct CaptionKey {
    const char* key;
    QVariant defaultValue;
    QVariant (*get)(const CaptionItem&);
    bool (*store)(CaptionItem&, const QVariant&);
};

template <auto Member> bool storeCaption(CaptionItem& c, const QVariant& v)
{
    using T = std::remove_cvref_t<decltype(c.*Member)>;
    const auto converted = loaded<T>(v);
    if (converted)
        c.*Member = *converted;
    return converted.has_value();
}

template <auto Member> QVariant savedCaption(const CaptionItem& c)
{
    return saved(c.*Member);
}

const std::array<CaptionKey, 5> kCaptionKeys = {{
    {"CaptionText", QStringLiteral("Caption"), savedCaption<&CaptionItem::text>,
     storeCaption<&CaptionItem::text>},
    {"CaptionColor", saved(OleColor{0}), savedCaption<&CaptionItem::color>,
     storeCaption<&CaptionItem::color>},
    {"CaptionX", 0.5, savedCaption<&CaptionItem::x>, storeCaption<&CaptionItem::x>},
    {"CaptionY", 0.5, savedCaption<&CaptionItem::y>, storeCaption<&CaptionItem::y>},
    {"CaptionFontID", 0, savedCaption<&CaptionItem::fontID>, storeCaption<&CaptionItem::fontID>},
}};

QString indexed(const char* key, int index)
{
    return QLatin1String(key) + QString::number(index);
}

void skipped(const QString& key)
{
    qCDebug(lcGlintar) << "property" << key << "could not be read from the bag; kept as it was";
}

} // namespace

QVariant Glintar::propertyById(qint32 dispId) const
{
    const auto property = propertyFor(*this, dispId);
    if (!property)
        return {};
    const QVariant v = property->read(this);
    // Enumerations travel as the Longs they are in the interface.
    return property->isEnumType() ? QVariant(v.toInt()) : v;
}

bool Glintar::setPropertyById(qint32 dispId, const QVariant& value)
{
    const auto property = propertyFor(*this, dispId);
    if (!property || !property->isWritable())
        return false;
    const auto converted = toPropertyType(*property, value);
    return converted && property->write(this, *converted);
}

QVariant Glintar::invokeById(qint32 dispId, const QVariantList& arguments)
{
    switch (static_cast<Method>(dispId)) {
    case Method::ShowAbout: showAbout(); return true;
    case Method::RunClock: {
        const auto on = arguments.isEmpty() ? std::nullopt : toBoolean(arguments.front());
        if (!on)
            return {};
        runClock(*on);
        return true;
    }
    case Method::Refresh: refresh(); return true;
    case Method::LocateAngle: {
        if (arguments.size() < 2)
            return {};
        const auto x = toLong(arguments[0]);
        const auto y = toLong(arguments[1]);
        if (!x || !y)
            return {};
        return locateAngle(*x, *y);
    }
    }
    return {};
}

void Glintar::writeProperties(PropertyBag& bag) const
{
    properties::forEach([&](const auto& p) {
        if (p.key)
            bag.write(QLatin1String(p.key), saved(p.access.get(*d)), saved(p.defaultValue));
    });

    bag.write(QStringLiteral("FontNum"), fontNum(), 1);
    for (int i = 0; i < fontNum(); ++i)
        bag.write(indexed("Font", i), d->fonts[static_cast<std::size_t>(i)], font());

    bag.write(QStringLiteral("CaptionNum"), captionNum(), 0);
    for (int i = 0; i < captionNum(); ++i)
        for (const CaptionKey& key : kCaptionKeys)
            bag.write(indexed(key.key, i), key.get(d->captions[static_cast<std::size_t>(i)]),
                      key.defaultValue);
}

void Glintar::readProperties(const PropertyBag& bag)
{
    properties::forEach([&](const auto& p) {
        if (!p.key)
            return;
        const QString name = QLatin1String(p.key);
        using T = std::remove_cvref_t<decltype(p.defaultValue)>;
        auto v = loaded<T>(bag.read(name, saved(p.defaultValue)));
        if constexpr (std::is_arithmetic_v<T>) {
            if (v && p.loadedAtMost && *v > *p.loadedAtMost)
                v.reset();
        }
        if (v)
            p.access.put(*d, *v);
        else
            skipped(name);
    });

    if (const auto count = toCount(bag.read(QStringLiteral("FontNum"), 1), kMaxFonts)) {
        d->fonts.clear();
        d->fontID = 0;
        for (int i = 0; i < *count; ++i) {
            const QString name = indexed("Font", i);
            const auto font = toFont(bag.read(name, this->font()));
            if (!font)
                skipped(name);
            d->fonts.push_back(font.value_or(this->font()));
        }
    } else {
        skipped(QStringLiteral("FontNum"));
    }

    if (const auto count = toCount(bag.read(QStringLiteral("CaptionNum"), 0), kMaxCaptions)) {
        d->captions.assign(static_cast<std::size_t>(std::max(*count, 0)), CaptionItem{});
        d->captionID = 0;
        for (int i = 0; i < captionNum(); ++i) {
            for (const CaptionKey& key : kCaptionKeys) {
                const QString name = indexed(key.key, i);
                if (!key.store(d->captions[static_cast<std::size_t>(i)],
                               bag.read(name, key.defaultValue)))
                    skipped(name);
            }
        }
    } else {
        skipped(QStringLiteral("CaptionNum"));
    }

    d->timClock->setEnabled(d->geo.mode == 0 && d->runMode);
    d->timBlink->setEnabled(d->blinkEnabled && d->runMode);
    // Stored without the setters: nothing drawn before is kept.
    d->pieces.clear();

    // As after a resize: lay out and paint, unless the form asks for no cells at all.
    if (d->geo.ledBitNum != 0) {
        d->layoutCells();
        d->redrawAll(d->ledOnColor);
    }
}

} // namespace glintar
