#include "sim/pty_link.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/clock.h"

namespace sim {

Pty_Link::Pty_Link(Radio_Sim& radio, int bytes_per_second)
    : radio_(radio), pace_(bytes_per_second), to_radio_(pace_), to_port_(pace_) {}

Pty_Link::~Pty_Link() {
    notifier_.reset();
    if (slave_keep_ >= 0) ::close(slave_keep_);
    if (master_ >= 0) ::close(master_);
}

bool Pty_Link::open() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ < 0) return false;
    if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return false;
    const char* name = ::ptsname(master_);
    if (!name) return false;
    path_ = name;
    slave_keep_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    // Raw bytes both ways: no echo, no line editing, no translation.
    termios t{};
    if (::tcgetattr(master_, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(master_, TCSANOW, &t);
    }
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readable(); });
    return true;
}

void Pty_Link::readable() {
    std::uint8_t buf[256];
    const ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return;
    // A pseudo-terminal passes the program's bytes on at once; the radio
    // must hear them no faster than a real line would bring them.
    const auto write = [this](const comm::Bytes& b, std::int64_t) { write_out(b); };
    to_radio_.carry(comm::Bytes(buf, buf + n), platform::clock().now_us(), 0,
                    [this, write](const comm::Bytes& got, std::int64_t at_us) {
                        Radio_Hears(radio_, got, at_us, [this, at_us, write](const Answer& a) {
                            to_port_.answer(a, at_us, write);
                        });
                    });
}

void Pty_Link::write_out(const comm::Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;  // nobody reads: the bytes are lost, as on a cable
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace sim
