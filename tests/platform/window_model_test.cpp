// How the program's windows must stand, from what they are and how they
// stand now: dialogs in front of every window of the program, a click
// bringing any window of its own in front of the others, nothing taken off
// the screen before its window manager has it, nothing brought back onto a
// minimised window, and the keys never taken from another application.
#include "platform/window_model.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Act;
using platform::kNone;
using platform::Model_Window;
using platform::Plan_Stand;
using platform::Stand;
using platform::Window_Model;

// Windows by name in the cases: M the main window, A and B windows of
// their own, D and E dialogs, X a message.
enum : int { M, A, B, D, E, X };

// A window open on the screen, in its window manager's hand, opened in the
// order of its name and standing on `on`.
Model_Window Up(Stand kind, int on, int used = 0) {
    static int opened = 0;
    return {.kind = kind,
            .opened = ++opened,
            .used = used,
            .mapped = true,
            .managed = true,
            .on = on,
            .listed = on == kNone};
}

// Main, two windows of their own (B used last) and two dialogs (E used
// last), each standing where it must; a message on E.
Window_Model Standing() {
    return {.windows = {Up(Stand::Alone, kNone, 1), Up(Stand::Own, M, 2), Up(Stand::Own, M, 3),
                        Up(Stand::Dialog, B, 4), Up(Stand::Dialog, B, 5), Up(Stand::Message, E, 6)},
            .focus = X};
}

struct Case {
    std::string name;
    void (*change)(Window_Model&);
    std::vector<int> on;   // where each window must stand
    std::vector<Act> act;  // and what brings it there
    int focus = kNone;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr Act K = Act::Keep, N = Act::Name_Owner, G = Act::Map_Again, W = Act::Wait, P = Act::Map,
              H = Act::Hold, R = Act::Restore, I = Act::Minimise;

const Case kCases[] = {
    {"AlreadyStandingDoesNothing",
     [](Window_Model&) {},
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
    // A click on the window of its own opened first brings it in front:
    // the dialogs and their message come back on it, the windows stay.
    {"AClickOnAnEarlierWindowOfItsOwnTakesTheDialogsOntoIt",
     [](Window_Model& m) { m.windows[A].used = 9; },
     {kNone, M, M, A, A, E},
     {K, K, K, G, G, G},
     X},
    // Each window of its own stands above the main window, whatever was
    // clicked: the dialogs stay on the one in front.
    {"AClickOnTheMainWindowLeavesTheDialogsWhereTheyStand",
     [](Window_Model& m) { m.windows[M].used = 9; },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
    {"AClickOnADialogTakesTheMessageOntoIt",
     [](Window_Model& m) { m.windows[D].used = 9; },
     {kNone, M, M, B, B, D},
     {K, K, K, K, K, G},
     X},
    // One not yet in its window manager's hand is left until it is.
    {"AWindowNotYetManagedIsNotTakenOff",
     [](Window_Model& m) {
         m.windows[A].used = 9;
         m.windows[D].managed = false;
     },
     {kNone, M, M, A, A, E},
     {K, K, K, W, G, G},
     X},
    {"AWindowOfItsOwnNotYetManagedTakesNoDialogs",
     [](Window_Model& m) {
         m.windows[A].used = 9;
         m.windows[A].managed = false;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
    {"ADialogNotYetShownIsOnlyNamed",
     [](Window_Model& m) {
         m.windows[A].used = 9;
         m.windows[D].mapped = m.windows[D].managed = false;
     },
     {kNone, M, M, A, A, E},
     {K, K, K, N, G, G},
     X},
    // A window mapped again comes up under what stood on it.
    {"ADialogOnAnotherWindowIsMappedAgainOnTheFrontOne",
     [](Window_Model& m) { m.windows[D].on = A; },
     {kNone, M, M, B, B, E},
     {K, K, K, G, K, K},
     X},
    // A new window manager stacks them as it finds them: each comes back
    // above the window it stands on, the main window as it is.
    {"UnderANewWindowManagerEachComesBackAboveItsOwner",
     [](Window_Model& m) {
         for (Model_Window& w : m.windows) w.anew = true;
     },
     {kNone, M, M, B, B, E},
     {K, G, G, G, G, G},
     X},
    {"ALetGoWindowComesBackAndWhatStoodOnItAboveIt",
     [](Window_Model& m) {
         m.windows[E].off = true;
         m.windows[E].mapped = false;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, K, P, G},
     X},
    // Minimised with its window, a dialog goes with it and comes back with
    // it, and its message with it.
    {"ADialogStaysWithItsMinimisedWindow",
     [](Window_Model& m) {
         for (const int w : {B, D, E, X}) m.windows[w].minimised = true;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
    {"NothingComesBackOntoAMinimisedWindow",
     [](Window_Model& m) {
         for (Model_Window& w : m.windows) w.minimised = true;
         m.windows[X].minimised = m.windows[X].mapped = false;
         m.windows[X].off = true;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, H}},
    // A window manager that took the windows over while they were minimised
    // brings back only the window: its dialogs and message come with it.
    {"DialogsLeftMinimisedComeBackWithTheirWindow",
     [](Window_Model& m) {
         for (const int w : {D, E, X}) m.windows[w].minimised = true;
         m.windows[B].back = true;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, R, R, R}},
    // A window manager may leave a dialog or a message on the screen as it
    // minimises the window: they go with it.
    {"DialogsLeftOnTheScreenGoWithTheirMinimisedWindow",
     [](Window_Model& m) { m.windows[B].minimised = true; },
     {kNone, M, M, B, B, E},
     {K, K, K, I, I, I}},
    // Its window closed while every other was minimised, a dialog is mapped
    // again on the one it stands on now, to come up minimised with it.
    {"ADialogWhoseWindowClosedGoesOntoTheMinimisedOne",
     [](Window_Model& m) {
         for (const int w : {M, A, B}) m.windows[w].minimised = true;
         m.windows[D].on = m.windows[E].on = platform::kGone;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, G, G, G},
     X},
    // A message that comes up while every window is minimised stands on
    // the dialog used last, to come back with it.
    {"AMessageWhileEveryWindowIsMinimisedStandsOnItsDialog",
     [](Window_Model& m) {
         for (const int w : {M, A, B, D, E}) m.windows[w].minimised = true;
         m.windows[X].mapped = m.windows[X].managed = false;
         m.windows[X].on = kNone;
     },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, N}},
    // Minimised alone while the window stays, a dialog is left as it is.
    {"ADialogMinimisedAloneIsLeftSo",
     [](Window_Model& m) { m.windows[D].minimised = true; },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
};

// The focus: to a window just opened, back to the program's window that had
// it once windows come back, and never from another application.
const Case kFocusCases[] = {
    {"AWindowJustOpenedTakesTheKeys",
     [](Window_Model& m) { m.just_opened = E; },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K},
     E},
    {"NotFromAnotherApplication",
     [](Window_Model& m) {
         m.just_opened = E;
         m.other_has_focus = true;
         m.windows[A].used = 9;
     },
     {kNone, M, M, A, A, E},
     {K, K, K, G, G, G}},
    {"NoneGivenWhereNothingMoves",
     [](Window_Model& m) { m.focus = D; },
     {kNone, M, M, B, B, E},
     {K, K, K, K, K, K}},
};

class Plan_Stand_Test : public testing::TestWithParam<Case> {};

TEST_P(Plan_Stand_Test, StandsAsTheRuleSays) {
    Window_Model m = Standing();
    GetParam().change(m);
    const platform::Stand_Plan plan = Plan_Stand(m);
    ASSERT_EQ(plan.windows.size(), m.windows.size());
    for (std::size_t i = 0; i < m.windows.size(); ++i) {
        SCOPED_TRACE("window " + std::string(1, "MABDEX"[i]));
        EXPECT_EQ(plan.windows[i].on, GetParam().on[i]);
        EXPECT_EQ(plan.windows[i].act, GetParam().act[i]);
    }
    EXPECT_EQ(plan.focus, GetParam().focus);
}

std::string Name(const testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Windows, Plan_Stand_Test, testing::ValuesIn(kCases), Name);
INSTANTIATE_TEST_SUITE_P(Focus, Plan_Stand_Test, testing::ValuesIn(kFocusCases), Name);

// Without the main window (after Exit) the windows of their own stand
// alone, listed by a panel, and a dialog left alone is listed too; the keys
// go back to where they were.
TEST(Plan_Stand, AfterExitEveryWindowLeftIsAPlainWindow) {
    Window_Model m = {
        .windows = {Up(Stand::Own, kNone, 1), Up(Stand::Own, kNone, 2), Up(Stand::Dialog, 1, 3)},
        .focus = 2};
    // Typed as they were while the main window owned them.
    m.windows[0].listed = m.windows[1].listed = false;
    platform::Stand_Plan plan = Plan_Stand(m);
    EXPECT_EQ(plan.windows[0].on, kNone);
    EXPECT_EQ(plan.windows[1].on, kNone);
    EXPECT_EQ(plan.windows[2].on, 1);
    for (int i : {0, 1}) {
        EXPECT_TRUE(plan.windows[i].listed);
        EXPECT_EQ(plan.windows[i].act, Act::Map_Again);  // the type goes with the map
    }
    EXPECT_EQ(plan.windows[2].act, Act::Map_Again);  // above its window mapped again
    EXPECT_EQ(plan.focus, 2);

    // Its window, gone, is no longer in the model.
    Window_Model dialog_alone = {.windows = {Up(Stand::Dialog, kNone)}};
    dialog_alone.windows[0].listed = false;
    plan = Plan_Stand(dialog_alone);
    EXPECT_EQ(plan.windows[0].on, kNone);
    EXPECT_TRUE(plan.windows[0].listed);
    EXPECT_EQ(plan.windows[0].act, Act::Map_Again);
}

// Brought to where the plan says, the windows stand so: a second plan does
// nothing, whatever the first moved.
TEST(Plan_Stand, AWindowBroughtWhereThePlanSaysIsLeftThere) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Window_Model m = Standing();
        c.change(m);
        const platform::Stand_Plan first = Plan_Stand(m);
        for (std::size_t i = 0; i < m.windows.size(); ++i) {
            if (first.windows[i].act == Act::Wait || first.windows[i].act == Act::Hold) continue;
            m.windows[i].on = first.windows[i].on;
            m.windows[i].listed = first.windows[i].listed;
            m.windows[i].off = m.windows[i].anew = false;
            m.windows[i].mapped = m.windows[i].mapped || first.windows[i].act == Act::Map;
            if (first.windows[i].act == Act::Restore) m.windows[i].minimised = false;
            if (first.windows[i].act == Act::Minimise) m.windows[i].minimised = true;
            // Mapped again on a minimised window, it comes up minimised with it.
            const int on = first.windows[i].on;
            if (first.windows[i].act == Act::Map_Again && on != kNone && m.windows[on].minimised)
                m.windows[i].minimised = true;
        }
        for (const platform::Window_Plan& p : Plan_Stand(m).windows)
            EXPECT_TRUE(p.act == Act::Keep || p.act == Act::Wait || p.act == Act::Hold);
    }
}

}  // namespace
