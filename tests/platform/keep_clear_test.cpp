// Where a dialog opens among others: where it was meant to when that hides
// nothing; else the nearest place that hides nothing; else the one that
// hides least, a running transfer's progress bar above all.
#include "platform/keep_clear.h"

#include <gtest/gtest.h>

#include <QRegion>

namespace {

using platform::Clear_Frame;
using platform::Clear_Place;
using platform::Place;
using platform::Standing;

const QRect kScreen(0, 0, 800, 600);

// A dialog at `frame` with a 20-pixel title bar and, if `bar`, a running
// transfer's progress bar 30 pixels below its top.
Standing Dialog(QRect frame, bool bar = false) {
    Standing s{frame, QRect(frame.topLeft(), QSize(frame.width(), 20)), {}};
    if (bar)
        s.bars.push_back(QRect(frame.topLeft() + QPoint(10, 30), QSize(frame.width() - 20, 20)));
    return s;
}

TEST(Clear_Place, StaysWhereItHidesNothing) {
    const auto p =
        Clear_Place(Dialog({100, 300, 200, 100}), {Dialog({100, 100, 200, 100})}, kScreen);
    EXPECT_EQ(p.at, QPoint(100, 300));
    EXPECT_TRUE(p.bars_clear);
}

TEST(Clear_Place, MovesTheLeastWayOffAnotherTitleBarAndKeepsItsOwnClear) {
    // Meant to open 10 pixels below the other's top: over its title bar.
    const Standing other = Dialog({100, 100, 200, 100});
    const auto p = Clear_Place(Dialog({100, 110, 200, 100}), {other}, kScreen);
    const QRect frame(p.at, QSize(200, 100));
    EXPECT_FALSE(frame.intersects(other.title));
    EXPECT_FALSE(QRect(p.at, QSize(200, 20)).intersects(other.frame));
    EXPECT_LE((p.at - QPoint(100, 110)).manhattanLength(), 120);
}

TEST(Clear_Place, WithNoRoomAProgressBarStaysClearBeforeATitleBar) {
    // A screen no taller than two dialogs: either the bar or a title goes.
    const Standing transfer = Dialog({0, 0, 400, 100}, true);
    const Standing title_only = Dialog({0, 100, 400, 100});
    const auto p =
        Clear_Place(Dialog({0, 40, 400, 100}), {transfer, title_only}, QRect(0, 0, 400, 200));
    EXPECT_TRUE(p.bars_clear);
    EXPECT_FALSE(QRect(p.at, QSize(400, 100)).intersects(transfer.bars.front()));
}

TEST(Clear_Place, WithNoRoomLeavesSomeOfEveryTitleBarInSight) {
    // B stands in front of A and hides all of A's title bar but its right
    // end; the new dialog, as tall as the screen, must hide some title.
    const Standing a = Dialog({0, 0, 400, 100});
    const Standing b = Dialog({0, 0, 250, 200});
    const auto p = Clear_Place(Dialog({250, 0, 150, 200}), {a, b}, QRect(0, 0, 400, 200));
    const QRect frame(p.at, QSize(150, 200));
    EXPECT_FALSE((QRegion(a.title) - b.frame - frame).isEmpty()) << "A's title hidden wholly";
    EXPECT_FALSE((QRegion(b.title) - frame).isEmpty()) << "B's title hidden wholly";
}

TEST(Clear_Place, FindsAGapBelowTheBarJustTallEnough) {
    // The one place clear of the bar is against the screen's bottom, off
    // any grid of a few pixels from the top: y 50 or 51.
    const Standing transfer = Dialog({0, 0, 400, 100}, true);
    const auto p = Clear_Place(Dialog({0, 20, 400, 149}), {transfer}, QRect(0, 0, 400, 200));
    EXPECT_TRUE(p.bars_clear);
    EXPECT_GE(p.at.y(), 50);
}

TEST(Clear_Place, SaysWhenNoPlaceLeavesTheBarClear) {
    const Standing transfer = Dialog({0, 0, 400, 200}, true);
    const auto p = Clear_Place(Dialog({0, 0, 400, 200}), {transfer}, QRect(0, 0, 400, 200));
    EXPECT_FALSE(p.bars_clear);
}

// A window as tall as the room over one that fills it from below: shorter,
// below the other's title bar, unless that would make it shorter than it may
// go; where it fits whole it keeps its size.
TEST(Clear_Frame, GoesShorterBelowATitleBarItWouldHideDownToItsLeast) {
    const QRect room(0, 40, 800, 560);
    const Standing other = Dialog({0, 70, 780, 530});
    struct Case {
        const char* what;
        QRect wanted;
        int least;
        QRect frame;  // empty: as Clear_Place puts it, its size kept
    };
    const Case cases[] = {
        {"fits whole beside", {0, 40, 800, 30}, 100, {}},
        {"too tall", {0, 40, 800, 560}, 100, {0, 90, 800, 510}},
        {"may not be that short", {0, 40, 800, 560}, 520, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect frame = Clear_Frame(Dialog(c.wanted), {other}, room, c.least);
        const Place whole = Clear_Place(Dialog(c.wanted), {other}, room);
        EXPECT_EQ(frame, c.frame.isEmpty() ? QRect(whole.at, c.wanted.size()) : c.frame);
    }
}

}  // namespace
