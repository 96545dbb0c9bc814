#include "platform/frame_keep.h"

#include <qpa/qplatformwindow.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen.h"
#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

// A window on the screen with the frame its window manager says it drew
// round it, in the X server's pixels.
struct X_Framed {
    QRect frame;
    QMargins margins;
    bool drawn_elsewhere = false;  // for the moment: `frame` is not where it stands
};

// The window manager's outermost window round `id` is smaller than the
// frame it says it drew: it draws the window being minimised or brought
// back (openbox: a bare title bar gliding to or from the panel), or rolled
// up, and the window's own place is not where that stands.
bool Frame_Drawn_Smaller(xcb_connection_t* c, xcb_window_t id, const QRect& frame) {
    const xcb_window_t top = x::Top_Window_Of(c, id);
    if (top == id) return false;
    const x::Reply_Of<xcb_get_geometry_reply_t> drawn(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    return drawn && (drawn->width < frame.width() || drawn->height < frame.height());
}

// Empty while the window is off the screen, or the window manager has not
// yet said what frame it drew.  Read with the server held: a window manager
// moving the window on its way back would otherwise put its last step
// between the window's place and its frame's size.
X_Framed Framed(xcb_connection_t* c, xcb_window_t id) {
    const x::Server_Held held(c);
    if (!x::Viewable(c, id)) return {};
    const std::vector<std::uint32_t> m = x::Numbers(c, id, "_NET_FRAME_EXTENTS");
    if (m.size() != 4) return {};
    const QRect inside = x::Inside(c, id);
    if (inside.isEmpty()) return {};
    const QMargins margins{int(m[0]), int(m[2]), int(m[1]), int(m[3])};  // left right top bottom
    const QRect frame = inside.marginsAdded(margins);
    return {frame, margins, Frame_Drawn_Smaller(c, id, frame)};
}

// The window asks the window manager to read the place it asks for as its
// own corner rather than its frame's (WM_NORMAL_HINTS).
bool Static_Gravity(xcb_connection_t* c, xcb_window_t id) {
    constexpr std::uint32_t kGravityGiven = 1 << 9;
    constexpr int kFlags = 0, kGravity = 17;
    const std::vector<std::uint32_t> h = x::Numbers(c, id, "WM_NORMAL_HINTS");
    return h.size() >= 18 && (h[kFlags] & kGravityGiven) && h[kGravity] == XCB_GRAVITY_STATIC;
}

// Follows the X events of one window until its frame stands inside the
// room: the window manager frames and places a window as it maps it, and
// says what frame it drew in a property, which may come later.
class Frame_Keeper : public QObject, public QAbstractNativeEventFilter {
  public:
    // `corner`: where the frame's corner goes, if it is told.
    Frame_Keeper(QWidget* window, const QRect& room, std::optional<QPoint> corner,
                 xcb_connection_t* c)
        : QObject(window),
          window_(window),
          room_(room),
          corner_(corner),
          c_(c),
          id_(window->winId()),
          extents_(x::Atom(c, "_NET_FRAME_EXTENTS")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Frame_Keeper() override {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        bool mine = false;
        switch (e->response_type & ~0x80) {
            case XCB_MAP_NOTIFY:
                mine = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window == id_;
                break;
            case XCB_CONFIGURE_NOTIFY:
                mine = reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == id_;
                // The window manager's answer to what it was asked, if it was.
                if (mine) asking_ = false;
                break;
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                mine = p->window == id_ && p->atom == extents_;
                break;
            }
            default:
                break;
        }
        // Once Qt has taken the event in too.
        if (mine && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Keep(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Keep() {
        pending_ = false;
        if (asking_) return;  // the window manager has yet to answer
        const X_Framed now = Framed(c_, id_);
        if (now.frame.isEmpty() || now.drawn_elsewhere) return;  // not yet where it stands
        // The room in the X server's pixels.
        const qreal ratio = window_->devicePixelRatio();
        const QRect room(room_.topLeft() * ratio, room_.size() * ratio);
        // Where it was put, else where it stands, as far inside as it goes.
        const QPoint corner = corner_ ? (QPointF(*corner_) * ratio).toPoint() : now.frame.topLeft();
        const QSize outer = now.frame.size().boundedTo(room.size());
        const QPoint at(std::clamp(corner.x(), room.left(), room.right() + 1 - outer.width()),
                        std::clamp(corner.y(), room.top(), room.bottom() + 1 - outer.height()));
        if (now.frame == QRect(at, outer)) {
            deleteLater();
            return;
        }
        // A window manager that will not have it there is not asked forever;
        // one put at a corner is asked once, and left before it is taken
        // off the screen and mapped again (a window of its own opening).
        if (++asked_ > (corner_ ? 1 : 5)) {
            deleteLater();
            return;
        }
        const QRect inside = QRect(at, outer).marginsRemoved(now.margins);
        // Straight to the window manager: Qt sends nothing for a place it
        // believes the window has already.  The point it names is the
        // frame's corner, or under static gravity the window's own.
        const QPoint point = Static_Gravity(c_, id_) ? inside.topLeft() : at;
        const std::uint32_t values[] = {std::uint32_t(point.x()), std::uint32_t(point.y()),
                                        std::uint32_t(inside.width()),
                                        std::uint32_t(inside.height())};
        xcb_configure_window(c_, id_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        xcb_flush(c_);
        asking_ = true;
    }

    QWidget* window_;
    QRect room_;
    std::optional<QPoint> corner_;
    xcb_connection_t* c_;
    xcb_window_t id_;
    xcb_atom_t extents_ = XCB_ATOM_NONE;
    bool pending_ = false;
    bool asking_ = false;
    int asked_ = 0;
};

}  // namespace

void Keep_Frame_In(QWidget* window, const QRect& room) {
    if (xcb_connection_t* c = X_Connection(); c && window->isWindow() && !room.isEmpty())
        new Frame_Keeper(window, room, std::nullopt, c);
}

Frame_Now Frame_Of(const QWidget* window) {
    const QRect f = window->frameGeometry(), g = window->geometry();
    const Frame_Now qt{
        f,
        {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()}};
    xcb_connection_t* c = X_Connection();
    if (!c || !window->testAttribute(Qt::WA_WState_Created)) return qt;
    X_Framed now = Framed(c, window->winId());
    if (now.frame.isEmpty()) return qt;
    // Drawn elsewhere for the moment, the window stands where Qt last
    // learned it does; Qt's own margins, read from the frame, are off too.
    // In the X server's pixels, to be rounded as where it stands: its place
    // and its margins rounded apart are a pixel off on a scaled screen.
    const QWindow* handle = window->windowHandle();
    if (now.drawn_elsewhere && handle && handle->handle())
        now.frame = handle->handle()->geometry().marginsAdded(now.margins);
    const qreal ratio = window->devicePixelRatio();
    const QMargins m = now.margins;
    const QMargins margins(qRound(m.left() / ratio), qRound(m.top() / ratio),
                           qRound(m.right() / ratio), qRound(m.bottom() / ratio));
    return {QRectF(QPointF(now.frame.topLeft()) / ratio, QSizeF(now.frame.size()) / ratio).toRect(),
            margins};
}

void Keep_Frame_At(QWidget* window, QPoint corner, QRect room) {
    if (room.isEmpty()) room = Screen_Rect(window);
    if (xcb_connection_t* c = X_Connection(); c && window->isWindow() && !room.isEmpty())
        new Frame_Keeper(window, room, corner, c);
}

}  // namespace platform
