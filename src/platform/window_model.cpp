#include "platform/window_model.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// The later of two windows in the person's use: the one used last, or of
// two never used the one opened last.
bool Later(const Model_Window& a, const Model_Window& b) {
    return std::tie(a.used, a.opened) > std::tie(b.used, b.opened);
}

// The window of a kind the person used last, among those not minimised;
// where every one is minimised, `or_minimised` says to take the last of them.
int Front(const Window_Model& m, bool (*kind)(Stand), bool or_minimised) {
    int front = kNone, front_minimised = kNone;
    for (int i = 0; i < int(m.windows.size()); ++i) {
        const Model_Window& w = m.windows[i];
        // One not yet in its window manager's hand is no owner it knows.
        if (!kind(w.kind) || !w.managed) continue;
        int& best = w.minimised ? front_minimised : front;
        if (best == kNone || Later(w, m.windows[best])) best = i;
    }
    return front != kNone || !or_minimised ? front : front_minimised;
}

bool Is_Own(Stand s) { return s == Stand::Own; }
bool Is_Alone(Stand s) { return s == Stand::Alone; }

// The window dialogs stand on: the window of its own used last, as each
// stands above the main window, else the main window; where every one is
// minimised, the one used last, and they go with it.
int Front_Base(const Window_Model& m) {
    for (bool (*kind)(Stand) : {Is_Own, Is_Alone})
        if (const int front = Front(m, kind, false); front != kNone) return front;
    return Front(m, Is_Base, true);
}

int Alone(const Window_Model& m) {
    for (int i = 0; i < int(m.windows.size()); ++i)
        if (m.windows[i].kind == Stand::Alone) return i;
    return kNone;
}

bool Minimised(const Window_Model& m, int i) { return i >= 0 && m.windows[i].minimised; }

// The window `i` must stand on.
int Target(const Window_Model& m, int i) {
    const Model_Window& w = m.windows[i];
    switch (w.kind) {
        case Stand::Alone:
            return kNone;
        case Stand::Own:
            return Alone(m);
        case Stand::Message:
            // One minimised with its dialog goes with it, and comes back
            // with it, as a dialog with its window.
            if (Minimised(m, w.on)) return w.on;
            // While every window is minimised, on the dialog used last,
            // minimised with them: it comes back with it, and needs no
            // second map as it does.
            if (const int dialog = Front(
                    m, [](Stand s) { return s == Stand::Dialog; }, Minimised(m, Front_Base(m)));
                dialog != kNone)
                return dialog;
            [[fallthrough]];
        case Stand::Dialog:
            // One minimised with its window goes with it, and comes back with it.
            if (Minimised(m, w.on)) return w.on;
            return Front_Base(m);
    }
    return kNone;
}

bool Moves(Act a) { return a == Act::Map_Again || a == Act::Map; }

// `owner_back`: the window it stands on came back from minimised, or comes
// back now; `owner_goes`: it is minimised, or goes now.
Act Act_For(const Window_Model& m, int i, const Window_Plan& p, bool under_moves,
            bool owner_back, bool owner_goes) {
    const Model_Window& w = m.windows[i];
    if (w.off) return Minimised(m, p.on) ? Act::Hold : Act::Map;
    // A window manager reads the owner and the type only as it maps a window.
    const bool named_anew = p.on != w.on || p.listed != w.listed;
    // One on the screen whose window is minimised goes with it; one that
    // must stand on another, minimised (its own closed), is mapped again on
    // it below, and comes up minimised with it.
    if (owner_goes && !named_anew && !Is_Base(w.kind) && !w.minimised && w.mapped && w.managed)
        return Act::Minimise;
    // Mapped again, a window comes up under all that stood on it.
    const bool restack = (under_moves || (w.anew && p.on != kNone)) && !w.minimised;
    if (!named_anew && !restack)
        return w.minimised && !Is_Base(w.kind) && owner_back ? Act::Restore : Act::Keep;
    if (!w.mapped) return named_anew ? Act::Name_Owner : Act::Keep;
    // Taken off before its window manager has it in hand, it would be lost.
    return w.managed ? Act::Map_Again : Act::Wait;
}

}  // namespace

Stand_Plan Plan_Stand(const Window_Model& m) {
    Stand_Plan plan;
    plan.windows.resize(m.windows.size());
    std::vector<int> order(m.windows.size());
    for (int i = 0; i < int(order.size()); ++i) order[i] = i;
    // Worked out in that order, each knows whether the one it stands on moves.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Rank(m.windows[a].kind) < Rank(m.windows[b].kind);
    });
    bool any_moves = false;
    for (const int i : order) {
        Window_Plan& p = plan.windows[i];
        p.on = Target(m, i);
        p.listed = p.on == kNone;
        const bool under_moves = p.on != kNone && Moves(plan.windows[p.on].act);
        const bool owner_back =
            p.on != kNone && ((m.windows[p.on].back && !m.windows[p.on].minimised) ||
                              plan.windows[p.on].act == Act::Restore);
        const bool owner_goes = p.on != kNone && (m.windows[p.on].minimised ||
                                                  plan.windows[p.on].act == Act::Minimise);
        p.act = Act_For(m, i, p, under_moves, owner_back, owner_goes);
        any_moves = any_moves || Moves(p.act);
    }
    // The keys go to a window just opened, and back to where they were once
    // windows come back; never from another application.
    if (!m.other_has_focus) {
        if (m.just_opened != kNone && !m.windows[m.just_opened].minimised)
            plan.focus = m.just_opened;
        else if (any_moves)
            plan.focus = m.focus;
    }
    // Where it is already, the keys need no asking.
    if (plan.focus == m.focus && !any_moves) plan.focus = kNone;
    return plan;
}

}  // namespace platform
