// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PushKey.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace orvane {
namespace {

struct KeyEvents {
    explicit KeyEvents(PushKey& key)
    {
        QObject::connect(&key, &PushKey::keyDown, [this](MouseButton b) { log += down(b); });
        QObject::connect(&key, &PushKey::keyUp, [this](MouseButton b) { log += up(b); });
        QObject::connect(&key, &QAbstractButton::clicked, [this] { log += "click "; });
    }
    static std::string down(MouseButton b) { return "down" + std::to_string(int(b)) + " "; }
    static std::string up(MouseButton b) { return "up" + std::to_string(int(b)) + " "; }
    std::string log;
};

TEST(PushKey, ReportsTheMouseButtonOfPressAndRelease)
{
    PushKey key("UP");
    key.resize(40, 40);
    key.show();
    KeyEvents events(key);

    QTest::mousePress(&key, Qt::LeftButton);
    QTest::mouseRelease(&key, Qt::LeftButton);
    QTest::mousePress(&key, Qt::RightButton);
    EXPECT_TRUE(key.isDown()) << "a right press shows the key pressed too";
    QTest::mouseRelease(&key, Qt::RightButton);
    QTest::mouseClick(&key, Qt::MiddleButton);
    EXPECT_EQ(events.log, "down1 up1 click down2 up2 down4 up4 ");
}

TEST(PushKey, AHoldLastsFromPressToReleaseWhereverThePointerGoes)
{
    struct Case {
        Qt::MouseButton button;
        const char* down;
        const char* log;
    };
    for (const Case& c : {Case{Qt::LeftButton, "down1 ", "down1 up1 "},
                          Case{Qt::RightButton, "down2 ", "down2 up2 "},
                          Case{Qt::MiddleButton, "down4 ", "down4 up4 "}}) {
        SCOPED_TRACE(c.log);
        QWidget window;
        window.resize(200, 100);
        PushKey key("UP", &window);
        key.setGeometry(0, 0, 40, 40);
        window.show();
        KeyEvents events(key);

        const QPoint off(120, 60);
        QTest::mousePress(&key, c.button);
        QTest::mouseMove(&key, off);
        EXPECT_EQ(events.log, c.down) << "dragging off the key does not end the hold";
        QTest::mouseMove(&key);
        QTest::mouseMove(&key, off);
        // A second button pressed during the hold takes no part in it.
        const Qt::MouseButton other = c.button == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        QTest::mousePress(&key, other, {}, off);
        QTest::mouseRelease(&key, other, {}, off);
        QTest::mouseRelease(&key, c.button, {}, off);
        EXPECT_EQ(events.log, c.log) << "one hold, and no click released off the key";
        EXPECT_FALSE(key.isDown());
    }
}

TEST(PushKey, DisablingAHeldKeyEndsTheHold)
{
    PushKey key("UP");
    key.show();
    KeyEvents events(key);
    QTest::mousePress(&key, Qt::RightButton);
    key.setEnabled(false);
    EXPECT_EQ(events.log, "down2 up2 ");
    key.setEnabled(true);
    QTest::mouseClick(&key, Qt::LeftButton);
    EXPECT_EQ(events.log, "down2 up2 down1 up1 click ") << "the key is free again";

    // A press whose own handling disables the key: the hold ends once, nothing more follows.
    events.log.clear();
    const auto disable =
        QObject::connect(&key, &PushKey::keyDown, [&key] { key.setEnabled(false); });
    QTest::mousePress(&key, Qt::LeftButton);
    QObject::disconnect(disable);
    EXPECT_EQ(events.log, "down1 up1 ");
    EXPECT_FALSE(key.isDown());
}

TEST(PushKey, KeyboardAndDisabledKeys)
{
    PushKey key("ENTER");
    key.show();
    KeyEvents events(key);
    EXPECT_EQ(key.accessibleName(), "ENTER");

    key.setFocus();
    QTest::keyClick(&key, Qt::Key_Space);
    EXPECT_EQ(events.log, "down1 up1 click ");

    events.log.clear();
    key.setEnabled(false);
    QTest::mouseClick(&key, Qt::LeftButton);
    QTest::mousePress(&key, Qt::RightButton);
    EXPECT_EQ(events.log, "") << "disabled keys raise no events";
}

TEST(LatchKey, CodeChangesStateWithoutAClick)
{
    LatchKey key("STBY");
    key.show();
    QSignalSpy clicks(&key, &QAbstractButton::clicked);
    QTest::mouseClick(&key, Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_TRUE(clicks.at(0).at(0).toBool());
    EXPECT_TRUE(key.isPressed());

    key.setPressed(false);
    EXPECT_FALSE(key.isPressed());
    EXPECT_EQ(clicks.count(), 1);
}

} // namespace
} // namespace orvane
