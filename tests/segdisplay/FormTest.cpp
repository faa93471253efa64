// SPDX-License-Identifier: LGPL-3.0-or-later
// A form drawn in Qt Designer with a Glintar on it, compiled through uic against the public
// headers and the shared library alone: the display comes up with the form's properties, set
// through its setters in the form's order (the mode first, so Value is taken).

#include "ui_PanelDisplayForm.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(DesignerForm, BuildsTheDisplayWithTheFormsProperties)
{
    QWidget form;
    Ui::PanelDisplayForm ui;
    ui.setupUi(&form);

    glintar::Glintar& display = *ui.display;
    EXPECT_EQ(display.parentWidget(), &form);
    EXPECT_EQ(display.mode(), glintar::Glintar::Mode::Digital);
    EXPECT_EQ(display.ledBitNum(), 9);
    EXPECT_EQ(display.decimals(), 0);
    EXPECT_EQ(display.value(), 7040000.0);
    EXPECT_EQ(display.ledOnColor(), 4227072u);
    EXPECT_EQ(display.captionText(), QStringLiteral("Hz"));

    // In the form's layout the display gets the room its size hint asks for.
    form.show();
    EXPECT_EQ(display.width(), form.width() - form.layout()->contentsMargins().left() -
                                   form.layout()->contentsMargins().right());
    EXPECT_GE(display.height(), display.minimumSizeHint().height());
}

} // namespace
