#include "platform/x_requests.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>

namespace platform::x {

xcb_window_t Root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(c, std::string(name));
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const Reply_Of<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, std::strlen(name), name), nullptr));
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (atom != XCB_ATOM_NONE) known.emplace(key, atom);
    return atom;
}

QByteArray Property(xcb_connection_t* c, xcb_window_t w, const char* name) {
    const xcb_atom_t atom = Atom(c, name);
    if (atom == XCB_ATOM_NONE) return {};
    const Reply_Of<xcb_get_property_reply_t> value(xcb_get_property_reply(
        c, xcb_get_property(c, false, w, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), nullptr));
    if (!value) return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                      xcb_get_property_value_length(value.get()));
}

std::vector<std::uint32_t> Numbers(xcb_connection_t* c, xcb_window_t w, const char* name) {
    const QByteArray bytes = Property(c, w, name);
    std::vector<std::uint32_t> numbers(bytes.size() / sizeof(std::uint32_t));
    // An empty property has no bytes to copy from at all.
    if (!numbers.empty())
        std::memcpy(numbers.data(), bytes.data(), numbers.size() * sizeof(std::uint32_t));
    return numbers;
}

void Set_Numbers(xcb_connection_t* c, xcb_window_t w, const char* name, xcb_atom_t type,
                 const std::vector<std::uint32_t>& numbers) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, name), type, 32, numbers.size(),
                        numbers.data());
}

xcb_window_t Focus(xcb_connection_t* c) {
    const Reply_Of<xcb_get_input_focus_reply_t> r(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return r ? r->focus : xcb_window_t(XCB_WINDOW_NONE);
}

void Ask_Window_Manager(xcb_connection_t* c, xcb_window_t w, const char* type,
                        const std::array<std::uint32_t, 5>& data) {
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = Atom(c, type);
    std::copy(data.begin(), data.end(), ask.data.data32);
    xcb_send_event(c, false, Root(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
}

void Ask_Focus(xcb_connection_t* c, xcb_window_t w, xcb_timestamp_t time) {
    if (!Window_Manager_Runs(c)) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, time);
        return;
    }
    constexpr std::uint32_t kFromAnApplication = 1;
    Ask_Window_Manager(c, w, "_NET_ACTIVE_WINDOW", {kFromAnApplication, time, 0, 0, 0});
}

bool Window_Manager_Runs(xcb_connection_t* c) {
    const Reply_Of<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, Atom(c, "WM_S0")), nullptr));
    if (owner && owner->owner != XCB_WINDOW_NONE) return true;
    const std::vector<std::uint32_t> check = Numbers(c, Root(c), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && Numbers(c, check[0], "_NET_SUPPORTING_WM_CHECK") == check;
}

bool Is_Own(xcb_connection_t* c, xcb_window_t w) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    return w != XCB_WINDOW_NONE && (w & ~setup->resource_id_mask) == setup->resource_id_base;
}

bool Viewable(xcb_connection_t* c, xcb_window_t w) {
    const Reply_Of<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect Inside(xcb_connection_t* c, xcb_window_t w) {
    const Reply_Of<xcb_get_geometry_reply_t> size(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!size) return {};
    const Reply_Of<xcb_translate_coordinates_reply_t> at(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, w, size->root, 0, 0), nullptr));
    if (!at) return {};
    return QRect(at->dst_x, at->dst_y, size->width, size->height);
}

QRect Frame(xcb_connection_t* c, xcb_window_t w) {
    const QRect inside = Inside(c, w);
    const std::vector<std::uint32_t> e = Numbers(c, w, "_NET_FRAME_EXTENTS");
    if (inside.isEmpty() || e.size() != 4) return inside;
    return inside.adjusted(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));  // left right top bottom
}

xcb_window_t Top_Window_Of(xcb_connection_t* c, xcb_window_t w) {
    for (;;) {
        const Reply_Of<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) return w;
        w = tree->parent;
    }
}

std::vector<xcb_window_t> Stacking(xcb_connection_t* c) {
    const Reply_Of<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, Root(c)), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    return {children, children + xcb_query_tree_children_length(tree.get())};
}

bool Stands_Over(xcb_connection_t* c, xcb_window_t w, xcb_window_t under) {
    const std::vector<xcb_window_t> stack = Stacking(c);  // bottom first
    const auto place = [&](xcb_window_t client) {
        return std::find(stack.begin(), stack.end(), Top_Window_Of(c, client)) - stack.begin();
    };
    const auto at = place(w);
    return at < std::ssize(stack) && place(under) < at && Viewable(c, w) && Viewable(c, under) &&
           Frame(c, w).intersects(Frame(c, under));
}

xcb_window_t Top_Window_At(xcb_connection_t* c, QPoint at) {
    const xcb_window_t root = Root(c);
    const Reply_Of<xcb_translate_coordinates_reply_t> r(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, root, root, at.x(), at.y()), nullptr));
    return r ? r->child : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace platform::x
