// radio-sim: a simulated radio on a pseudo-terminal, to try the program with
// no radio.  Prints the device to point the program at and serves until
// interrupted.  It starts as a radio leaves the factory, with the image the
// program starts with, so that a first read brings channels a person knows.
#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "main/startup_data.h"
#include "sim/pty_link.h"
#include "sim/sim_cable.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "Usage: radio-sim [--pace] [--form-a] [--link PATH]\n"
    "A simulated radio on a pseudo-terminal, to try the radio programmer with no\n"
    "radio.  Prints the device (such as /dev/pts/3) and serves until interrupted.\n"
    "Its memory starts as the radio programmer's image at start: the default\n"
    "channels and settings of a radio as it leaves the factory.\n"
    "\n"
    "  --pace       both directions at 9600 baud 8N1 (960 bytes/s): the radio takes\n"
    "               the program's bytes no faster than a real line brings them, and\n"
    "               sends its own at that rate.  Without it every byte goes at once.\n"
    "  --form-a     send the identity record without the leading 0x06\n"
    "  --link PATH  also make PATH a symbolic link to the device, for example\n"
    "               /dev/ttyUSB3 (COM12 of the program's port map).  Refused when\n"
    "               anything already stands at PATH: it is never replaced.  On exit\n"
    "               the link is removed, if it still points at this radio.\n"
    "  --help       this text\n"
    "\n"
    "Run as root, it gives the device to the group dialout, to read and write, as\n"
    "a serial adapter's: a user of that group can then run the program.\n";

std::atomic<bool> g_stop{false};
void On_Signal(int) { g_stop = true; }

int Usage_Error(const std::string& what) {
    std::fprintf(stderr, "radio-sim: %s\nTry 'radio-sim --help'.\n", what.c_str());
    return 2;
}

// Makes the link, refusing when anything stands at the path, even a link
// that leads nowhere.
bool Make_Link(const std::string& link, const std::string& target) {
    std::error_code ec;
    if (fs::symlink_status(link, ec).type() != fs::file_type::not_found) {
        std::fprintf(stderr,
                     "radio-sim: %s already exists; it is left as it is (choose a path where "
                     "nothing stands)\n",
                     link.c_str());
        return false;
    }
    // Fails, and replaces nothing, if a path appeared meanwhile.
    fs::create_symlink(target, link, ec);
    if (ec) {
        std::fprintf(stderr, "radio-sim: cannot make the link %s: %s\n", link.c_str(),
                     ec.message().c_str());
        return false;
    }
    return true;
}

// Removes the link only while it is still ours: whatever was put there
// meanwhile stays.
void Remove_Link(const std::string& link, const std::string& target) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec) == target && !ec)
        fs::remove(link, ec);
}

// A pseudo-terminal is its maker's alone; a serial adapter's line belongs
// to the group dialout, whose members may read and write it.  Run as root
// (to make a link under /dev), the line is made such a line, so that an
// ordinary user's program in that group can open it.
void Share_Like_A_Serial_Line(const std::string& device) {
    if (::geteuid() != 0) return;
    const group* dialout = ::getgrnam("dialout");
    if (!dialout) {
        std::fprintf(stderr, "radio-sim: no group dialout: only root can open %s\n",
                     device.c_str());
        return;
    }
    if (::chown(device.c_str(), static_cast<uid_t>(-1), dialout->gr_gid) != 0 ||
        ::chmod(device.c_str(), 0660) != 0)
        std::fprintf(stderr, "radio-sim: cannot open %s to the group dialout: %s\n", device.c_str(),
                     std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    bool pace = false;
    sim::Radio_Sim radio;
    Startup_Memory(radio.memory);
    std::string link;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--pace") {
            pace = true;
        } else if (a == "--form-a") {
            radio.identity.form_b = false;
        } else if (a == "--link") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return Usage_Error("--link needs a path");
            link = argv[++i];
        } else {
            return Usage_Error("unknown option '" + a + "'");
        }
    }
    QCoreApplication app(argc, argv);
    sim::Pty_Link pty(radio, pace ? sim::kPace9600 : 0);
    if (!pty.open()) {
        std::fprintf(stderr, "radio-sim: no pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    Share_Like_A_Serial_Line(pty.path());
    // Before the link and the device line: whoever reads that line may stop
    // us at once, and the link must still go.
    std::signal(SIGINT, On_Signal);
    std::signal(SIGTERM, On_Signal);
    std::signal(SIGHUP, On_Signal);
    if (!link.empty() && !Make_Link(link, pty.path())) return 1;
    std::printf("%s\n", pty.path().c_str());
    std::fflush(stdout);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (g_stop) QCoreApplication::quit();
    });
    poll.start(200);
    const int rc = app.exec();
    if (!link.empty()) Remove_Link(link, pty.path());
    return rc;
}
