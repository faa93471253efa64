// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

// The state behind Glintar and the operations its files share. Internal to libglintar.

#include "segdisplay/CellPieces_p.h"
#include "segdisplay/DisplayText_p.h"
#include "segdisplay/OleColor_p.h"
#include "segdisplay/geometry/Geometry.h"
#include "toolkit/Timer.h"

#include <Glintar/Glintar.h>
#include <QImage>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegion>
#include <vector>

class QDialog;
class QPainter;

namespace glintar {

Q_DECLARE_LOGGING_CATEGORY(lcGlintar)

// What the widget has painted since it was created or the counters were reset: the partial
// repaint's economy made visible.
struct PaintCounters {
    int fullRepaints = 0; // RedrawAll runs, blink ticks included
    int cellsPainted = 0; // character cells painted, by full and partial repaints
    bool operator==(const PaintCounters&) const = default;
};

// One free text item painted over the characters.
struct CaptionItem {
    QString text;
    int fontID = 0;
    double x = 0;
    OleColor color = 0;
    double y = 0;
};

inline constexpr int kClockInterval = 800;
inline constexpr int kMaxCaptions = 100;
inline constexpr int kMaxFonts = 20;

// What a setter does after it stored a new value.
enum class After {
    Nothing,
    Repaint,              // full repaint if AutoRedraw
    LayoutRepaint,        // layout, then full repaint if AutoRedraw
    ManualRepaint,        // full repaint only in manual geometry and if AutoRedraw
    ManualLayoutRepaint,  // only in manual geometry: layout, then full repaint if AutoRedraw
    RepaintInDigitalMode, // full repaint only in digital mode and if AutoRedraw
    AlwaysRepaint,        // full repaint whatever AutoRedraw says
};

// The clock a display's timers run on, behind the constructor the library's tests use: the
// public header names the type without saying what it holds.
class TimeSource {
public:
    std::shared_ptr<orvane::Clock> clock;
};

class GlintarPrivate {
public:
    GlintarPrivate(Glintar* q, std::shared_ptr<orvane::Clock> clock);

    // A display on this clock (tests pass a manual one).
    static std::unique_ptr<Glintar> create(std::shared_ptr<orvane::Clock> clock,
                                           QWidget* parent = nullptr);
    static GlintarPrivate& get(Glintar& control) { return *control.d; }
    static const GlintarPrivate& get(const Glintar& control) { return *control.d; }

    // After a setter stored its value.
    void changed(After after);

    // Painting (GlintarPaint.cpp).
    void layoutCells();
    void redrawAll(OleColor colour);
    void updateChangedCells(OleColor colour);
    // Makes the backing image match the widget's size and pixel ratio; false when there is no
    // client area to paint.
    bool ensureBacking();
    void resizeBacking();
    void blinkTick();
    void clockTick();

    // The text time/date or digital mode shows; nothing in alpha mode, whose text is the user's,
    // or when it cannot be built (the step is skipped).
    std::optional<ShortText> buildModeText() const;
    // Puts a built text into AlphaText, in place.
    void setShownText(const ShortText& text);

    QColor qcolor(OleColor colour) const;
    QFont captionFont(int fontID) const;
    // The window's background colour from BackColor.
    void applyBackground();
    // Whether FontID addresses a font slot (a loaded form can leave the control without any).
    bool fontSelected() const;
    CaptionItem* currentCaption();
    const CaptionItem* currentCaption() const;
    void applyCursor();
    void resizeFonts(int count);
    void resizeCaptions(int count);

    Glintar* const q;
    std::shared_ptr<orvane::Clock> clock;
    std::unique_ptr<orvane::Timer> timBlink;
    std::unique_ptr<orvane::Timer> timClock;

    // Everything that decides where things are drawn, the client size included.
    GeometryProperties geo;

    // The properties' state; a new control takes their defaults from the property table.
    bool autoRedraw{};
    int mousePointer{};
    QImage mouseIcon;
    QImage backPicture;
    OleColor backColor{};
    OleColor ledOnColor{};
    OleColor ledOffColor{};
    bool leadingZeros{};
    bool blinkEnabled{};
    int decimals{};
    double value{};
    QString alphaText;
    OleColor borderColor{};
    OleColor borderLight{};
    OleColor borderShadow{};
    std::vector<CaptionItem> captions;
    int captionID = 0;
    std::vector<QFont> fonts;
    int fontID = 0;

    std::vector<DigitCell> cells;
    QSize laidOutFor; // the client size of the last layout
    OleColor litColor{};
    OleColor blinkPhase = 0;
    bool runMode = true;

    QImage backing;
    CellPieces pieces;
    PaintCounters counters;
    QPointer<QDialog> about;
    bool releaseEndsDoubleClick = false;
};

inline PaintCounters paintCounters(const Glintar& control)
{
    return GlintarPrivate::get(control).counters;
}

inline void resetPaintCounters(Glintar& control)
{
    GlintarPrivate::get(control).counters = {};
}

} // namespace glintar
