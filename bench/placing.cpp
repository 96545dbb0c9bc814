// Benchmark: how long placing a dialog takes on the GUI thread, the Save As
// dialog opening over three others (the port, write and Open dialogs, the
// write running) below the main window's menu bar, where it was meant to
// open hides their title bars, so every place on the screen is tried.  At
// 1600x1000 and at 3840x2160; each placing runs `repeats` times (21):
//   build/bench_placing [repeats]
// It prints the median and the largest time of each screen; the last line is
// "placing 1600x1000 A ms, 3840x2160 B ms", the medians.
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/keep_clear.h"

namespace {

using platform::Standing;

constexpr int kTitle = 24;  // a title bar's height, frame included

// A dialog's frame at `at`, its title bar, and its running progress bar.
Standing Dialog(QPoint at, QSize size, bool bar = false) {
    Standing s{QRect(at, size), QRect(at, QSize(size.width(), kTitle)).adjusted(-4, -4, 4, 4), {}};
    if (bar) s.bars.push_back(QRect(at + QPoint(20, 60), QSize(size.width() - 40, 30)));
    return s;
}

// The median and the largest time in ms of placing on `screen`.
std::pair<double, double> Time(QSize screen, int repeats) {
    const QRect room(QPoint(0, 0), screen);
    const QPoint middle(screen.width() / 2 - 200, screen.height() / 3);
    const std::vector<Standing> open = {
        {{}, QRect(0, 0, screen.width(), 30), {}},  // the menu bar
        Dialog(middle + QPoint(-60, 40), {330, 240}),
        Dialog(middle, {420, 200}, true),
        Dialog(middle + QPoint(30, 30), {420, 370}),
    };
    const Standing wanted = Dialog(middle + QPoint(30, 30), {420, 370});
    std::vector<double> ms;
    int sum = 0;  // keeps the placing from being left out
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        const platform::Place p = platform::Clear_Place(wanted, open, room);
        ms.push_back(t.nsecsElapsed() / 1e6);
        sum += p.at.x() + p.bars_clear;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%dx%d: median %.1f ms, largest %.1f ms (%d)\n", screen.width(), screen.height(),
                ms[ms.size() / 2], ms.back(), sum % 10);
    return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const double small = Time({1600, 1000}, repeats).first;
    const double large = Time({3840, 2160}, repeats).first;
    std::printf("placing 1600x1000 %.1f ms, 3840x2160 %.1f ms\n", small, large);
    return 0;
}
