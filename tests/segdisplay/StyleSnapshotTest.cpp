// SPDX-License-Identifier: LGPL-3.0-or-later
// A display's style and back: fonts with their sizes in whole points, captions, and a style
// carried to another display through its setters.

#include "GlintarFixture.h"
#include "segdisplay/StyleSnapshot_p.h"
#include "segdisplay/styles/StyleFile.h"

namespace glintar::test {
namespace {

struct SizeCase {
    double points;
    int stored;
};

class FontSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(FontSizes, AreWholePointsWithHalvesToEven)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(GetParam().points);
    EXPECT_EQ(toStyleFont(font).size, GetParam().stored) << GetParam().points;
}

INSTANTIATE_TEST_SUITE_P(Points, FontSizes,
                         testing::Values(SizeCase{9, 9}, SizeCase{9.5, 10}, SizeCase{10.5, 10},
                                         SizeCase{10.6, 11}, SizeCase{11.5, 12}));

TEST(StyleFont, KeepsEveryFieldAndTheWeightWinsOverBold)
{
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    font.setItalic(true);
    font.setUnderline(true);
    font.setStrikeOut(true);
    font.setWeight(QFont::DemiBold);
    const styles::StyleFont stored = toStyleFont(font);
    // Bold is any weight above medium.
    EXPECT_EQ(stored, (styles::StyleFont{true, true, "DejaVu Serif", 14, true, true, 600}));
    EXPECT_EQ(fromStyleFont(stored), font);

    // Bold says 700, the weight that follows it says 300: the weight holds.
    const QFont light = fromStyleFont({true, false, "Arial", 9, false, false, 300});
    EXPECT_EQ(light.weight(), QFont::Light);
}

TEST(StyleText, IsLatin1WithOtherCharactersAsQuestionMarks)
{
    EXPECT_EQ(toStyleText(QStringLiteral("Gr\u00fcn \u20ac")), "Gr\xfcn ?");
    EXPECT_EQ(fromStyleText("Gr\xfcn"), QStringLiteral("Gr\u00fcn"));
}

TEST_F(GlintarTest, AStyleWithCaptionsAndFontsCarriesToAnotherDisplay)
{
    auto source = frontPanel();
    source->setFontNum(2);
    source->setFontID(1);
    QFont big(QStringLiteral("DejaVu Sans"), 20);
    big.setBold(true);
    source->setFontSlot(big);
    source->setCaptionNum(2);
    source->setCaptionID(1);
    source->setCaptionText(QStringLiteral("MHz"));
    source->setCaptionFontID(1);
    source->setCaptionX(0.9);
    source->setCaptionColor(0x0000FF);
    source->setCaptionID(0); // the host's selection, put back after the snapshot
    source->setFontID(1);

    const styles::StyleRecord style = takeSnapshot(*source, "Panel", "with captions");
    EXPECT_EQ(source->captionID(), 0);
    EXPECT_EQ(source->fontID(), 1);
    ASSERT_EQ(style.captions.size(), 2u);
    EXPECT_EQ(style.captions[1], (styles::StyleCaption{"MHz", 1, 0.9, 0x0000FF, 0.0}));
    ASSERT_EQ(style.fonts.size(), 2u);
    EXPECT_EQ(style.fonts[1].weight, 700);

    auto target = newControl();
    target->setCaptionNum(5);
    applyStyle(*target, style);
    EXPECT_EQ(target->captionNum(), 2);
    EXPECT_EQ(target->fontNum(), 2);
    EXPECT_EQ(target->captionID(), 0);
    EXPECT_EQ(target->fontID(), 0);
    target->setFontID(1);
    EXPECT_EQ(target->fontSlot(), big);
    // The mode rule keeps DateType out: the style is digital.
    styles::StyleRecord expected = style;
    expected.dateType = 0;
    EXPECT_EQ(styles::encodeRecord(takeSnapshot(*target, "Panel", "with captions")),
              styles::encodeRecord(expected));
}

// Each property a style carries has a field of its own: a display with every one of them away
// from its default gives a record holding exactly those values, and a display the record is
// applied to gives the same record back.
TEST_F(GlintarTest, EveryPropertyAStyleCarriesHasItsOwnField)
{
    auto source = newControl();
    source->setMode(Glintar::Mode::TimeDate);
    source->setDateType(Glintar::DateType::English1);
    source->setMode(Glintar::Mode::Digital);
    source->setBackColor(0x010203);
    source->setEnabled(false);
    source->setMousePointer(5);
    source->setAdjustMode(Glintar::AdjustMode::Automatic);
    source->setLedBitNum(12);
    source->setDecimals(3);
    source->setValue(-12.5);
    source->setItalic(true);
    source->setLeadingZeros(true);
    source->setPlusMinuMode(Glintar::PlusMinuMode::Always);
    source->setBlinkEnabled(true);
    source->setBlinkRate(250);
    source->setItalicAngle(70);
    source->setLedType(Glintar::LedType::Hexagon);
    source->setLedOffColor(0x111111);
    source->setLedOnColor(0x222222);
    source->setLedSize(0.5);
    source->setLedX(0.1);
    source->setLedY(0.2);
    source->setSegmentWidth(4);
    source->setSegmentSeparation(3);
    source->setHSpace(9);
    source->setDecimalSize(6);
    source->setDecimalXOffset(-2);
    source->setDecimalYOffset(4);
    source->setBorderWidth(5);
    source->setBorderColor(0x333333);
    source->setBorderLight(0x444444);
    source->setBorderShadow(0x555555);
    source->setInLineStyle(Glintar::LineStyle::Raised);
    source->setOutLineStyle(Glintar::LineStyle::Lowered);
    source->setOutLineWidth(7);
    source->setInLineWidth(8);
    source->setAutoRedraw(false);

    const styles::StyleRecord style = takeSnapshot(*source, "All", "");
    styles::StyleRecord expected;
    expected.backColor = 0x010203;
    expected.enabled = false;
    expected.mousePointer = 5;
    expected.autoRedraw = false;
    expected.mode = 1;
    expected.dateType = 2;
    expected.adjustMode = 0;
    expected.ledBitNum = 12;
    expected.decimals = 3;
    expected.value = -12.5;
    expected.alphaText = style.alphaText; // the text last placed on the display
    expected.italic = true;
    expected.leadingZeros = true;
    expected.plusMinuMode = 1;
    expected.blinkEnabled = true;
    expected.blinkRate = 250;
    expected.italicAngle = 70;
    expected.ledType = 0;
    expected.ledOffColor = 0x111111;
    expected.ledOnColor = 0x222222;
    expected.ledSize = 0.5;
    expected.ledX = 0.1;
    expected.ledY = 0.2;
    expected.segmentWidth = 4;
    expected.segmentSeparation = 3;
    expected.hSpace = 9;
    expected.decimalSize = 6;
    expected.decimalXOffset = -2;
    expected.decimalYOffset = 4;
    expected.captionNum = 0;
    expected.fontNum = 1;
    expected.fonts = style.fonts;
    expected.borderWidth = 5;
    expected.borderColor = 0x333333;
    expected.borderLight = 0x444444;
    expected.borderShadow = 0x555555;
    expected.inLineStyle = 1;
    expected.outLineStyle = 2;
    expected.outLineWidth = 7;
    expected.inLineWidth = 8;
    expected.description = "All";
    EXPECT_EQ(style, expected);

    // DateType stays out again: the style is digital.
    auto target = newControl();
    applyStyle(*target, style);
    expected.dateType = 0;
    expected.alphaText = toStyleText(target->alphaText());
    EXPECT_EQ(takeSnapshot(*target, "All", ""), expected);
}

} // namespace
} // namespace glintar::test
