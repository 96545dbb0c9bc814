#include "model/image_events.h"

#include <algorithm>
#include <map>

namespace image {
namespace {

std::vector<Watch*>& watches() {
    static std::vector<Watch*> w;
    return w;
}

std::map<const void*, std::vector<Span>>& sent() {
    static std::map<const void*, std::vector<Span>> s;
    return s;
}

// Calls `tell` on each watch registered now that is still registered when
// its turn comes: a window told may close another (or itself) meanwhile.
template <class F>
void Tell_All(F tell) {
    const std::vector<Watch*> now = watches();
    for (Watch* w : now)
        if (std::find(watches().begin(), watches().end(), w) != watches().end()) tell(w);
}

}  // namespace

Watch::Watch(const void* owner, std::function<void()> changed, std::function<void()> sending)
    : owner_(owner), changed_(std::move(changed)), sending_(std::move(sending)) {
    watches().push_back(this);
}

Watch::~Watch() { std::erase(watches(), this); }

void Changed(const void* source) {
    Tell_All([source](Watch* w) {
        if (w->owner_ != source && w->changed_) w->changed_();
    });
}

void Sending(const void* writer, std::vector<Span> spans) {
    auto it = sent().find(writer);
    const std::vector<Span> none;
    if ((it == sent().end() ? none : it->second) == spans) return;
    if (spans.empty())
        sent().erase(writer);
    else
        sent()[writer] = std::move(spans);
    Tell_All([](Watch* w) {
        if (w->sending_) w->sending_();
    });
}

bool Sends(int first, int last) {
    for (const auto& [writer, spans] : sent())
        for (const Span& s : spans)
            if (s.first <= last && s.last >= first) return true;
    return false;
}

bool Sends_Any() { return !sent().empty(); }

}  // namespace image
