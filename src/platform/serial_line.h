#pragma once
// One opened serial device, as the serial-port control sees it: bytes out,
// bytes in through a callback, and a callback when the line breaks.  Real
// devices are opened through QSerialPort; tests plug "virtual devices" (the
// radio simulator) in under a name of their own.  Qt-free.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct Line_Settings {
    int baud = 9600;
    char parity = 'N';  // N, E, O, M, S
    int data_bits = 8;
    int stop_bits = 1;
};

struct Line_Events {
    std::function<void(const std::uint8_t*, std::size_t)> data;  // bytes arrived
    std::function<void()> broken;                                 // hang-up or read error
};

class Serial_Line {
public:
    virtual ~Serial_Line() = default;
    virtual void write(const std::uint8_t* p, std::size_t n) = 0;
    // Drops whatever is queued for output and not yet sent.
    virtual void discard_output() {}
    // Drops whatever has come in and not yet been delivered.
    virtual void discard_input() {}
    // The owner has nothing to do before n more bytes have come (at least 1):
    // a line may deliver them together rather than wake the program for each.
    virtual void wake_after(std::size_t n) { (void)n; }
};

using Line_Opener = std::function<std::unique_ptr<Serial_Line>(const Line_Settings&, Line_Events)>;

// Virtual devices: a device name that opens through `opener` instead of the
// system.  Adding a name again replaces it.
void Virtual_Device_Add(const std::string& device, Line_Opener opener);
void Virtual_Device_Remove(const std::string& device);

// Opens `device` (a virtual one first, else the system's); nullptr when it
// does not open.  Events arrive on the event loop, never inside this call.
std::unique_ptr<Serial_Line> Open_Line(const std::string& device, const Line_Settings& s,
                                       Line_Events events);

// The system device through QSerialPort (qt_serial_line.cpp).
std::unique_ptr<Serial_Line> Open_Qt_Line(const std::string& device, const Line_Settings& s,
                                          Line_Events events);

}  // namespace platform
