#include "platform/control_events.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

// The one question every filter asks.
TEST(TypedChar, OnlyTypedCharactersAreJudged) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* text;
        char32_t want;
    } cases[] = {
        {Qt::Key_Delete, {}, "\x7f", 0},
        {Qt::Key_Backspace, {}, "\b", 0},
        {Qt::Key_Left, {}, "", 0},
        {Qt::Key_Home, {}, "", 0},
        {Qt::Key_Tab, {}, "\t", 0},
        {Qt::Key_Return, {}, "\r", 0},
        {Qt::Key_Escape, {}, "\x1b", 0},
        {Qt::Key_V, Qt::ControlModifier, "\x16", 0},
        {Qt::Key_V, Qt::ControlModifier, "v", 0},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "\x01", 0},
        {Qt::Key_A, {}, "a", U'a'},
        {Qt::Key_A, Qt::ShiftModifier, "A", U'A'},
        {Qt::Key_5, Qt::KeypadModifier, "5", U'5'},
        {Qt::Key_Space, {}, " ", U' '},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromLatin1(c.text));
        EXPECT_EQ(platform::Typed_Char(e), c.want);
    }
}

}  // namespace
