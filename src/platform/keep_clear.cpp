#include "platform/keep_clear.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

long long Overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

// How much of what must stay in sight the new dialog would hide, or have
// hidden, if its frame moved by `by`.
long long Hidden(const Standing& wanted, QPoint by, const std::vector<Standing>& open) {
    const QRect frame = wanted.frame.translated(by);
    long long hidden = 0;
    for (const Standing& other : open) {
        for (const QRect& k : other.keep) hidden += Overlap(frame, k);
        for (const QRect& k : wanted.keep) hidden += Overlap(k.translated(by), other.frame);
    }
    return hidden;
}

}  // namespace

QPoint Clear_Place(const Standing& wanted, const std::vector<Standing>& open, const QRect& room) {
    const QPoint at = wanted.frame.topLeft();
    if (Hidden(wanted, {}, open) == 0) return at;
    // Every place on the screen, a few pixels apart: the nearest that hides
    // least.
    constexpr int kStep = 4;
    const int right = std::max(room.left(), room.right() + 1 - wanted.frame.width());
    const int bottom = std::max(room.top(), room.bottom() + 1 - wanted.frame.height());
    QPoint best = at;
    long long best_hidden = std::numeric_limits<long long>::max();
    long long best_distance = 0;
    for (int y = room.top(); y <= bottom; y += kStep)
        for (int x = room.left(); x <= right; x += kStep) {
            const QPoint by = QPoint(x, y) - at;
            const long long hidden = Hidden(wanted, by, open);
            const long long distance = (long long)by.x() * by.x() + (long long)by.y() * by.y();
            if (hidden < best_hidden || (hidden == best_hidden && distance < best_distance)) {
                best = {x, y};
                best_hidden = hidden;
                best_distance = distance;
            }
        }
    return best;
}

}  // namespace platform
