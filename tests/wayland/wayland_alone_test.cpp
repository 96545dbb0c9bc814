// Where only Wayland is there (no X display, Qt's Wayland plugin), beside a
// real compositor (tests/support/with_compositor.sh): the program's windows
// name the owners they stand on, and Qt's Wayland plugin takes the windows
// a window owns off the screen with it, so a dialog standing on a window of
// its own that closes must move off it first and stay.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/in_front.h"

namespace {

constexpr int kAmple_Ms = 60000;

QWindow* Owner_Of(const QWidget& w) { return w.windowHandle()->transientParent(); }

// The titles of the windows as the compositor stacks them, top first: what
// a person sees, read from weston's scene graph (with_compositor.sh starts
// it so that it tells).
QStringList Compositor_Stack() {
    QProcess debug;
    debug.start("weston-debug", {"scene-graph"});
    if (!debug.waitForFinished(kAmple_Ms)) return {};
    static const QRegularExpression window("top-level window '([^']*)'");
    QStringList titles;
    for (const QString& line : QString::fromUtf8(debug.readAllStandardOutput()).split('\n'))
        if (const QRegularExpressionMatch m = window.match(line); m.hasMatch())
            titles << m.captured(1);
    return titles;
}

// Whether the compositor stacks the window titled `upper` above `lower`.
bool Stacked_Above(const QString& upper, const QString& lower) {
    const QStringList stack = Compositor_Stack();
    const qsizetype u = stack.indexOf(upper), l = stack.indexOf(lower);
    return u != -1 && l != -1 && u < l;
}

// Shows w titled `title`, standing as `stand` on `owner`, and waits until
// the compositor has it on the screen.
void Show(QWidget& w, const char* title, platform::Stand stand, QWidget* owner = nullptr) {
    w.setWindowTitle(title);
    platform::Stand_As(&w, stand, owner);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, kAmple_Ms)) << title;
}

std::string Stack_Text() { return "top first: " + Compositor_Stack().join(", ").toStdString(); }

TEST(Wayland_Alone, ADialogOnAWindowOfItsOwnThatClosesStaysOpenOnTheWindowLeft) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland"))
        << QGuiApplication::platformName().toStdString();
    QWidget main, own(nullptr, Qt::Dialog), dialog(nullptr, Qt::Dialog);
    Show(main, "main", platform::Stand::Alone);
    Show(own, "own", platform::Stand::Own, &main);
    // It belongs to the main window, and stands on the window of its own.
    Show(dialog, "dialog", platform::Stand::Dialog, &main);
    EXPECT_EQ(Owner_Of(own), main.windowHandle());
    EXPECT_EQ(Owner_Of(dialog), own.windowHandle());

    own.close();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return Owner_Of(dialog) == main.windowHandle(); }, kAmple_Ms));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog, kAmple_Ms));
    EXPECT_TRUE(QTest::qWaitFor([] { return Stacked_Above("dialog", "main"); }, kAmple_Ms))
        << Stack_Text();
}

// A window of its own opening while a dialog is up: the dialog moves onto it
// and the compositor keeps the dialog in front of it.
TEST(Wayland_Alone, ADialogStaysInFrontOfAWindowOfItsOwnThatOpensUnderIt) {
    QWidget main, dialog(nullptr, Qt::Dialog), own(nullptr, Qt::Dialog);
    Show(main, "main", platform::Stand::Alone);
    Show(dialog, "dialog", platform::Stand::Dialog, &main);
    ASSERT_TRUE(QTest::qWaitFor([] { return Stacked_Above("dialog", "main"); }, kAmple_Ms))
        << Stack_Text();

    own.resize(main.size());
    Show(own, "own", platform::Stand::Own, &main);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Owner_Of(dialog) == own.windowHandle(); }, kAmple_Ms));
    EXPECT_TRUE(QTest::qWaitFor([] { return Stacked_Above("dialog", "own"); }, kAmple_Ms))
        << Stack_Text();
}

}  // namespace
