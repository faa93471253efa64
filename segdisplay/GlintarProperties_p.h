// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// Glintar's properties, one descriptor each: the Q_PROPERTY it is, its dispatch id, the key it is
// saved under with its default, the values and modes its setter takes, what a change repaints,
// how the value is read and stored, and the style field that carries it. The setters, late
// binding by dispatch id, saving and loading, and style snapshots are all worked from these, so a
// property is described here and nowhere else.

#include "segdisplay/Glintar_p.h"
#include "segdisplay/geometry/CellLayout.h"
#include "segdisplay/styles/StyleRecord.h"

#include <limits>
#include <optional>
#include <tuple>
#include <variant>

namespace glintar::properties {

using P = GlintarPrivate;

// The state the control is in when its setter may take a value at all.
enum class When {
    Always,
    TimeDateMode,
    DigitalMode,
    AlphaMode,
    NotTimeDateMode,
    CaptionSelected,       // there is a caption CaptionID addresses
    CaptionSelectedFontID, // as CaptionSelected, and the value is a font slot
    CaptionIndex,          // the value is a caption
    FontIndex,             // the value is a font slot
    FontSelected,          // there is a font slot FontID addresses
};

// Where a style's value is applied: the window's and the frame's properties before the font and
// caption lists, the cells' after them. AutoRedraw stays off while a style is applied.
enum class StyleStep { None, BeforeLists, AfterLists, AutoRedraw };

template <class T> struct Range {
    T low;
    T high;
};

// How the control's state holds the value. `put` stores it as it is (loading a form uses it
// without the setter's checks) and keeps in step what follows from it directly: the window's
// palette, its cursor, the blink timer's interval.
template <class T> struct Access {
    T (*get)(const P&);
    void (*put)(P&, const T&);
};

using StyleField = std::variant<std::monostate, std::int32_t styles::StyleRecord::*,
                                std::int16_t styles::StyleRecord::*, bool styles::StyleRecord::*,
                                double styles::StyleRecord::*, std::string styles::StyleRecord::*>;

template <class T> struct Property {
    const char* name; // the Q_PROPERTY
    qint32 dispId;
    const char* key = nullptr;       // saved under this key; nullptr when it is not saved by itself
    T defaultValue{};                // a missing key's value, and a newly placed control's
    std::optional<Range<T>> range{}; // none: any value
    When when = When::Always;
    bool onlyChanges = false; // a value equal to the current one is ignored
    After after = After::Nothing;
    Access<T> access{};
    void (*then)(P&) = nullptr; // what a setter does once the value is stored, before the repaint
    StyleField style{};
    StyleStep step = StyleStep::None;
    // A loaded value above this is skipped: a count sizes an array or a text.
    std::optional<T> loadedAtMost{};
};

// Access to a field of the geometry the control lays out and paints from.
template <auto Member> constexpr auto geometry()
{
    using T = std::remove_cvref_t<decltype(std::declval<GeometryProperties>().*Member)>;
    return Access<T>{[](const P& d) { return d.geo.*Member; },
                     [](P& d, const T& v) { d.geo.*Member = v; }};
}

// Access to a field of the control's own state.
template <auto Member> constexpr auto own()
{
    using T = std::remove_cvref_t<decltype(std::declval<P>().*Member)>;
    return Access<T>{[](const P& d) { return d.*Member; }, [](P& d, const T& v) { d.*Member = v; }};
}

// Access to a field of the caption CaptionID addresses; 0 or empty when there is none.
template <auto Member> constexpr auto caption()
{
    using T = std::remove_cvref_t<decltype(std::declval<CaptionItem>().*Member)>;
    return Access<T>{[](const P& d) {
                         const CaptionItem* c = d.currentCaption();
                         return c ? c->*Member : T{};
                     },
                     [](P& d, const T& v) {
                         if (CaptionItem* c = d.currentCaption())
                             c->*Member = v;
                     }};
}

inline constexpr qint32 kOwnProperty = 0x68030000;

using styles::StyleRecord;
using S = StyleStep;

// The host is told the property changed.
inline void emitChanged(P& d, const char* name)
{
    Q_EMIT d.q->propertyChanged(QLatin1String(name));
}

// Decimals stays below the number of cells.
inline void keepDecimalsBelowCells(P& d)
{
    if (d.decimals >= d.geo.ledBitNum)
        d.decimals = d.geo.ledBitNum - 1;
}

// The properties in the order they are saved and loaded; the fonts and captions follow them.
inline const Property<QImage> backPicture{.name = "backPicture",
                                          .dispId = kOwnProperty + 43,
                                          .key = "BackPicture",
                                          .after = After::AlwaysRepaint,
                                          .access = own<&P::backPicture>()};
inline const Property<uint> backColor{.name = "backColor",
                                      .dispId = kOwnProperty + 42,
                                      .key = "BackColor",
                                      .after = After::AlwaysRepaint,
                                      .access = {[](const P& d) { return d.backColor; },
                                                 [](P& d, const uint& c) {
                                                     d.backColor = c;
                                                     d.applyBackground();
                                                 }},
                                      .then = [](P& d) { d.backPicture = QImage(); },
                                      .style = &StyleRecord::backColor,
                                      .step = S::BeforeLists};
inline const Property<bool> enabled{.name = "enabled",
                                    .dispId = -514,
                                    .key = "Enabled",
                                    .defaultValue = true,
                                    .access = {[](const P& d) { return d.q->isEnabled(); },
                                               [](P& d, const bool& on) { d.q->setEnabled(on); }},
                                    .style = &StyleRecord::enabled,
                                    .step = S::BeforeLists};
inline const Property<QImage> mouseIcon{.name = "mouseIcon",
                                        .dispId = kOwnProperty + 45,
                                        .key = "MouseIcon",
                                        .access = {[](const P& d) { return d.mouseIcon; },
                                                   [](P& d, const QImage& icon) {
                                                       d.mouseIcon = icon;
                                                       d.applyCursor();
                                                   }},
                                        .then = [](P& d) { emitChanged(d, "MouseIcon"); }};
inline const Property<int> mousePointer{.name = "mousePointer",
                                        .dispId = kOwnProperty + 44,
                                        .key = "MousePointer",
                                        .range = Range<int>{-32768, 32767}, // a 16-bit code
                                        .access = {[](const P& d) { return d.mousePointer; },
                                                   [](P& d, const int& pointer) {
                                                       d.mousePointer = pointer;
                                                       d.applyCursor();
                                                   }},
                                        .then = [](P& d) { emitChanged(d, "MousePointer"); },
                                        .style = &StyleRecord::mousePointer,
                                        .step = S::BeforeLists};
inline const Property<bool> autoRedraw{.name = "autoRedraw",
                                       .dispId = kOwnProperty + 46,
                                       .key = "AutoRedraw",
                                       .defaultValue = true,
                                       .access = own<&P::autoRedraw>(),
                                       .then =
                                           [](P& d) {
                                               emitChanged(d, "AutoRedraw");
                                               if (d.autoRedraw && d.geo.ledBitNum != 0) {
                                                   d.layoutCells();
                                                   d.redrawAll(d.ledOnColor);
                                               }
                                           },
                                       .style = &StyleRecord::autoRedraw,
                                       .step = S::AutoRedraw};
inline const Property<int> mode{
    .name = "mode",
    .dispId = kOwnProperty + 37,
    .key = "Mode",
    .defaultValue = kNewGeometry.mode,
    .range = Range<int>{0, 2},
    .onlyChanges = true,
    .after = After::LayoutRepaint,
    .access = geometry<&GeometryProperties::mode>(),
    .then = [](P& d) { d.timClock->setEnabled(d.geo.mode == 0 && d.runMode); },
    .style = &StyleRecord::mode,
    .step = S::AfterLists};
inline const Property<int> dateType{.name = "dateType",
                                    .dispId = kOwnProperty + 36,
                                    .key = "DateType",
                                    .defaultValue = kNewGeometry.dateType,
                                    .range = Range<int>{0, 3},
                                    .when = When::TimeDateMode,
                                    .onlyChanges = true,
                                    .after = After::LayoutRepaint,
                                    .access = geometry<&GeometryProperties::dateType>(),
                                    .style = &StyleRecord::dateType,
                                    .step = S::AfterLists};
inline const Property<int> adjustMode{.name = "adjustMode",
                                      .dispId = kOwnProperty + 31,
                                      .key = "AdjustMode",
                                      .defaultValue = kNewGeometry.adjustMode,
                                      .range = Range<int>{0, 1},
                                      .after = After::LayoutRepaint,
                                      .access = geometry<&GeometryProperties::adjustMode>(),
                                      .style = &StyleRecord::adjustMode,
                                      .step = S::AfterLists};
inline const Property<int> ledBitNum{.name = "ledBitNum",
                                     .dispId = kOwnProperty + 19,
                                     .key = "LEDBitNum",
                                     .defaultValue = kNewGeometry.ledBitNum,
                                     .range = Range<int>{1, 100},
                                     .when = When::NotTimeDateMode,
                                     .onlyChanges = true,
                                     .after = After::LayoutRepaint,
                                     .access = geometry<&GeometryProperties::ledBitNum>(),
                                     .then = keepDecimalsBelowCells,
                                     .style = &StyleRecord::ledBitNum,
                                     .step = S::AfterLists};
inline const Property<int> decimals{.name = "decimals",
                                    .dispId = kOwnProperty + 20,
                                    .key = "Decimals",
                                    .defaultValue = 1,
                                    .range = Range<int>{0, 10},
                                    .onlyChanges = true,
                                    .after = After::RepaintInDigitalMode,
                                    .access = own<&P::decimals>(),
                                    .then = keepDecimalsBelowCells,
                                    .style = &StyleRecord::decimals,
                                    .step = S::AfterLists,
                                    .loadedAtMost = kMaxCells};
inline const Property<double> value{
    .name = "value",
    .dispId = kOwnProperty + 18,
    .key = "Value",
    // NaN and the infinities have no digits to show; NaN would also never equal the stored
    // value, so every assignment of it would repaint.
    .range =
        Range<double>{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()},
    .when = When::DigitalMode,
    .onlyChanges = true,
    .access = own<&P::value>(),
    // While blinking in run mode the next tick shows the new value.
    .then =
        [](P& d) {
            if (d.autoRedraw && !(d.blinkEnabled && d.runMode))
                d.updateChangedCells(d.ledOnColor);
        },
    .style = &StyleRecord::value,
    .step = S::AfterLists};
inline const Property<QString> alphaText{.name = "alphaText",
                                         .dispId = kOwnProperty + 17,
                                         .key = "AlphaText",
                                         .defaultValue = QStringLiteral("lumavex"),
                                         .when = When::AlphaMode,
                                         .onlyChanges = true,
                                         .after = After::Repaint,
                                         .access = own<&P::alphaText>(),
                                         .style = &StyleRecord::alphaText,
                                         .step = S::AfterLists};
inline const Property<bool> italic{.name = "italic",
                                   .dispId = kOwnProperty + 39,
                                   .key = "Italic",
                                   .defaultValue = kNewGeometry.italic,
                                   .onlyChanges = true,
                                   .after = After::Repaint,
                                   .access = geometry<&GeometryProperties::italic>(),
                                   .style = &StyleRecord::italic,
                                   .step = S::AfterLists};
inline const Property<bool> leadingZeros{.name = "leadingZeros",
                                         .dispId = kOwnProperty + 35,
                                         .key = "LeadingZeros",
                                         .when = When::DigitalMode,
                                         .after = After::Repaint,
                                         .access = own<&P::leadingZeros>(),
                                         .style = &StyleRecord::leadingZeros,
                                         .step = S::AfterLists};
inline const Property<int> plusMinuMode{.name = "plusMinuMode",
                                        .dispId = kOwnProperty + 34,
                                        .key = "PlusMinuMode",
                                        .defaultValue = kNewGeometry.plusMinuMode,
                                        .range = Range<int>{0, 2},
                                        .when = When::DigitalMode,
                                        .after = After::LayoutRepaint,
                                        .access = geometry<&GeometryProperties::plusMinuMode>(),
                                        .style = &StyleRecord::plusMinuMode,
                                        .step = S::AfterLists};
inline const Property<bool> blinkEnabled{
    .name = "blinkEnabled",
    .dispId = kOwnProperty + 33,
    .key = "BlinkEnabled",
    .onlyChanges = true,
    .access = own<&P::blinkEnabled>(),
    .then =
        [](P& d) {
            if (!d.runMode)
                return;
            d.timBlink->setEnabled(d.blinkEnabled);
            // Switching blinking off must never leave the display in its dark phase, even for
            // a host that turned AutoRedraw off: the blink ticks painted regardless of it.
            if (d.autoRedraw || (!d.blinkEnabled && d.litColor != d.ledOnColor))
                d.redrawAll(d.ledOnColor);
        },
    .style = &StyleRecord::blinkEnabled,
    .step = S::AfterLists};
inline const Property<int> blinkRate{
    .name = "blinkRate",
    .dispId = kOwnProperty + 32,
    .key = "BlinkRate",
    .defaultValue = 500,
    .range = Range<int>{0, 65535},
    .access = {[](const P& d) { return d.timBlink->interval(); },
               [](P& d, const int& ms) { d.timBlink->setInterval(ms); }},
    .style = &StyleRecord::blinkRate,
    .step = S::AfterLists};
inline const Property<int> italicAngle{.name = "italicAngle",
                                       .dispId = kOwnProperty + 29,
                                       .key = "ItalicAngle",
                                       .defaultValue = kNewGeometry.italicAngle,
                                       .range = Range<int>{60, 120},
                                       .after = After::ManualRepaint,
                                       .access = geometry<&GeometryProperties::italicAngle>(),
                                       .style = &StyleRecord::italicAngle,
                                       .step = S::AfterLists};
inline const Property<int> ledType{.name = "ledType",
                                   .dispId = kOwnProperty + 38,
                                   .key = "LedType",
                                   .defaultValue = kNewGeometry.ledType,
                                   .range = Range<int>{0, 1},
                                   .onlyChanges = true,
                                   .after = After::Repaint,
                                   .access = geometry<&GeometryProperties::ledType>(),
                                   .style = &StyleRecord::ledType,
                                   .step = S::AfterLists};
inline const Property<uint> ledOffColor{.name = "ledOffColor",
                                        .dispId = kOwnProperty + 40,
                                        .key = "LedOffColor",
                                        .defaultValue = 0xFF0000, // blue
                                        .onlyChanges = true,
                                        .after = After::Repaint,
                                        .access = own<&P::ledOffColor>(),
                                        .style = &StyleRecord::ledOffColor,
                                        .step = S::AfterLists};
inline const Property<uint> ledOnColor{.name = "ledOnColor",
                                       .dispId = kOwnProperty + 41,
                                       .key = "LedOnColor",
                                       .defaultValue = 0x00FFFF, // yellow
                                       .onlyChanges = true,
                                       .after = After::Repaint,
                                       .access = own<&P::ledOnColor>(),
                                       .style = &StyleRecord::ledOnColor,
                                       .step = S::AfterLists};
inline const Property<double> ledSize{.name = "ledSize",
                                      .dispId = kOwnProperty + 30,
                                      .key = "LedSize",
                                      .defaultValue = kNewGeometry.ledSize,
                                      .range =
                                          Range<double>{std::numeric_limits<double>::denorm_min(),
                                                        std::numeric_limits<double>::infinity()},
                                      .after = After::LayoutRepaint,
                                      .access = geometry<&GeometryProperties::ledSize>(),
                                      .style = &StyleRecord::ledSize,
                                      .step = S::AfterLists};
inline const Property<double> ledX{.name = "ledX",
                                   .dispId = kOwnProperty + 28,
                                   .key = "LedX",
                                   .defaultValue = kNewGeometry.ledX,
                                   .after = After::LayoutRepaint,
                                   .access = geometry<&GeometryProperties::ledX>(),
                                   .style = &StyleRecord::ledX,
                                   .step = S::AfterLists};
inline const Property<double> ledY{.name = "ledY",
                                   .dispId = kOwnProperty + 27,
                                   .key = "LedY",
                                   .defaultValue = kNewGeometry.ledY,
                                   .after = After::LayoutRepaint,
                                   .access = geometry<&GeometryProperties::ledY>(),
                                   .style = &StyleRecord::ledY,
                                   .step = S::AfterLists};
inline const Property<int> segmentWidth{.name = "segmentWidth",
                                        .dispId = kOwnProperty + 26,
                                        .key = "SegmentWidth",
                                        .defaultValue = kNewGeometry.segmentWidth,
                                        .range = Range<int>{1, 100},
                                        .after = After::ManualRepaint,
                                        .access = geometry<&GeometryProperties::segmentWidth>(),
                                        .style = &StyleRecord::segmentWidth,
                                        .step = S::AfterLists};
inline const Property<int> segmentSeparation{.name = "segmentSeparation",
                                             .dispId = kOwnProperty + 25,
                                             .key = "SegmentSeparation",
                                             .defaultValue = kNewGeometry.segmentSeparation,
                                             .range = Range<int>{1, 100},
                                             .after = After::ManualRepaint,
                                             .access =
                                                 geometry<&GeometryProperties::segmentSeparation>(),
                                             .style = &StyleRecord::segmentSeparation,
                                             .step = S::AfterLists};
inline const Property<int> hSpace{.name = "hSpace",
                                  .dispId = kOwnProperty + 21,
                                  .key = "HSpace",
                                  .defaultValue = kNewGeometry.hSpace,
                                  .range = Range<int>{0, 65535},
                                  .after = After::ManualLayoutRepaint,
                                  .access = geometry<&GeometryProperties::hSpace>(),
                                  .style = &StyleRecord::hSpace,
                                  .step = S::AfterLists};
inline const Property<int> decimalSize{.name = "decimalSize",
                                       .dispId = kOwnProperty + 24,
                                       .key = "DecimalSize",
                                       .defaultValue = kNewGeometry.decimalSize,
                                       .range = Range<int>{0, 100},
                                       .after = After::ManualRepaint,
                                       .access = geometry<&GeometryProperties::decimalSize>(),
                                       .style = &StyleRecord::decimalSize,
                                       .step = S::AfterLists};
inline const Property<int> decimalXOffset{.name = "decimalXOffset",
                                          .dispId = kOwnProperty + 23,
                                          .key = "DecimalXOffset",
                                          .defaultValue = kNewGeometry.decimalXOffset,
                                          .range = Range<int>{-65535, 65535},
                                          .after = After::ManualRepaint,
                                          .access = geometry<&GeometryProperties::decimalXOffset>(),
                                          .style = &StyleRecord::decimalXOffset,
                                          .step = S::AfterLists};
inline const Property<int> decimalYOffset{.name = "decimalYOffset",
                                          .dispId = kOwnProperty + 22,
                                          .key = "DecimalYOffset",
                                          .defaultValue = kNewGeometry.decimalYOffset,
                                          .range = Range<int>{-65535, 65535},
                                          .after = After::ManualRepaint,
                                          .access = geometry<&GeometryProperties::decimalYOffset>(),
                                          .style = &StyleRecord::decimalYOffset,
                                          .step = S::AfterLists};
inline const Property<int> borderWidth{.name = "borderWidth",
                                       .dispId = kOwnProperty + 16,
                                       .key = "BorderWidth",
                                       .defaultValue = kNewGeometry.borderWidth,
                                       .range = Range<int>{0, 1000},
                                       .after = After::Repaint,
                                       .access = geometry<&GeometryProperties::borderWidth>(),
                                       .style = &StyleRecord::borderWidth,
                                       .step = S::BeforeLists};
inline const Property<uint> borderColor{.name = "borderColor",
                                        .dispId = kOwnProperty + 15,
                                        .key = "BorderColor",
                                        .defaultValue = kButtonFace,
                                        .after = After::Repaint,
                                        .access = own<&P::borderColor>(),
                                        .style = &StyleRecord::borderColor,
                                        .step = S::BeforeLists};
inline const Property<uint> borderLight{.name = "borderLight",
                                        .dispId = kOwnProperty + 12,
                                        .key = "BorderLight",
                                        .defaultValue = 0xFFFFFF, // white
                                        .after = After::Repaint,
                                        .access = own<&P::borderLight>(),
                                        .style = &StyleRecord::borderLight,
                                        .step = S::BeforeLists};
inline const Property<uint> borderShadow{.name = "borderShadow",
                                         .dispId = kOwnProperty + 11,
                                         .key = "BorderShadow",
                                         .defaultValue = kButtonShadow,
                                         .after = After::Repaint,
                                         .access = own<&P::borderShadow>(),
                                         .style = &StyleRecord::borderShadow,
                                         .step = S::BeforeLists};
inline const Property<int> inLineStyle{.name = "inLineStyle",
                                       .dispId = kOwnProperty + 13,
                                       .key = "InLineStyle",
                                       .defaultValue = kNewGeometry.inLineStyle,
                                       .range = Range<int>{1, 2},
                                       .after = After::Repaint,
                                       .access = geometry<&GeometryProperties::inLineStyle>(),
                                       .style = &StyleRecord::inLineStyle,
                                       .step = S::BeforeLists};
inline const Property<int> outLineStyle{.name = "outLineStyle",
                                        .dispId = kOwnProperty + 14,
                                        .key = "OutLineStyle",
                                        .defaultValue = kNewGeometry.outLineStyle,
                                        .range = Range<int>{1, 2},
                                        .after = After::Repaint,
                                        .access = geometry<&GeometryProperties::outLineStyle>(),
                                        .style = &StyleRecord::outLineStyle,
                                        .step = S::BeforeLists};
inline const Property<int> outLineWidth{.name = "outLineWidth",
                                        .dispId = kOwnProperty + 10,
                                        .key = "OutLineWidth",
                                        .defaultValue = kNewGeometry.outLineWidth,
                                        .range = Range<int>{0, 1000},
                                        .after = After::Repaint,
                                        .access = geometry<&GeometryProperties::outLineWidth>(),
                                        .style = &StyleRecord::outLineWidth,
                                        .step = S::BeforeLists};
inline const Property<int> inLineWidth{.name = "inLineWidth",
                                       .dispId = kOwnProperty + 9,
                                       .key = "InLineWidth",
                                       .defaultValue = kNewGeometry.inLineWidth,
                                       .range = Range<int>{0, 1000},
                                       .after = After::Repaint,
                                       .access = geometry<&GeometryProperties::inLineWidth>(),
                                       .style = &StyleRecord::inLineWidth,
                                       .step = S::BeforeLists};

// The caption and font properties address one entry of their lists at a time; the lists are
// saved and carried in styles entry by entry.
inline const Property<int> captionNum{
    .name = "captionNum",
    .dispId = kOwnProperty + 8,
    .range = Range<int>{std::numeric_limits<int>::min(), kMaxCaptions},
    .after = After::Repaint,
    .access = {[](const P& d) { return static_cast<int>(d.captions.size()); },
               [](P& d, const int& count) { d.resizeCaptions(count); }}};
inline const Property<int> captionID{.name = "captionID",
                                     .dispId = kOwnProperty + 7,
                                     .when = When::CaptionIndex,
                                     .access = own<&P::captionID>()};
inline const Property<QString> captionText{.name = "captionText",
                                           .dispId = kOwnProperty + 6,
                                           .when = When::CaptionSelected,
                                           .after = After::Repaint,
                                           .access = caption<&CaptionItem::text>()};
inline const Property<uint> captionColor{.name = "captionColor",
                                         .dispId = kOwnProperty + 5,
                                         .when = When::CaptionSelected,
                                         .after = After::Repaint,
                                         .access = caption<&CaptionItem::color>()};
inline const Property<int> captionFontID{.name = "captionFontID",
                                         .dispId = kOwnProperty + 4,
                                         .when = When::CaptionSelectedFontID,
                                         .after = After::Repaint,
                                         .access = caption<&CaptionItem::fontID>()};
inline const Property<double> captionX{.name = "captionX",
                                       .dispId = kOwnProperty + 3,
                                       .when = When::CaptionSelected,
                                       .after = After::Repaint,
                                       .access = caption<&CaptionItem::x>()};
inline const Property<double> captionY{.name = "captionY",
                                       .dispId = kOwnProperty + 2,
                                       .when = When::CaptionSelected,
                                       .after = After::Repaint,
                                       .access = caption<&CaptionItem::y>()};
inline const Property<int> fontNum{
    .name = "fontNum",
    .dispId = kOwnProperty + 1,
    .range = Range<int>{1, kMaxFonts},
    .after = After::Repaint,
    .access = {[](const P& d) { return static_cast<int>(d.fonts.size()); },
               [](P& d, const int& count) { d.resizeFonts(count); }}};
inline const Property<int> fontID{.name = "fontID",
                                  .dispId = kOwnProperty + 0,
                                  .when = When::FontIndex,
                                  .access = own<&P::fontID>()};
// The control's Font: font slot FontID.
inline const Property<QFont> fontSlot{
    .name = "fontSlot",
    .dispId = -512,
    .when = When::FontSelected,
    .after = After::Repaint,
    .access = {
        [](const P& d) {
            return d.fontSelected() ? d.fonts[static_cast<std::size_t>(d.fontID)] : QFont();
        },
        [](P& d, const QFont& font) { d.fonts[static_cast<std::size_t>(d.fontID)] = font; }}};
// The native window handle, 0 while the widget has none (reading it creates none). Read-only.
inline const Property<qint32> hWnd{
    .name = "hWnd",
    .dispId = -515,
    .access = {[](const P& d) { return static_cast<qint32>(d.q->internalWinId()); }, nullptr}};

// Every property; the saved ones in the order they are saved and loaded.
inline const auto kAll =
    std::tie(backPicture, backColor, enabled, mouseIcon, mousePointer, autoRedraw, mode, dateType,
             adjustMode, ledBitNum, decimals, value, alphaText, italic, leadingZeros, plusMinuMode,
             blinkEnabled, blinkRate, italicAngle, ledType, ledOffColor, ledOnColor, ledSize, ledX,
             ledY, segmentWidth, segmentSeparation, hSpace, decimalSize, decimalXOffset,
             decimalYOffset, borderWidth, borderColor, borderLight, borderShadow, inLineStyle,
             outLineStyle, outLineWidth, inLineWidth, captionNum, captionID, captionText,
             captionColor, captionFontID, captionX, captionY, fontNum, fontID, fontSlot, hWnd);

// Calls f with each property in turn.
template <class F> void forEach(F&& f)
{
    std::apply([&](const auto&... p) { (f(p), ...); }, kAll);
}

template <class T> bool accepts(const P& d, const Property<T>& p, const T& v)
{
    if constexpr (std::is_arithmetic_v<T>) {
        if (p.range && !(v >= p.range->low && v <= p.range->high))
            return false;
    }
    const auto index = [&](std::size_t count) {
        if constexpr (std::is_same_v<T, int>)
            return v >= 0 && static_cast<std::size_t>(v) < count;
        else
            return false;
    };
    switch (p.when) {
    case When::Always: return true;
    case When::TimeDateMode: return d.geo.mode == 0;
    case When::DigitalMode: return d.geo.mode == 1;
    case When::AlphaMode: return d.geo.mode == 2;
    case When::NotTimeDateMode: return d.geo.mode != 0;
    case When::CaptionSelected: return d.currentCaption() != nullptr;
    case When::CaptionSelectedFontID: return d.currentCaption() != nullptr && index(d.fonts.size());
    case When::CaptionIndex: return index(d.captions.size());
    case When::FontIndex: return index(d.fonts.size());
    case When::FontSelected: return d.fontSelected();
    }
    return false;
}

// A setter: the value is taken if the property's range and state allow it (and, where the
// property says so, if it differs), stored, followed up and repainted as the property says.
// False when it was ignored.
template <class T> bool set(P& d, const Property<T>& p, const T& v)
{
    if (!accepts(d, p, v) || (p.onlyChanges && p.access.get(d) == v))
        return false;
    p.access.put(d, v);
    if (p.then)
        p.then(d);
    d.changed(p.after);
    return true;
}

template <class T> T get(const P& d, const Property<T>& p)
{
    return p.access.get(d);
}

} // namespace glintar::properties
