#pragma once
// Serves a Radio_Sim on a pseudo-terminal, so a real serial port (the
// program's QSerialPort) can talk to it: the `radio-sim` program, the
// transfer benchmark and a few tests use it.  Timed on the process clock;
// when paced, both directions carry no more bytes per second than asked, as
// a real line.
#include <QSocketNotifier>
#include <memory>
#include <string>

#include "sim/radio_sim.h"
#include "sim/wire.h"

namespace sim {

class Pty_Link {
public:
    explicit Pty_Link(Radio_Sim& radio, int bytes_per_second = 0);
    ~Pty_Link();
    Pty_Link(const Pty_Link&) = delete;
    Pty_Link& operator=(const Pty_Link&) = delete;

    // Opens the pseudo-terminal; false (with errno) when the system has none.
    bool open();
    // The device a serial port opens, such as /dev/pts/3.
    const std::string& path() const { return path_; }

private:
    void readable();
    void write_out(const comm::Bytes& bytes);

    Radio_Sim& radio_;
    int pace_;
    int master_ = -1;
    int slave_keep_ = -1;  // held open so the master never sees a hang-up
    std::string path_;
    std::unique_ptr<QSocketNotifier> notifier_;
    Wire to_radio_;
    Wire to_port_;
};

}  // namespace sim
