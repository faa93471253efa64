// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/OnScreen.h"

#include "toolkit/Twips.h"

#include <climits>
#include <gtest/gtest.h>

namespace orvane {
namespace {

struct TwipsCase {
    int twips;
    int pixels;
};

TEST(Twips, ToTheNearestPixelWithoutOverflowAtTheEnds)
{
    const TwipsCase cases[] = {{0, 0},
                               {7, 0},
                               {8, 1},
                               {15, 1},
                               {-7, 0},
                               {-8, -1},
                               {60000, 4000},
                               {-200, -13},
                               {INT_MAX, 143165576},
                               {INT_MIN, -143165577}};
    for (const auto& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;
}

const QRect kScreen(0, 0, 1400, 1000);
const QRect kRightScreen(1400, 0, 1920, 1080);
const QSize kPanel(704, 300);

struct PlaceCase {
    const char* what;
    QPoint stored;
    QList<QRect> screens;
    QPoint placed;
    QSize size = kPanel;
};

TEST(OnScreen, AWindowNobodyCouldGrabComesBackOntoTheNearestScreen)
{
    const PlaceCase cases[] = {
        {"on the screen", {100, 100}, {kScreen}, {100, 100}},
        {"Form_Left 60000 twips on 1400x1000", {4000, 100}, {kScreen}, {696, 100}},
        {"enough of the title bar shows on the right", {1300, 100}, {kScreen}, {1300, 100}},
        {"too little of it shows", {1350, 100}, {kScreen}, {696, 100}},
        {"wholly off to the left", {-900, 100}, {kScreen}, {0, 100}},
        {"title bar above the top", {100, -10}, {kScreen}, {100, 0}},
        {"title bar below the bottom", {100, 990}, {kScreen}, {100, 700}},
        {"far off, both ways", {66666666, 66666666}, {kScreen}, {696, 700}},
        {"far off, both ways, negative", {-66666666, -66666666}, {kScreen}, {0, 0}},
        {"on the second screen", {1500, 100}, {kScreen, kRightScreen}, {1500, 100}},
        {"off the second screen", {5000, 100}, {kScreen, kRightScreen}, {2616, 100}},
        {"larger than the screen", {5000, 5000}, {kScreen}, {0, 0}, {2000, 1500}},
        {"no screen at all", {5000, 5000}, {}, {5000, 5000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(placeOnScreen(QRect(c.stored, c.size), c.screens), c.placed) << c.what;
}

} // namespace
} // namespace orvane
