#pragma once
// The serial-port control each talking window owns: a port number, the
// settings, open and close, output, input one byte at a time, the count of
// bytes waiting and a receive event after each arrival.  A device is open in
// at most one control of the process at a time: a second open fails.  When
// the line breaks (hang-up, read error) the port closes at once.  Qt-free.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/serial_line.h"

namespace platform {

class Serial_Port {
public:
    Serial_Port() = default;
    ~Serial_Port();
    Serial_Port(const Serial_Port&) = delete;
    Serial_Port& operator=(const Serial_Port&) = delete;

    void setCommPort(int comm_port) { comm_port_ = comm_port; }
    int commPort() const { return comm_port_; }
    // "9600,N,8,1"; false (settings unchanged) when the text is not of that form.
    bool setSettings(const std::string& settings);

    // Opens the device of commPort(); false when the port is already open,
    // the number has no device, another control holds the device, or the
    // device does not open.
    bool open();
    void close();
    bool isOpen() const { return line_ != nullptr; }

    int inBufferCount() const { return static_cast<int>(in_.size()); }
    // Discards whatever is waiting (InBufferCount = 0), also what the
    // system has received and not yet handed over.
    void clearInput();
    // Discards whatever is still queued for output (OutBufferCount = 0).
    void clearOutput();
    // One waiting byte, or -1 when none waits.
    int input();
    // Bytes sent on a closed port are dropped.
    void output(const std::uint8_t* p, std::size_t n);
    void output(std::uint8_t b) { output(&b, 1); }

    // The receive event: called after each arrival of data that leaves at
    // least RThreshold bytes waiting (1 by default: every arrival).
    void setOnComm(std::function<void()> handler) { on_comm_ = std::move(handler); }
    void setRThreshold(int n);

    // Whether a device is held open by some control of this process.
    static bool Device_Held(const std::string& device);

private:
    void arrived(const std::uint8_t* p, std::size_t n);
    void Wake_Hint();

    int comm_port_ = 1;
    Line_Settings settings_;
    std::unique_ptr<Serial_Line> line_;
    std::string held_;  // registry key of the open device
    std::deque<std::uint8_t> in_;
    std::function<void()> on_comm_;
    std::size_t rthreshold_ = 1;
};

}  // namespace platform
