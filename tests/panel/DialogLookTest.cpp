// SPDX-License-Identifier: GPL-3.0-or-later
// The panel's dark keys are its face's alone: the windows it opens keep the desktop's look.

#include "PanelFixture.h"
#include "panel/help/HelpForm.h"

#include <QApplication>
#include <QPushButton>

namespace orvane::test {
namespace {

using DialogLook = PanelTest;

TEST_F(DialogLook, OpenedWindowsDrawTheirButtonsInTheDesktopStyle)
{
    writeBand(1, bandRecord(1, "40m", 7000000, 7300000));
    start();
    item("mnuSweepRange")->trigger();
    item("mnuDDSHelp")->trigger();
    QList<QPushButton*> buttons = rangeApp()->findChildren<QPushButton*>();
    buttons += p().findChild<HelpForm*>()->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_EQ(button->style(), QApplication::style()) << "no style sheet reaches it";
    }
    EXPECT_NE(pwrButton()->style(), QApplication::style()) << "the keys keep theirs";
}

} // namespace
} // namespace orvane::test
