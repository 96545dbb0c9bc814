// radio-sim: a simulated radio on a pseudo-terminal.  Prints the device to
// point the program at and serves until interrupted.
//   radio-sim [--pace] [--form-a] [--link PATH]
//     --pace       answer at 9600 baud (960 bytes/s) instead of at once
//     --form-a     send the identity record without the leading 0x06
//     --link PATH  also make PATH a symbolic link to the device (for example
//                  /dev/ttyUSB3, COM12 of the program's port map), removed on exit
#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "sim/pty_link.h"
#include "sim/sim_cable.h"

namespace {
std::atomic<bool> g_stop{false};
void On_Signal(int) { g_stop = true; }
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool pace = false;
    sim::Radio_Sim radio;
    std::string link;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pace") {
            pace = true;
        } else if (a == "--form-a") {
            radio.identity.form_b = false;
        } else if (a == "--link" && i + 1 < argc) {
            link = argv[++i];
        } else {
            std::fprintf(stderr, "usage: radio-sim [--pace] [--form-a] [--link PATH]\n");
            return 2;
        }
    }
    sim::Pty_Link pty(radio, pace ? sim::kPace9600 : 0);
    if (!pty.open()) {
        std::fprintf(stderr, "radio-sim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    std::error_code ec;
    if (!link.empty()) {
        std::filesystem::remove(link, ec);
        std::filesystem::create_symlink(pty.path(), link, ec);
        if (ec) {
            std::fprintf(stderr, "radio-sim: cannot link %s: %s\n", link.c_str(), ec.message().c_str());
            link.clear();
        }
    }
    std::printf("%s\n", pty.path().c_str());
    std::fflush(stdout);

    std::signal(SIGINT, On_Signal);
    std::signal(SIGTERM, On_Signal);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (g_stop) QCoreApplication::quit();
    });
    poll.start(200);
    const int rc = app.exec();
    if (!link.empty()) std::filesystem::remove(link, ec);
    return rc;
}
