// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <Glintar/PropertyBag.h>
#include <Glintar/glintar_export.h>
#include <QFont>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

namespace glintar {

class GlintarPrivate;
class TimeSource;

/// Glintar, a row of seven-segment LED character cells showing a number (digital mode), the time
/// with an optional date (time/date mode) or a short text (alpha mode), with blinking, captions,
/// a background picture and a three-ring bevelled frame.
///
/// Every property of the control's interface is a Q_PROPERTY here. Setters ignore values outside
/// their accepted range or mode silently, as a control on a form must; most return early when
/// the value does not change. Whether a change repaints follows autoRedraw. Colours are OLE
/// colours (0x00BBGGRR, or 0x800000nn for system colour nn, a role of the widget's palette).
///
/// \code
/// glintar::Glintar display;
/// display.setMode(glintar::Glintar::Mode::Digital);
/// display.setDecimals(3);
/// display.setValue(7.04); // "7.040", whole at the size hint
/// \endcode
///
/// The widget paints into a backing image that persists between paints (kept at the screen's
/// device-pixel ratio); a new Value repaints only the cells whose character changed.
class GLINTAR_EXPORT Glintar : public QWidget {
    Q_OBJECT

    // Each property below: what it is, the values its setter takes, and its default (a newly
    // placed control's value, and what a form without its key loads).

    /// Whether property changes repaint at once (true, the default). While false the picture
    /// stays as it is until refresh(), a resize, backColor or backPicture; setting it true lays
    /// out and repaints.
    Q_PROPERTY(bool autoRedraw READ autoRedraw WRITE setAutoRedraw)
    /// The mouse cursor's picture when mousePointer is 99 (custom). Default: none.
    Q_PROPERTY(QImage mouseIcon READ mouseIcon WRITE setMouseIcon)
    /// The mouse cursor over the control, as a classic pointer code (0 default, 1 arrow, 2 cross,
    /// 3 I-beam, 11 hourglass, 99 custom from mouseIcon, ...); -32768..32767. Default: 0.
    Q_PROPERTY(int mousePointer READ mousePointer WRITE setMousePointer)
    /// A picture stretched inside the frame instead of the background colour; repaints even while
    /// autoRedraw is false. Default: none.
    Q_PROPERTY(QImage backPicture READ backPicture WRITE setBackPicture)
    /// The background colour; setting it drops backPicture and repaints even while autoRedraw is
    /// false. Default: system colour 7 (menu text) for a new control, 0 for a form without it.
    Q_PROPERTY(uint backColor READ backColor WRITE setBackColor)
    /// The colour of lit segments. Default: 0x00FFFF (yellow).
    Q_PROPERTY(uint ledOnColor READ ledOnColor WRITE setLedOnColor)
    /// The colour of dark segments. Default: 0xFF0000 (blue).
    Q_PROPERTY(uint ledOffColor READ ledOffColor WRITE setLedOffColor)
    /// Whether the characters lean by italicAngle. Default: false.
    Q_PROPERTY(bool italic READ italic WRITE setItalic)
    /// The segments' shape: pointed hexagons or bevelled trapezoids. Default: Bevel.
    Q_PROPERTY(LedType ledType READ ledType WRITE setLedType)
    /// What the cells show: the time (and date), a number, or a text. Time/date mode runs a clock
    /// in run mode. Default: Alpha.
    Q_PROPERTY(Mode mode READ mode WRITE setMode)
    /// Time/date mode only: the time alone, or with the date in one of three orders. Default:
    /// TimeOnly.
    Q_PROPERTY(DateType dateType READ dateType WRITE setDateType)
    /// Digital mode only: whether unused cells left of the number show zeros. Default: false.
    Q_PROPERTY(bool leadingZeros READ leadingZeros WRITE setLeadingZeros)
    /// Digital mode only: a minus for negative numbers only, a sign always, or a sign in a cell of
    /// its own left of the number. Default: NegativeOnly.
    Q_PROPERTY(PlusMinuMode plusMinuMode READ plusMinuMode WRITE setPlusMinuMode)
    /// Whether the lit segments blink (in run mode). Default: false.
    Q_PROPERTY(bool blinkEnabled READ blinkEnabled WRITE setBlinkEnabled)
    /// The blink interval in milliseconds, 0..65535; 0 stops the ticks. Default: 500.
    Q_PROPERTY(int blinkRate READ blinkRate WRITE setBlinkRate)
    /// Automatic: segment sizes follow the cell size. Manual: segmentWidth, segmentSeparation,
    /// hSpace, italicAngle and the decimal point's size and offsets apply. Default: Manual.
    Q_PROPERTY(AdjustMode adjustMode READ adjustMode WRITE setAdjustMode)
    /// The cells' height as a fraction of the control's height; above 0. Default: 0.8.
    Q_PROPERTY(double ledSize READ ledSize WRITE setLedSize)
    /// Manual geometry: the lean of italic characters in degrees, 60..120 (below 90 leans right).
    /// Default: 86.
    Q_PROPERTY(int italicAngle READ italicAngle WRITE setItalicAngle)
    /// The first cell's left edge as a fraction of the control's width. Default: 0.05.
    Q_PROPERTY(double ledX READ ledX WRITE setLedX)
    /// The cells' top edge as a fraction of the control's height. Default: 0.05.
    Q_PROPERTY(double ledY READ ledY WRITE setLedY)
    /// Manual geometry: a segment's thickness in pixels, 1..100. Default: 8.
    Q_PROPERTY(int segmentWidth READ segmentWidth WRITE setSegmentWidth)
    /// Manual geometry: the gap between neighbouring segments in pixels, 1..100. Default: 2.
    Q_PROPERTY(int segmentSeparation READ segmentSeparation WRITE setSegmentSeparation)
    /// Manual geometry: the decimal point's size in pixels, 0..100. Default: 10.
    Q_PROPERTY(int decimalSize READ decimalSize WRITE setDecimalSize)
    /// Manual geometry: the decimal point's horizontal offset in pixels, -65535..65535. Default: 0.
    Q_PROPERTY(int decimalXOffset READ decimalXOffset WRITE setDecimalXOffset)
    /// Manual geometry: the decimal point's vertical offset in pixels, -65535..65535. Default: 0.
    Q_PROPERTY(int decimalYOffset READ decimalYOffset WRITE setDecimalYOffset)
    /// Manual geometry: the space between cells in pixels, 0..65535. Default: 14.
    Q_PROPERTY(int hSpace READ hSpace WRITE setHSpace)
    /// Digital mode: the digits after the decimal point, 0..10, always fewer than ledBitNum.
    /// Default: 1.
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    /// Digital and alpha mode: the number of cells, 1..100 (time/date mode sets its own).
    /// Default: 7.
    Q_PROPERTY(int ledBitNum READ ledBitNum WRITE setLedBitNum)
    /// Digital mode only: the number shown; finite values only. A change repaints only the cells
    /// whose character changed. Default: 0.
    Q_PROPERTY(double value READ value WRITE setValue)
    /// Alpha mode: the text shown (set only in alpha mode); in the other modes, the text last
    /// placed on the display. Default: "lumavex".
    Q_PROPERTY(QString alphaText READ alphaText WRITE setAlphaText)
    /// The frame's middle ring, flat in borderColor, in pixels, 0..1000. Default: 1.
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    /// The colour of the frame's middle ring. Default: system colour 15 (button face).
    Q_PROPERTY(uint borderColor READ borderColor WRITE setBorderColor)
    /// Whether the frame's outer ring looks raised or lowered. Default: Raised.
    Q_PROPERTY(LineStyle outLineStyle READ outLineStyle WRITE setOutLineStyle)
    /// Whether the frame's inner ring looks raised or lowered. Default: Lowered.
    Q_PROPERTY(LineStyle inLineStyle READ inLineStyle WRITE setInLineStyle)
    /// The lit edges' colour of the bevelled rings. Default: 0xFFFFFF (white).
    Q_PROPERTY(uint borderLight READ borderLight WRITE setBorderLight)
    /// The shaded edges' colour of the bevelled rings. Default: system colour 16 (button shadow).
    Q_PROPERTY(uint borderShadow READ borderShadow WRITE setBorderShadow)
    /// The frame's outer ring in pixels, 0..1000. Default: 2.
    Q_PROPERTY(int outLineWidth READ outLineWidth WRITE setOutLineWidth)
    /// The frame's inner ring in pixels, 0..1000. Default: 3.
    Q_PROPERTY(int inLineWidth READ inLineWidth WRITE setInLineWidth)
    /// The number of captions, texts painted over the cells; up to 100, 0 or less removes them
    /// all. New captions are empty. Default: 0.
    Q_PROPERTY(int captionNum READ captionNum WRITE setCaptionNum)
    /// The caption the caption properties below address, 0..captionNum - 1. Not saved.
    Q_PROPERTY(int captionID READ captionID WRITE setCaptionID)
    /// The selected caption's text ("" without captions). Saved default: "Caption".
    Q_PROPERTY(QString captionText READ captionText WRITE setCaptionText)
    /// The selected caption's colour (0 without captions). Default: 0 (black).
    Q_PROPERTY(uint captionColor READ captionColor WRITE setCaptionColor)
    /// The selected caption's font slot, 0..fontNum - 1. Default: 0.
    Q_PROPERTY(int captionFontID READ captionFontID WRITE setCaptionFontID)
    /// The selected caption's centre as a fraction of the control's width. Saved default: 0.5.
    Q_PROPERTY(double captionX READ captionX WRITE setCaptionX)
    /// The selected caption's centre as a fraction of the control's height. Saved default: 0.5.
    Q_PROPERTY(double captionY READ captionY WRITE setCaptionY)
    /// The number of font slots the captions choose from, 1..20; new slots start as the widget's
    /// font. Default: 1.
    Q_PROPERTY(int fontNum READ fontNum WRITE setFontNum)
    /// The font slot fontSlot addresses, 0..fontNum - 1. Not saved.
    Q_PROPERTY(int fontID READ fontID WRITE setFontID)
    /// The control's Font property: font slot fontID. QWidget::font stays the ambient font that
    /// new slots start from.
    Q_PROPERTY(QFont fontSlot READ fontSlot WRITE setFontSlot)
    /// The native window handle, 0 while the widget has none (reading it creates none).
    Q_PROPERTY(qint32 hWnd READ hWnd)

public:
    enum class Mode { TimeDate = 0, Digital = 1, Alpha = 2 };
    Q_ENUM(Mode)
    enum class DateType { TimeOnly = 0, Chinese = 1, English1 = 2, English2 = 3 };
    Q_ENUM(DateType)
    enum class LedType { Hexagon = 0, Bevel = 1 };
    Q_ENUM(LedType)
    enum class AdjustMode { Automatic = 0, Manual = 1 };
    Q_ENUM(AdjustMode)
    enum class PlusMinuMode { NegativeOnly = 0, Always = 1, LeadingSign = 2 };
    Q_ENUM(PlusMinuMode)
    enum class LineStyle { Raised = 1, Lowered = 2 };
    Q_ENUM(LineStyle)

    /// A newly placed control: 320 x 69 pixels, "lumavex" in alpha mode, in run mode, on the
    /// computer's clock.
    explicit Glintar(QWidget* parent = nullptr);
    ~Glintar() override;

    /// A newly placed control's height, 69 pixels, and the width that shows every cell whole
    /// at that height, with the margins ledX sets: the digits and decimals the control is set to
    /// show all fit.
    QSize sizeHint() const override;
    /// The frame's rings on every side around the cells at a few pixels each: below it the
    /// characters cannot be told apart.
    QSize minimumSizeHint() const override;

    bool autoRedraw() const;
    void setAutoRedraw(bool on);
    QImage mouseIcon() const;
    void setMouseIcon(const QImage& icon);
    int mousePointer() const;
    void setMousePointer(int pointer);
    QImage backPicture() const;
    void setBackPicture(const QImage& picture);
    uint backColor() const;
    void setBackColor(uint colour);
    uint ledOnColor() const;
    void setLedOnColor(uint colour);
    uint ledOffColor() const;
    void setLedOffColor(uint colour);
    bool italic() const;
    void setItalic(bool on);
    LedType ledType() const;
    void setLedType(LedType type);
    Mode mode() const;
    void setMode(Mode mode);
    DateType dateType() const;
    void setDateType(DateType type);
    bool leadingZeros() const;
    void setLeadingZeros(bool on);
    PlusMinuMode plusMinuMode() const;
    void setPlusMinuMode(PlusMinuMode mode);
    bool blinkEnabled() const;
    void setBlinkEnabled(bool on);
    int blinkRate() const;
    void setBlinkRate(int ms);
    AdjustMode adjustMode() const;
    void setAdjustMode(AdjustMode mode);
    double ledSize() const;
    void setLedSize(double size);
    int italicAngle() const;
    void setItalicAngle(int degrees);
    double ledX() const;
    void setLedX(double x);
    double ledY() const;
    void setLedY(double y);
    int segmentWidth() const;
    void setSegmentWidth(int px);
    int segmentSeparation() const;
    void setSegmentSeparation(int px);
    int decimalSize() const;
    void setDecimalSize(int px);
    int decimalXOffset() const;
    void setDecimalXOffset(int px);
    int decimalYOffset() const;
    void setDecimalYOffset(int px);
    int hSpace() const;
    void setHSpace(int px);
    int decimals() const;
    void setDecimals(int count);
    int ledBitNum() const;
    void setLedBitNum(int count);
    double value() const;
    void setValue(double value);
    /// In alpha mode the user's text; in the other modes the text last placed on the display.
    QString alphaText() const;
    void setAlphaText(const QString& text);
    int borderWidth() const;
    void setBorderWidth(int px);
    uint borderColor() const;
    void setBorderColor(uint colour);
    LineStyle outLineStyle() const;
    void setOutLineStyle(LineStyle style);
    LineStyle inLineStyle() const;
    void setInLineStyle(LineStyle style);
    uint borderLight() const;
    void setBorderLight(uint colour);
    uint borderShadow() const;
    void setBorderShadow(uint colour);
    int outLineWidth() const;
    void setOutLineWidth(int px);
    int inLineWidth() const;
    void setInLineWidth(int px);
    int captionNum() const;
    void setCaptionNum(int count);
    int captionID() const;
    void setCaptionID(int index);
    QString captionText() const;
    void setCaptionText(const QString& text);
    uint captionColor() const;
    void setCaptionColor(uint colour);
    int captionFontID() const;
    void setCaptionFontID(int index);
    double captionX() const;
    void setCaptionX(double x);
    double captionY() const;
    void setCaptionY(double y);
    int fontNum() const;
    void setFontNum(int count);
    int fontID() const;
    void setFontID(int index);
    QFont fontSlot() const;
    void setFontSlot(const QFont& font);
    /// The native window handle, 0 while the widget has none (reading it creates none).
    qint32 hWnd() const;

    /// Closes the About box if it is open and opens it again, application-modal; returns when
    /// the user has closed it with OK.
    void showAbout();
    /// Starts or stops the clock timer, in any mode and in design mode too.
    void runClock(bool on);
    /// Full repaint, then tells the host that every property may have changed.
    void refresh();
    /// Direction of (x, y), y up, in radians from 0 up to 2 pi.
    double locateAngle(int x, int y) const;

    /// The host's side. Design mode (the host's form editor) keeps the timers still; run mode is
    /// the default.
    bool isRunMode() const;
    void setRunMode(bool run);

    /// Late binding by dispatch id, for hosts that address the control's interface by number
    /// (0x68030012 is Value, 0x68030021 BlinkEnabled). A put goes through the property's setter
    /// with its checks; it returns false for an unknown or read-only id or a value that cannot be
    /// read as the property's type. A get of an unknown id gives an invalid QVariant.
    Q_INVOKABLE QVariant propertyById(qint32 dispId) const;
    Q_INVOKABLE bool setPropertyById(qint32 dispId, const QVariant& value);
    /// The methods by dispatch id (ShowAbout, RunClock, Refresh, LocateAngle); invalid QVariant
    /// for an unknown id or missing arguments, the result of LocateAngle, else true.
    Q_INVOKABLE QVariant invokeById(qint32 dispId, const QVariantList& arguments = {});

    /// Saving: every persisted key, leaving out those equal to their defaults.
    void writeProperties(PropertyBag& bag) const;
    /// Loading: values are stored as they are, without the setters' checks; a value that cannot
    /// be read as its property's type is skipped. Then the timers follow the state and the
    /// control lays out and repaints.
    Q_INVOKABLE void readProperties(const glintar::PropertyBag& bag);

Q_SIGNALS:
    /// The control's events, raised from the window's own. Key codes and shift states use the
    /// classic virtual-key numbering (Shift 1, Ctrl 2, Alt 4; buttons left 1, right 2, middle 4).
    void click();
    void dblClick();
    void keyDown(int keyCode, int shift);
    void keyPress(int keyAscii);
    void keyUp(int keyCode, int shift);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

    /// The host is told a property changed (only AutoRedraw, Enabled, MousePointer, MouseIcon
    /// do); an empty name after refresh() means every property may have changed.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class GlintarPrivate;
    // A display on another time source: the library's own tests drive its timers by hand.
    GLINTAR_NO_EXPORT Glintar(const TimeSource& time, QWidget* parent);

    std::unique_ptr<GlintarPrivate> const d;
};

} // namespace glintar
