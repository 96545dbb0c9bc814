#include "app/platform_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

QtMessageHandler g_qt_handler = nullptr;

// Qt takes its options with one dash or two.
bool Has_Option(int argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--")) arg.remove_prefix(1);
        if (arg == option) return true;
    }
    return false;
}

// Qt's fatal message here is its plugin list and a hint to reinstall, which
// helps no one: the warnings before it say which display failed.
void Fatal_Is_No_Display(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_qt_handler(type, context, text);
        return;
    }
    std::fputs(
        "radioprog: there is no display to show the program on: start it from a terminal on "
        "the desktop (an X display in DISPLAY, or a Wayland one in WAYLAND_DISPLAY), or with "
        "a platform that needs none (-platform offscreen)\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

Platform_Start::Platform_Start(int argc, char** argv) {
    const bool chosen =
        Has_Option(argc, argv, "-platform") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    const bool x_display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || Has_Option(argc, argv, "-display");
    if (!chosen && x_display) {
        qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
        chose_ = true;
    }
    g_qt_handler = qInstallMessageHandler(Fatal_Is_No_Display);
}

void Platform_Start::Started() {
    qInstallMessageHandler(g_qt_handler);
    // Not handed on to the programs it starts.
    if (chose_) qunsetenv("QT_QPA_PLATFORM");
}
