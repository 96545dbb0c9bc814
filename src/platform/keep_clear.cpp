#include "platform/keep_clear.h"

#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <tuple>

#include "platform/frame_keep.h"
#include "platform/screen.h"

namespace platform {
namespace {

long long Overlap(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

// What a place hides, worst first: any of a running progress bar, then a
// title bar wholly or all but a sliver of it (a person can no longer bring
// that dialog up by it), then some of one.
struct Hidden {
    long long bars = 0;
    int whole_titles = 0;
    long long titles = 0;
    auto Key() const { return std::tie(bars, whole_titles, titles); }
    bool None() const { return bars == 0 && whole_titles == 0 && titles == 0; }
};

long long Area(const QRegion& r) {
    long long a = 0;
    for (const QRect& part : r) a += (long long)part.width() * part.height();
    return a;
}

// What of the dialogs open stays in sight: it does not depend on where the
// new dialog goes, so it is found once per placing, not once per place tried.
struct In_Sight {
    std::vector<QRect> title;  // the part of a title bar the dialogs above it leave
    long long area = 0;
    long long least = 0;  // what must stay of it for a person to reach it
};

// Of a title bar only what is on the screen and what the dialogs above it
// leave in sight counts (`open` goes from the back to the front).
std::vector<In_Sight> Titles_In_Sight(const std::vector<Standing>& open, const QRect& room) {
    std::vector<In_Sight> sights;
    for (std::size_t i = 0; i < open.size(); ++i) {
        QRegion seen(open[i].title & room);
        for (std::size_t j = i + 1; j < open.size(); ++j) seen -= open[j].frame;
        // A sliver is as good as nothing: a stretch twice as wide as the
        // bar is high stays.
        const long long high = open[i].title.height();
        sights.push_back({{seen.begin(), seen.end()}, Area(seen), 2 * high * high});
    }
    return sights;
}

// What the new dialog would hide, or have hidden, with its frame moved by
// `by`.
Hidden Hidden_At(const Standing& wanted, QPoint by, const std::vector<Standing>& open,
                 const std::vector<In_Sight>& sights) {
    const QRect frame = wanted.frame.translated(by);
    const QRect title = wanted.title.translated(by);
    Hidden h;
    for (std::size_t i = 0; i < open.size(); ++i) {
        const Standing& other = open[i];
        long long hidden = 0;  // the parts in sight do not overlap
        for (const QRect& part : sights[i].title) hidden += Overlap(part, frame);
        h.titles += hidden;
        if (hidden > 0 && sights[i].area - hidden < sights[i].least) ++h.whole_titles;
        for (const QRect& b : other.bars) h.bars += Overlap(frame, b);
        // Its own in sight whichever of them the window manager puts on top.
        h.titles += Overlap(title, other.frame);
        for (const QRect& b : wanted.bars) h.bars += Overlap(b.translated(by), other.frame);
    }
    return h;
}

bool On_Screen_Now(const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); }

// The parts `w` keeps in sight that run now, on the screen.
std::vector<QRect> Running(const QWidget* w, const std::vector<Sight>& sights) {
    std::vector<QRect> parts;
    for (const Sight& s : sights)
        if (s.window == w && s.part && s.running && s.running() && s.part->isVisibleTo(w))
            parts.push_back(QRect(s.part->mapTo(w, QPoint(0, 0)), s.part->size()));
    return parts;
}

// What of a dialog stays in sight, its frame at `frame` and its inside
// `inset` from the frame's corner: its title bar and its running parts.  A
// few pixels more: a frame a little off still clears them.
Standing Standing_Of(const QWidget* w, QRect frame, QPoint inset,
                     const std::vector<Sight>& sights) {
    Standing s{frame,
               QRect(frame.left(), frame.top(), frame.width(), inset.y()).adjusted(-4, -4, 4, 4),
               {}};
    for (const QRect& part : Running(w, sights))
        s.bars.push_back(part.translated(frame.topLeft() + inset).adjusted(-4, -4, 4, 4));
    return s;
}

Standing Standing_Now(const QWidget* w, const std::vector<Sight>& sights) {
    const Frame_Now now = Frame_Of(w);
    return Standing_Of(w, now.frame, {now.margins.left(), now.margins.top()}, sights);
}

// No room beside a transfer's progress bar (a small screen): the dialogs
// with one go up as far as it takes to leave room below their bars for a
// dialog `height` high, further where that would put it over a title bar or
// its bar under another dialog, at most to the top of the screen.  `kept`
// are the parts the other windows keep in sight (the menu bar).  Each is
// moved in `moved`; true when one moved.
bool Bars_Up(const QRect& room, int height, const std::vector<QWidget*>& open,
             const std::vector<Sight>& sights, const std::vector<QRect>& kept,
             std::map<const QWidget*, QRect>& moved) {
    for (QWidget* o : open) {
        const Standing now = Standing_Now(o, sights);
        if (now.bars.empty()) continue;
        int below = 0;  // the bars' bottom, from the frame's top
        for (const QRect& bar : now.bars)
            below = std::max(below, bar.bottom() + 1 - now.frame.top());
        std::vector<Standing> others;
        for (const QWidget* other : open)
            if (other != o) others.push_back(Standing_Now(other, sights));
        // Not under another dialog there, nor over a title bar.
        const auto clear_at = [&](int top) {
            const QPoint by(0, top - now.frame.top());
            const QRect frame = now.frame.translated(by);
            return std::none_of(kept.begin(), kept.end(),
                                [&](const QRect& k) { return frame.intersects(k); }) &&
                   std::none_of(others.begin(), others.end(), [&](const Standing& s) {
                       return frame.intersects(s.title) ||
                              std::any_of(now.bars.begin(), now.bars.end(), [&](const QRect& b) {
                                  return b.translated(by).intersects(s.frame);
                              });
                   });
        };
        int top = std::max(room.top(), room.bottom() + 1 - height - below);
        while (top > room.top() && top < now.frame.top() && !clear_at(top))
            top = std::max(room.top(), top - 4);
        if (top >= now.frame.top() || !clear_at(top)) continue;
        // Qt takes the new place at once; the window manager follows.
        o->windowHandle()->setFramePosition(QPoint(now.frame.left(), top));
        moved[o] = now.frame.translated(0, top - now.frame.top());
    }
    return !moved.empty();
}

// The places along one axis where a dialog `size` long may start within
// `first`..`last`: a few pixels apart, where it was meant to, and where it
// ends at the screen's edge or just before or after one of `edges`.  The
// grid alone misses a gap that is just wide enough.
std::vector<int> Places_Along(int first, int last, int size, int meant,
                              const std::vector<QRect>& edges, int (QRect::*low)() const,
                              int (QRect::*high)() const) {
    constexpr int kStep = 4;
    const int end = std::max(first, last + 1 - size);
    std::vector<int> at{end};
    for (int p = first; p < end; p += kStep) at.push_back(p);
    const auto add = [&](int p) {
        if (p >= first && p <= end) at.push_back(p);
    };
    add(meant);
    for (const QRect& e : edges) {
        if (e.isEmpty()) continue;
        add((e.*low)() - size);
        add((e.*high)() + 1);
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
}

}  // namespace

Place Clear_Place(const Standing& wanted, const std::vector<Standing>& open, const QRect& room) {
    const QPoint at = wanted.frame.topLeft();
    const std::vector<In_Sight> sights = Titles_In_Sight(open, room);
    Hidden best_hidden = Hidden_At(wanted, {}, open, sights);
    if (best_hidden.None()) return {at, true, true};
    // Every place on the screen, a few pixels apart, and every place where
    // the new dialog just meets the screen's edge or what it must keep clear
    // of: the nearest that hides least.
    std::vector<QRect> edges;
    for (const Standing& o : open) {
        edges.push_back(o.frame);
        edges.push_back(o.title);
        edges.insert(edges.end(), o.bars.begin(), o.bars.end());
    }
    const std::vector<int> xs = Places_Along(room.left(), room.right(), wanted.frame.width(),
                                             at.x(), edges, &QRect::left, &QRect::right);
    const std::vector<int> ys = Places_Along(room.top(), room.bottom(), wanted.frame.height(),
                                             at.y(), edges, &QRect::top, &QRect::bottom);
    QPoint best = at;
    long long best_distance = 0;
    for (const int y : ys)
        for (const int x : xs) {
            const QPoint by = QPoint(x, y) - at;
            const Hidden hidden = Hidden_At(wanted, by, open, sights);
            const long long distance = (long long)by.x() * by.x() + (long long)by.y() * by.y();
            if (hidden.Key() < best_hidden.Key() ||
                (hidden.Key() == best_hidden.Key() && distance < best_distance)) {
                best = {x, y};
                best_hidden = hidden;
                best_distance = distance;
            }
        }
    return {best, best_hidden.bars == 0, best_hidden.whole_titles == 0};
}

QRect Clear_Frame(const Standing& wanted, const std::vector<Standing>& open, const QRect& room,
                  int least) {
    const Place place = Clear_Place(wanted, open, room);
    const QRect whole(place.at, wanted.frame.size());
    if ((place.bars_clear && place.titles_kept) || wanted.frame.height() <= least) return whole;
    // Highest first: the higher its top, the taller it may be.
    std::vector<int> tops;
    for (const Standing& o : open) {
        tops.push_back(o.title.bottom() + 1);
        for (const QRect& b : o.bars) tops.push_back(b.bottom() + 1);
    }
    std::sort(tops.begin(), tops.end());
    for (const int top : tops) {
        if (top < room.top()) continue;
        const int height = std::min(wanted.frame.height(), room.bottom() + 1 - top);
        if (height < least) break;
        const QPoint by(0, top - wanted.frame.top());
        Standing shorter{QRect(wanted.frame.left(), top, wanted.frame.width(), height),
                         wanted.title.translated(by),
                         {}};
        for (const QRect& b : wanted.bars) shorter.bars.push_back(b.translated(by));
        const Place p = Clear_Place(shorter, open, room);
        if (p.bars_clear && p.titles_kept) return QRect(p.at, shorter.frame.size());
    }
    return whole;
}

std::optional<QPoint> Open_Clear(QWidget* w, const std::vector<QWidget*>& open_dialogs,
                                 const std::vector<Sight>& sights) {
    const QRect room = Screen_Rect(w);
    std::vector<QWidget*> others;
    for (QWidget* o : open_dialogs)
        if (o != w && On_Screen_Now(o)) others.push_back(o);
    if (room.isEmpty() || others.empty()) return std::nullopt;  // nothing to keep clear of
    std::map<const QWidget*, QRect> moved;                      // frames on their way (Bars_Up)
    // What the other windows keep in sight always (the menu bar).
    std::vector<QRect> kept;
    for (const Sight& s : sights)
        if (!s.running && s.part && On_Screen_Now(s.window) && s.part->isVisible())
            kept.push_back(QRect(s.part->mapToGlobal(QPoint()), s.part->size()));
    const auto open_now = [&] {
        // Bottom first: what the other windows keep in sight, as a title
        // bar, then the dialogs, the one in front last.
        std::vector<Standing> open;
        for (const QRect& k : kept) open.push_back({{}, k, {}});
        for (const QWidget* o : others) {
            const auto to = moved.find(o);
            const Frame_Now now = Frame_Of(o);
            open.push_back(Standing_Of(o, to != moved.end() ? to->second : now.frame,
                                       {now.margins.left(), now.margins.top()}, sights));
        }
        return open;
    };
    // Not yet shown, it has no frame: one that is open tells it.  A window
    // not yet shown stands where its inside is to be, and the window manager
    // puts the frame round it.
    const QMargins m = Frame_Of(others.back()).margins;
    const QPoint inset(m.left(), m.top());
    const Standing wanted =
        Standing_Of(w, QRect(w->pos() - inset, w->size().grownBy(m)), inset, sights);
    Place place = Clear_Place(wanted, open_now(), room);
    if (!place.bars_clear && Bars_Up(room, wanted.frame.height(), others, sights, kept, moved))
        place = Clear_Place(wanted, open_now(), room);
    if (place.at == wanted.frame.topLeft()) return std::nullopt;
    // The frame's corner there, whatever Qt knows yet of the frame, and
    // there again once the window manager has framed it.
    w->windowHandle()->setFramePosition(place.at);
    Keep_Frame_At(w, place.at);
    return place.at;
}

}  // namespace platform
