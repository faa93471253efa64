// SPDX-License-Identifier: GPL-3.0-or-later
// main() for suites that drive real widgets: one QApplication on the offscreen platform, with an
// empty data folder of its own, so that what a test saves in the default places (the style
// library, say) never reaches the user's.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
