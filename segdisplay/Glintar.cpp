// SPDX-License-Identifier: LGPL-3.0-or-later
// Glintar's properties (each one line over its descriptor), its construction and its methods.

#include "segdisplay/GlintarProperties_p.h"
#include "segdisplay/Glintar_p.h"
#include "segdisplay/pages/FrmAbout.h"
#include "toolkit/QtClock.h"

#include <Glintar/Glintar.h>
#include <cmath>

namespace glintar {

Q_LOGGING_CATEGORY(lcGlintar, "orvane.glintar")

namespace {

constexpr int kNewWidth = 320; // a newly placed control, pixels
constexpr int kNewHeight = 69;
constexpr int kMinCellWidth = 6; // pixels: a segment, the gap and the other segment
constexpr int kMinCellHeight = 11;

// The frame's three rings on one side, pixels.
int frameRing(const GeometryProperties& geo)
{
    return geo.borderWidth + geo.outLineWidth + geo.inLineWidth;
}

} // namespace

GlintarPrivate::GlintarPrivate(Glintar* q, std::shared_ptr<orvane::Clock> clock)
    : q(q), clock(std::move(clock)), timBlink(this->clock->createTimer()),
      timClock(this->clock->createTimer())
{
    timBlink->onTick = [this] { blinkTick(); };
    timClock->onTick = [this] { clockTick(); };
    timClock->setInterval(kClockInterval);
}

void GlintarPrivate::applyBackground()
{
    QPalette background = q->palette();
    background.setColor(QPalette::Window, qcolor(backColor));
    q->setPalette(background);
}

bool GlintarPrivate::fontSelected() const
{
    return fontID >= 0 && static_cast<std::size_t>(fontID) < fonts.size();
}

void GlintarPrivate::changed(After after)
{
    // A property whose setter repaints may change what the pieces were made from: the shapes,
    // the colours, the cells. They are made again on the next paint, whenever that comes.
    if (after != After::Nothing)
        pieces.clear();
    const bool manual = geo.adjustMode == 1;
    switch (after) {
    case After::Nothing: return;
    case After::Repaint: break;
    case After::ManualRepaint:
        if (!manual)
            return;
        break;
    case After::ManualLayoutRepaint:
        if (!manual)
            return;
        [[fallthrough]];
    case After::LayoutRepaint: layoutCells(); break;
    case After::RepaintInDigitalMode:
        if (geo.mode != 1)
            return;
        break;
    case After::AlwaysRepaint: redrawAll(ledOnColor); return;
    }
    if (autoRedraw)
        redrawAll(ledOnColor);
}

CaptionItem* GlintarPrivate::currentCaption()
{
    if (captionID < 0 || static_cast<std::size_t>(captionID) >= captions.size())
        return nullptr;
    return &captions[static_cast<std::size_t>(captionID)];
}

const CaptionItem* GlintarPrivate::currentCaption() const
{
    return const_cast<GlintarPrivate*>(this)->currentCaption();
}

void GlintarPrivate::resizeFonts(int count)
{
    fonts.resize(static_cast<std::size_t>(std::max(count, 0)), q->font());
    if (fontID >= count)
        fontID = 0;
    for (CaptionItem& caption : captions)
        if (caption.fontID >= count)
            caption.fontID = 0;
}

void GlintarPrivate::resizeCaptions(int count)
{
    captions.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (captionID >= static_cast<int>(captions.size()))
        captionID = 0;
}

std::unique_ptr<Glintar> GlintarPrivate::create(std::shared_ptr<orvane::Clock> clock,
                                                QWidget* parent)
{
    return std::unique_ptr<Glintar>(new Glintar(TimeSource{std::move(clock)}, parent));
}

Glintar::Glintar(QWidget* parent) : Glintar(TimeSource{std::make_shared<orvane::QtClock>()}, parent)
{
}

Glintar::Glintar(const TimeSource& time, QWidget* parent)
    : QWidget(parent), d(std::make_unique<GlintarPrivate>(this, time.clock))
{
    // Every pixel comes from the backing image: nothing to clear before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    // Set once the control exists: storing some of them reaches the window (its palette, its
    // cursor), whose events come back here.
    properties::forEach([this](const auto& p) {
        if (p.key)
            p.access.put(*d, p.defaultValue);
    });
    // A new control keeps the window's design colour rather than the saved default.
    d->backColor = kMenuText;
    d->applyBackground();
    d->litColor = d->ledOnColor;
    d->fonts.push_back(font());
    resize(kNewWidth, kNewHeight);
}

Glintar::~Glintar()
{
    delete d->about;
}

QSize Glintar::sizeHint() const
{
    // A newly placed control's height, and the width that holds every cell whole with as much
    // room right of the last as ledX leaves left of the first, and no less than the frame.
    GeometryProperties geo = d->geo;
    geo.clientWidth = 0;
    geo.clientHeight = kNewHeight;
    const std::vector<DigitCell> cells = layoutCells(geo);
    if (cells.empty() || !(geo.ledX >= 0 && geo.ledX < 0.5))
        return {kNewWidth, kNewHeight};
    const double cellsWidth = cells.back().x + cells.back().width;
    const double width =
        std::max(cellsWidth / (1 - 2 * geo.ledX), (cellsWidth + frameRing(geo)) / (1 - geo.ledX));
    return {static_cast<int>(std::ceil(std::min(width, double{QWIDGETSIZE_MAX}))), kNewHeight};
}

QSize Glintar::minimumSizeHint() const
{
    const int frame = 2 * frameRing(d->geo);
    const int cells = std::max(static_cast<int>(d->cells.size()), 1);
    return {frame + cells * kMinCellWidth, frame + kMinCellHeight};
}

bool Glintar::autoRedraw() const
{
    return properties::get(*d, properties::autoRedraw);
}

void Glintar::setAutoRedraw(bool on)
{
    properties::set(*d, properties::autoRedraw, on);
}

QImage Glintar::mouseIcon() const
{
    return properties::get(*d, properties::mouseIcon);
}

void Glintar::setMouseIcon(const QImage& icon)
{
    properties::set(*d, properties::mouseIcon, icon);
}

int Glintar::mousePointer() const
{
    return properties::get(*d, properties::mousePointer);
}

void Glintar::setMousePointer(int pointer)
{
    properties::set(*d, properties::mousePointer, pointer);
}

QImage Glintar::backPicture() const
{
    return properties::get(*d, properties::backPicture);
}

void Glintar::setBackPicture(const QImage& picture)
{
    properties::set(*d, properties::backPicture, picture);
}

uint Glintar::backColor() const
{
    return properties::get(*d, properties::backColor);
}

void Glintar::setBackColor(uint colour)
{
    properties::set(*d, properties::backColor, colour);
}

uint Glintar::ledOnColor() const
{
    return properties::get(*d, properties::ledOnColor);
}

void Glintar::setLedOnColor(uint colour)
{
    properties::set(*d, properties::ledOnColor, colour);
}

uint Glintar::ledOffColor() const
{
    return properties::get(*d, properties::ledOffColor);
}

void Glintar::setLedOffColor(uint colour)
{
    properties::set(*d, properties::ledOffColor, colour);
}

bool Glintar::italic() const
{
    return properties::get(*d, properties::italic);
}

void Glintar::setItalic(bool on)
{
    properties::set(*d, properties::italic, on);
}

Glintar::LedType Glintar::ledType() const
{
    return static_cast<LedType>(properties::get(*d, properties::ledType));
}

void Glintar::setLedType(LedType type)
{
    properties::set(*d, properties::ledType, static_cast<int>(type));
}

Glintar::Mode Glintar::mode() const
{
    return static_cast<Mode>(properties::get(*d, properties::mode));
}

void Glintar::setMode(Mode mode)
{
    properties::set(*d, properties::mode, static_cast<int>(mode));
}

Glintar::DateType Glintar::dateType() const
{
    return static_cast<DateType>(properties::get(*d, properties::dateType));
}

void Glintar::setDateType(DateType type)
{
    properties::set(*d, properties::dateType, static_cast<int>(type));
}

bool Glintar::leadingZeros() const
{
    return properties::get(*d, properties::leadingZeros);
}

void Glintar::setLeadingZeros(bool on)
{
    properties::set(*d, properties::leadingZeros, on);
}

Glintar::PlusMinuMode Glintar::plusMinuMode() const
{
    return static_cast<PlusMinuMode>(properties::get(*d, properties::plusMinuMode));
}

void Glintar::setPlusMinuMode(PlusMinuMode mode)
{
    properties::set(*d, properties::plusMinuMode, static_cast<int>(mode));
}

bool Glintar::blinkEnabled() const
{
    return properties::get(*d, properties::blinkEnabled);
}

void Glintar::setBlinkEnabled(bool on)
{
    properties::set(*d, properties::blinkEnabled, on);
}

int Glintar::blinkRate() const
{
    return properties::get(*d, properties::blinkRate);
}

void Glintar::setBlinkRate(int ms)
{
    properties::set(*d, properties::blinkRate, ms);
}

Glintar::AdjustMode Glintar::adjustMode() const
{
    return static_cast<AdjustMode>(properties::get(*d, properties::adjustMode));
}

void Glintar::setAdjustMode(AdjustMode mode)
{
    properties::set(*d, properties::adjustMode, static_cast<int>(mode));
}

double Glintar::ledSize() const
{
    return properties::get(*d, properties::ledSize);
}

void Glintar::setLedSize(double size)
{
    properties::set(*d, properties::ledSize, size);
}

int Glintar::italicAngle() const
{
    return properties::get(*d, properties::italicAngle);
}

void Glintar::setItalicAngle(int degrees)
{
    properties::set(*d, properties::italicAngle, degrees);
}

double Glintar::ledX() const
{
    return properties::get(*d, properties::ledX);
}

void Glintar::setLedX(double x)
{
    properties::set(*d, properties::ledX, x);
}

double Glintar::ledY() const
{
    return properties::get(*d, properties::ledY);
}

void Glintar::setLedY(double y)
{
    properties::set(*d, properties::ledY, y);
}

int Glintar::segmentWidth() const
{
    return properties::get(*d, properties::segmentWidth);
}

void Glintar::setSegmentWidth(int px)
{
    properties::set(*d, properties::segmentWidth, px);
}

int Glintar::segmentSeparation() const
{
    return properties::get(*d, properties::segmentSeparation);
}

void Glintar::setSegmentSeparation(int px)
{
    properties::set(*d, properties::segmentSeparation, px);
}

int Glintar::decimalSize() const
{
    return properties::get(*d, properties::decimalSize);
}

void Glintar::setDecimalSize(int px)
{
    properties::set(*d, properties::decimalSize, px);
}

int Glintar::decimalXOffset() const
{
    return properties::get(*d, properties::decimalXOffset);
}

void Glintar::setDecimalXOffset(int px)
{
    properties::set(*d, properties::decimalXOffset, px);
}

int Glintar::decimalYOffset() const
{
    return properties::get(*d, properties::decimalYOffset);
}

void Glintar::setDecimalYOffset(int px)
{
    properties::set(*d, properties::decimalYOffset, px);
}

int Glintar::hSpace() const
{
    return properties::get(*d, properties::hSpace);
}

void Glintar::setHSpace(int px)
{
    properties::set(*d, properties::hSpace, px);
}

int Glintar::decimals() const
{
    return properties::get(*d, properties::decimals);
}

void Glintar::setDecimals(int count)
{
    properties::set(*d, properties::decimals, count);
}

int Glintar::ledBitNum() const
{
    return properties::get(*d, properties::ledBitNum);
}

void Glintar::setLedBitNum(int count)
{
    properties::set(*d, properties::ledBitNum, count);
}

double Glintar::value() const
{
    return properties::get(*d, properties::value);
}

void Glintar::setValue(double value)
{
    properties::set(*d, properties::value, value);
}

QString Glintar::alphaText() const
{
    return properties::get(*d, properties::alphaText);
}

void Glintar::setAlphaText(const QString& text)
{
    properties::set(*d, properties::alphaText, text);
}

int Glintar::borderWidth() const
{
    return properties::get(*d, properties::borderWidth);
}

void Glintar::setBorderWidth(int px)
{
    properties::set(*d, properties::borderWidth, px);
}

uint Glintar::borderColor() const
{
    return properties::get(*d, properties::borderColor);
}

void Glintar::setBorderColor(uint colour)
{
    properties::set(*d, properties::borderColor, colour);
}

Glintar::LineStyle Glintar::outLineStyle() const
{
    return static_cast<LineStyle>(properties::get(*d, properties::outLineStyle));
}

void Glintar::setOutLineStyle(LineStyle style)
{
    properties::set(*d, properties::outLineStyle, static_cast<int>(style));
}

Glintar::LineStyle Glintar::inLineStyle() const
{
    return static_cast<LineStyle>(properties::get(*d, properties::inLineStyle));
}

void Glintar::setInLineStyle(LineStyle style)
{
    properties::set(*d, properties::inLineStyle, static_cast<int>(style));
}

uint Glintar::borderLight() const
{
    return properties::get(*d, properties::borderLight);
}

void Glintar::setBorderLight(uint colour)
{
    properties::set(*d, properties::borderLight, colour);
}

uint Glintar::borderShadow() const
{
    return properties::get(*d, properties::borderShadow);
}

void Glintar::setBorderShadow(uint colour)
{
    properties::set(*d, properties::borderShadow, colour);
}

int Glintar::outLineWidth() const
{
    return properties::get(*d, properties::outLineWidth);
}

void Glintar::setOutLineWidth(int px)
{
    properties::set(*d, properties::outLineWidth, px);
}

int Glintar::inLineWidth() const
{
    return properties::get(*d, properties::inLineWidth);
}

void Glintar::setInLineWidth(int px)
{
    properties::set(*d, properties::inLineWidth, px);
}

int Glintar::captionNum() const
{
    return properties::get(*d, properties::captionNum);
}

void Glintar::setCaptionNum(int count)
{
    properties::set(*d, properties::captionNum, count);
}

int Glintar::captionID() const
{
    return properties::get(*d, properties::captionID);
}

void Glintar::setCaptionID(int index)
{
    properties::set(*d, properties::captionID, index);
}

QString Glintar::captionText() const
{
    return properties::get(*d, properties::captionText);
}

void Glintar::setCaptionText(const QString& text)
{
    properties::set(*d, properties::captionText, text);
}

uint Glintar::captionColor() const
{
    return properties::get(*d, properties::captionColor);
}

void Glintar::setCaptionColor(uint colour)
{
    properties::set(*d, properties::captionColor, colour);
}

int Glintar::captionFontID() const
{
    return properties::get(*d, properties::captionFontID);
}

void Glintar::setCaptionFontID(int index)
{
    properties::set(*d, properties::captionFontID, index);
}

double Glintar::captionX() const
{
    return properties::get(*d, properties::captionX);
}

void Glintar::setCaptionX(double x)
{
    properties::set(*d, properties::captionX, x);
}

double Glintar::captionY() const
{
    return properties::get(*d, properties::captionY);
}

void Glintar::setCaptionY(double y)
{
    properties::set(*d, properties::captionY, y);
}

int Glintar::fontNum() const
{
    return properties::get(*d, properties::fontNum);
}

void Glintar::setFontNum(int count)
{
    properties::set(*d, properties::fontNum, count);
}

int Glintar::fontID() const
{
    return properties::get(*d, properties::fontID);
}

void Glintar::setFontID(int index)
{
    properties::set(*d, properties::fontID, index);
}

QFont Glintar::fontSlot() const
{
    return properties::get(*d, properties::fontSlot);
}

void Glintar::setFontSlot(const QFont& font)
{
    properties::set(*d, properties::fontSlot, font);
}

qint32 Glintar::hWnd() const
{
    return properties::get(*d, properties::hWnd);
}

void Glintar::showAbout()
{
    // One About window: one already open (this call came from within its wait) is closed, which
    // ends that wait too. The window deletes itself when its wait ends, or goes with the control.
    if (d->about)
        d->about->close();
    auto* box = new FrmAbout(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    d->about = box;
    // The caller waits until OK.
    box->exec();
}

void Glintar::runClock(bool on)
{
    d->timClock->setEnabled(on);
}

void Glintar::refresh()
{
    d->redrawAll(d->ledOnColor);
    Q_EMIT propertyChanged(QString());
}

double Glintar::locateAngle(int x, int y) const
{
    return glintar::locateAngle(x, y);
}

bool Glintar::isRunMode() const
{
    return d->runMode;
}

void Glintar::setRunMode(bool run)
{
    if (run == d->runMode)
        return;
    d->runMode = run;
    // Timers tick only in run mode; entering it starts those the state asks for.
    d->timBlink->setEnabled(run && d->blinkEnabled);
    d->timClock->setEnabled(run && d->geo.mode == 0);
}

} // namespace glintar
