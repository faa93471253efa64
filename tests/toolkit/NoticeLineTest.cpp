// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's message at different widths: whole where it fits, never cut without a sign,
// and always whole in the tooltip and for screen readers.

#include "toolkit/NoticeLine.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(NoticeLine, ShowsTheWholeMessageWhereItFitsAndElsewhereSaysItGoesOn)
{
    const QString message = "Simulated daughtercard in use. No parallel port at 0x378 (is kernel "
                            "module parport_pc loaded?).";
    NoticeLine line;
    line.setNotice(message);
    line.show();
    const int whole = line.fontMetrics().horizontalAdvance(message);
    struct Case {
        int width;
        bool fits;
    };
    for (const Case c : {Case{whole + 20, true}, Case{whole / 2, false}, Case{whole + 20, true}}) {
        SCOPED_TRACE(c.width);
        line.resize(c.width, 20);
        EXPECT_LE(line.fontMetrics().horizontalAdvance(line.text()), line.contentsRect().width());
        EXPECT_EQ(line.accessibleName(), message);
        EXPECT_EQ(line.notice(), message);
        if (c.fits) {
            EXPECT_EQ(line.text(), message);
            EXPECT_EQ(line.toolTip(), "");
        } else {
            EXPECT_TRUE(line.text().endsWith(QChar(0x2026))) << line.text().toStdString();
            EXPECT_TRUE(message.startsWith(line.text().chopped(1)));
            EXPECT_EQ(line.toolTip(), message);
        }
    }
    EXPECT_LE(line.minimumSizeHint().width(), 0)
        << "the status bar may make it as narrow as it must";
}

} // namespace
} // namespace orvane
