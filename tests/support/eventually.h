#pragma once
// Waits for what must come on a desktop (the window manager and the X server
// work in their own time), with the event loop running meanwhile.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <functional>

namespace test_support {

inline bool Within(int ms, const std::function<bool()>& done) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// The deadline of a wait for what must come: ample on a loaded machine, and
// it costs nothing when the condition comes early.  Once the test has
// failed, its later waits keep to a short one, so that a fault ends the test
// well within CTest's time limit instead of running out wait after wait.
inline int Deadline_Ms() { return ::testing::Test::HasFailure() ? 5000 : 60000; }

inline bool Eventually(const std::function<bool()>& done) { return Within(Deadline_Ms(), done); }

}  // namespace test_support
