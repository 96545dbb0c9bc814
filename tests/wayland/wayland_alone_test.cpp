// Where only Wayland is there (no X display, Qt's Wayland plugin), beside a
// real compositor (tests/support/with_compositor.sh): the program's windows
// name the owners they stand on, and Qt's Wayland plugin takes the windows
// a window owns off the screen with it, so a dialog standing on a window of
// its own that closes must move off it first and stay.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/in_front.h"

namespace {

constexpr int kAmple_Ms = 60000;

QWindow* Owner_Of(const QWidget& w) { return w.windowHandle()->transientParent(); }

TEST(Wayland_Alone, ADialogOnAWindowOfItsOwnThatClosesStaysOpenOnTheWindowLeft) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
        << QGuiApplication::platformName().toStdString();
    QWidget main;
    platform::Stand_As(&main, platform::Stand::Alone);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, kAmple_Ms));
    QWidget own(nullptr, Qt::Dialog);
    platform::Stand_As(&own, platform::Stand::Own, &main);
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own, kAmple_Ms));
    // It belongs to the main window, and stands on the window of its own.
    QWidget dialog(nullptr, Qt::Dialog);
    platform::Stand_As(&dialog, platform::Stand::Dialog, &main);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kAmple_Ms));
    EXPECT_EQ(Owner_Of(own), main.windowHandle());
    EXPECT_EQ(Owner_Of(dialog), own.windowHandle());

    own.close();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Owner_Of(dialog) == main.windowHandle(); }, kAmple_Ms));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, kAmple_Ms));
}

}  // namespace
