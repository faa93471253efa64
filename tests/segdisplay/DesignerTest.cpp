// SPDX-License-Identifier: LGPL-3.0-or-later
// The designer keeps a display's form in a file: what is saved opens again as the same display,
// at the same size. And the style library sits beside the file that holds the control's code.

#include "segdisplay/StyleLibraryLocation_p.h"
#include "segdisplay/styledesigner/DesignerWindow.h"
#include "tests/support/TempDir.h"

#include <Glintar/Glintar.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace glintar::test {
namespace {

TEST(Designer, ASavedFormOpensAsTheSameDisplay)
{
    orvane::test::TempDir dir;
    const QString path = QString::fromStdString((dir.path / "panel.glintar").string());

    DesignerWindow designer;
    Glintar& g = *designer.display();
    g.setMode(Glintar::Mode::Digital);
    g.setLedBitNum(9);
    g.setValue(7040000);
    g.setCaptionNum(1);
    g.setCaptionText(QStringLiteral("MHz"));
    g.setFixedSize(289, 121);
    ASSERT_TRUE(designer.save(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));

    DesignerWindow reopened;
    ASSERT_TRUE(reopened.open(path));
    PropertyBag saved;
    PropertyBag opened;
    g.writeProperties(saved);
    reopened.display()->writeProperties(opened);
    EXPECT_EQ(opened, saved);
    EXPECT_EQ(reopened.display()->size(), QSize(289, 121));
    EXPECT_EQ(reopened.windowTitle(), QStringLiteral("panel.glintar - Glintar designer"));
}

TEST(Designer, ShowsEveryCellOfANewDisplay)
{
    DesignerWindow designer;
    designer.show();
    const Glintar& g = *designer.display();
    // At its hint's height the hint's width holds every cell; more width only adds room.
    EXPECT_EQ(g.height(), g.sizeHint().height());
    EXPECT_GE(g.width(), g.sizeHint().width());
}

TEST(StyleLibraryLocation, IsTheUsersDataFolderAndALibraryBesideTheProgramIsCopiedThereOnce)
{
    // Never beside the program (the build folder here, /usr/bin once installed) nor in the
    // working folder: in $XDG_DATA_HOME/Glintar, made when missing.
    const QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString user = home.path() + "/Glintar";
    EXPECT_EQ(styleLibraryFolder(), user);
    EXPECT_TRUE(QFileInfo(user).isDir());
    EXPECT_FALSE(QFileInfo::exists(user + "/Glintar.varnok")) << "nothing to copy";

    // An earlier install kept the library beside the program: the user's copy starts from it,
    // and later runs leave the user's own alone.
    const QString beside = QCoreApplication::applicationDirPath() + "/Glintar.varnok";
    ASSERT_FALSE(QFileInfo::exists(beside));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    write(beside, "the styles of an earlier install");
    EXPECT_EQ(styleLibraryFolder(), user);
    EXPECT_EQ(read(user + "/Glintar.varnok"), "the styles of an earlier install");
    write(user + "/Glintar.varnok", "the user's own styles");
    EXPECT_EQ(styleLibraryFolder(), user);
    EXPECT_EQ(read(user + "/Glintar.varnok"), "the user's own styles");
    QFile::remove(beside);
    qputenv("XDG_DATA_HOME", before);
}

} // namespace
} // namespace glintar::test
