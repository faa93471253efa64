// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's message at different widths: always whole, on as many lines as it needs.

#include "toolkit/NoticeLine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(NoticeLine, ShowsTheWholeMessageOnTheLinesItsWidthNeedsAndGivesThemBack)
{
    const QString message = "Simulated daughtercard in use. No parallel port at 0x378 (is kernel "
                            "module parport_pc loaded?).";
    QWidget statusBar; // the line's place, as in a window
    NoticeLine& line = *new NoticeLine(&statusBar);
    int heightChanges = 0;
    QObject::connect(&line, &NoticeLine::heightChanged, [&] { ++heightChanges; });
    statusBar.show();
    const int whole = line.fontMetrics().horizontalAdvance(message);
    line.resize(whole + 20, line.height());
    const int oneLine = line.height();
    line.setNotice(message);
    EXPECT_EQ(line.height(), oneLine) << "it fits on one line";

    struct Case {
        int width;
        int atLeastLines;
    };
    for (const Case c : {Case{whole / 2, 2}, Case{whole / 4, 4}, Case{whole + 20, 1}}) {
        SCOPED_TRACE(c.width);
        const int changes = heightChanges;
        line.resize(c.width, line.height());
        EXPECT_EQ(line.text(), message) << "never cut";
        EXPECT_EQ(line.accessibleName(), message);
        EXPECT_GE(line.height(), line.heightForWidth(c.width));
        EXPECT_GE(line.height(), c.atLeastLines * line.fontMetrics().lineSpacing());
        EXPECT_EQ(heightChanges, changes + 1) << "the window is told to make or give back room";
    }
    EXPECT_EQ(line.height(), oneLine);
    line.setNotice({});
    EXPECT_EQ(line.height(), oneLine) << "an empty line keeps one line's height";
    EXPECT_LE(line.minimumSizeHint().width(), 0)
        << "the status bar may make it as narrow as it must";
}

} // namespace
} // namespace orvane
