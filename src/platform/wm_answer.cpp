#include "platform/wm_answer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <utility>

#include "platform/x_connection.h"
#include "platform/x_requests.h"

namespace platform {
namespace {

// A window of its own, never mapped, whose size the program asks for: the
// X server hands each such request to the window manager, which passes it
// on, and the program hears that the size changed.
class Answers : public QAbstractNativeEventFilter {
  public:
    static Answers& Get() {
        static Answers* answers = [] {
            auto* a = new Answers;
            qApp->installNativeEventFilter(a);
            return a;
        }();
        return *answers;
    }

    void Ask(QObject* context, std::function<void()> then) {
        xcb_connection_t* c = X_Connection();
        if (!c) {
            QTimer::singleShot(0, context, std::move(then));
            return;
        }
        if (probe_ == XCB_WINDOW_NONE) {
            probe_ = xcb_generate_id(c);
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_create_window(c, XCB_COPY_FROM_PARENT, probe_, x::Root(c), -100, -100, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                              XCB_CW_EVENT_MASK, &mask);
        }
        // A size other than the last one asked, so that the answer shows.
        size_ = size_ % kSizes + 2;
        const std::uint32_t size[] = {size_, size_};
        xcb_configure_window(c, probe_, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(c);
        const int asked = ++asked_;
        waiting_.push_back({QPointer(context), std::move(then), size_, asked});
        QTimer::singleShot(kGive_Up_Ms, qApp, [this, asked] { Answered_Up_To(asked); });
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || probe_ == XCB_WINDOW_NONE) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY) return false;
        const auto* n = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
        if (n->window != probe_) return false;
        // Answered in order: this one, and every one asked before it.
        for (const Waiting& w : waiting_)
            if (w.size == n->width) {
                const int asked = w.asked;
                QMetaObject::invokeMethod(
                    qApp, [this, asked] { Answered_Up_To(asked); }, Qt::QueuedConnection);
                break;
            }
        return false;
    }

  private:
    struct Waiting {
        QPointer<QObject> context;
        std::function<void()> then;
        std::uint32_t size;
        int asked;
    };
    static constexpr std::uint32_t kSizes = 100;

    void Answered_Up_To(int asked) {
        while (!waiting_.empty() && waiting_.front().asked <= asked) {
            Waiting w = std::move(waiting_.front());
            waiting_.pop_front();
            if (w.context) w.then();
        }
    }

    xcb_window_t probe_ = XCB_WINDOW_NONE;
    std::uint32_t size_ = 1;
    int asked_ = 0;
    std::deque<Waiting> waiting_;
};

}  // namespace

void After_Window_Manager(QObject* context, std::function<void()> then) {
    Answers::Get().Ask(context, std::move(then));
}

}  // namespace platform
