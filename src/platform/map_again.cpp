#include "platform/map_again.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/x_requests.h"

namespace platform {
namespace {

// The window states a window manager keeps of a window, as Qt names them.
const std::pair<Qt::WindowState, std::vector<const char*>> kStates[] = {
    {Qt::WindowMaximized, {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}},
    {Qt::WindowFullScreen, {"_NET_WM_STATE_FULLSCREEN"}},
};

template <class Event>
const Event* As(const xcb_generic_event_t* e) {
    return reinterpret_cast<const Event*>(e);
}

}  // namespace

bool Map_Again::Managed(xcb_window_t id) const {
    return framed_.contains(id) && managed_.contains(id);
}

bool Map_Again::Let_Go(xcb_window_t id) const {
    const auto it = off_.find(id);
    return it != off_.end() && it->second.let_go;
}

void Map_Again::Take_Off(QWindow* w) {
    xcb_connection_t* c = X_Connection();
    const xcb_window_t id = w->winId();
    if (!c || Off(id)) return;
    // Where no window manager framed it, it is free at once.
    off_[id] = {w->windowStates(), w->framePosition(), !framed_.contains(id)};
    anew_.erase(id);
    const xcb_window_t root = x::Root(c);
    xcb_unmap_window(c, id);
    xcb_unmap_notify_event_t unmap{};
    unmap.response_type = XCB_UNMAP_NOTIFY;
    unmap.event = root;
    unmap.window = id;
    xcb_send_event(c, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&unmap));
    xcb_flush(c);
    if (off_[id].let_go) Changed();
}

void Map_Again::Map(QWindow* w) {
    xcb_connection_t* c = X_Connection();
    const xcb_window_t id = w->winId();
    const auto it = off_.find(id);
    if (!c || it == off_.end()) return;
    const Held held = it->second;
    off_.erase(it);
    // What the window manager held of it it holds again: a window manager
    // takes the list off a window it lets go, and Qt writes it only as it
    // maps a window itself.
    std::vector<std::uint32_t> states;
    for (const auto& [state, names] : kStates)
        if (held.states & state)
            for (const char* name : names) states.push_back(x::Atom(c, name));
    if (w->modality() != Qt::NonModal) states.push_back(x::Atom(c, "_NET_WM_STATE_MODAL"));
    x::Set_Numbers(c, id, "_NET_WM_STATE", XCB_ATOM_ATOM, states);
    // Back on the screen, it takes no focus by itself.
    x::Set_Numbers(c, id, "_NET_WM_USER_TIME", XCB_ATOM_CARDINAL, {0});
    xcb_map_window(c, id);
    // Some window managers place a window anew as they map it; this comes
    // to them after the map.  A maximised one is placed by its state.
    if (!(held.states & (Qt::WindowMaximized | Qt::WindowFullScreen))) w->setFramePosition(held.at);
    xcb_flush(c);
}

bool Map_Again::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    xcb_connection_t* c = X_Connection();
    if (!c) return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    switch (e->response_type & 0x7f) {
        case XCB_REPARENT_NOTIFY: {
            const auto* r = As<xcb_reparent_notify_event_t>(e);
            if (!x::Is_Own(c, r->window)) break;
            known_.insert(r->window);
            if (r->parent != x::Root(c)) {
                framed_.insert(r->window);
            } else {
                // Let go: by the program's asking, or by a window manager
                // that ended.
                framed_.erase(r->window);
                managed_.erase(r->window);
                if (const auto it = off_.find(r->window); it != off_.end())
                    it->second.let_go = true;
            }
            Changed();
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = As<xcb_property_notify_event_t>(e);
            if (p->window == x::Root(c)) {
                if (p->atom == x::Atom(c, "_NET_SUPPORTING_WM_CHECK")) Window_Manager_Changed();
            } else if (p->atom == x::Atom(c, "WM_STATE") && x::Is_Own(c, p->window)) {
                if (p->state == XCB_PROPERTY_NEW_VALUE)
                    managed_.insert(p->window);
                else
                    managed_.erase(p->window);
                Changed();
            } else if (p->atom == x::Atom(c, "_NET_WM_STATE") && x::Is_Own(c, p->window)) {
                Changed();
            }
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            // A window manager that takes the screen says so to every client.
            const auto* m = As<xcb_client_message_event_t>(e);
            if (m->type == x::Atom(c, "MANAGER") && m->format == 32 &&
                m->data.data32[1] == x::Atom(c, "WM_S0"))
                Window_Manager_Changed();
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            // Its id may be handed out again.
            const xcb_window_t id = As<xcb_destroy_notify_event_t>(e)->window;
            for (std::set<xcb_window_t>* ids : {&known_, &framed_, &managed_, &anew_})
                ids->erase(id);
            off_.erase(id);
            break;
        }
        default:
            break;
    }
    return false;
}

void Map_Again::Window_Manager_Changed() {
    // It stacks every window it takes in hand as it finds them.
    anew_ = known_;
    Changed();
}

void Map_Again::Changed() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            queued_ = false;
            changed_();
        },
        Qt::QueuedConnection);
}

}  // namespace platform
