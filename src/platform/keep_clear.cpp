#include "platform/keep_clear.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

long long Overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

struct Hidden {
    long long bars = 0;
    long long titles = 0;
    long long Weight() const { return bars * 1000 + titles; }
};

// What the new dialog would hide, or have hidden, with its frame moved by `by`.
Hidden Hidden_At(const Standing& wanted, QPoint by, const std::vector<Standing>& open) {
    const QRect frame = wanted.frame.translated(by);
    Hidden h;
    for (const Standing& other : open) {
        for (const QRect& t : other.titles) h.titles += Overlap(frame, t);
        for (const QRect& b : other.bars) h.bars += Overlap(frame, b);
        // Its own in sight whichever of them the window manager puts on top.
        for (const QRect& t : wanted.titles) h.titles += Overlap(t.translated(by), other.frame);
        for (const QRect& b : wanted.bars) h.bars += Overlap(b.translated(by), other.frame);
    }
    return h;
}

}  // namespace

Place Clear_Place(const Standing& wanted, const std::vector<Standing>& open, const QRect& room) {
    const QPoint at = wanted.frame.topLeft();
    Hidden best_hidden = Hidden_At(wanted, {}, open);
    if (best_hidden.Weight() == 0) return {at, true};
    // Every place on the screen, a few pixels apart: the nearest that hides
    // least.
    constexpr int kStep = 4;
    const int right = std::max(room.left(), room.right() + 1 - wanted.frame.width());
    const int bottom = std::max(room.top(), room.bottom() + 1 - wanted.frame.height());
    QPoint best = at;
    long long best_distance = 0;
    for (int y = room.top(); y <= bottom; y += kStep)
        for (int x = room.left(); x <= right; x += kStep) {
            const QPoint by = QPoint(x, y) - at;
            const Hidden hidden = Hidden_At(wanted, by, open);
            const long long distance = (long long)by.x() * by.x() + (long long)by.y() * by.y();
            if (hidden.Weight() < best_hidden.Weight() ||
                (hidden.Weight() == best_hidden.Weight() && distance < best_distance)) {
                best = {x, y};
                best_hidden = hidden;
                best_distance = distance;
            }
        }
    return {best, best_hidden.bars == 0};
}

}  // namespace platform
