#include "platform/serial_port.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "platform/port_map.h"

namespace platform {
namespace {

std::set<std::string>& Held() {
    static std::set<std::string> held;
    return held;
}

std::map<std::string, Line_Opener>& Virtual_Devices() {
    static std::map<std::string, Line_Opener> devices;
    return devices;
}

// Two names of one device (a symbolic link and its target) are one device.
std::string Device_Key(const std::string& device) {
    if (device.empty() || device[0] != '/') return device;
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(device, ec);
    return ec ? device : p.string();
}

}  // namespace

void Virtual_Device_Add(const std::string& device, Line_Opener opener) {
    Virtual_Devices()[device] = std::move(opener);
}

void Virtual_Device_Remove(const std::string& device) { Virtual_Devices().erase(device); }

std::unique_ptr<Serial_Line> Open_Line(const std::string& device, const Line_Settings& s,
                                       Line_Events events) {
    auto it = Virtual_Devices().find(device);
    if (it != Virtual_Devices().end()) return it->second(s, std::move(events));
    return Open_Qt_Line(device, s, std::move(events));
}

Serial_Port::~Serial_Port() { close(); }

bool Serial_Port::setSettings(const std::string& settings) {
    std::istringstream in(settings);
    Line_Settings s;
    char c1 = 0, c2 = 0, c3 = 0;
    if (!(in >> s.baud >> c1 >> s.parity >> c2 >> s.data_bits >> c3 >> s.stop_bits)) return false;
    if (c1 != ',' || c2 != ',' || c3 != ',' || s.baud <= 0) return false;
    if (std::string("NEOMS").find(s.parity) == std::string::npos) return false;
    if (s.data_bits < 5 || s.data_bits > 8 || s.stop_bits < 1 || s.stop_bits > 2) return false;
    settings_ = s;
    return true;
}

bool Serial_Port::Device_Held(const std::string& device) {
    return Held().count(Device_Key(device)) > 0;
}

bool Serial_Port::open() {
    if (line_) return false;
    const std::string device = Port_Device(comm_port_);
    if (device.empty()) return false;
    const std::string key = Device_Key(device);
    if (Held().count(key)) return false;
    Line_Events events;
    events.data = [this](const std::uint8_t* p, std::size_t n) { arrived(p, n); };
    events.broken = [this] { close(); };
    line_ = Open_Line(device, settings_, std::move(events));
    if (!line_) return false;
    held_ = key;
    Held().insert(key);
    in_.clear();
    Wake_Hint();
    return true;
}

void Serial_Port::close() {
    if (!line_) return;
    line_.reset();
    Held().erase(held_);
    held_.clear();
}

void Serial_Port::clearOutput() {
    if (line_) line_->discard_output();
}

int Serial_Port::input() {
    if (in_.empty()) return -1;
    const int b = in_.front();
    in_.pop_front();
    return b;
}

void Serial_Port::output(const std::uint8_t* p, std::size_t n) {
    if (line_ && n) line_->write(p, n);
}

void Serial_Port::clearInput() {
    // Bytes the system holds and has not handed over yet are waiting too.
    if (line_) line_->discard_input();
    in_.clear();
    Wake_Hint();
}

void Serial_Port::setRThreshold(int n) {
    rthreshold_ = static_cast<std::size_t>(n < 1 ? 1 : n);
    Wake_Hint();
}

void Serial_Port::arrived(const std::uint8_t* p, std::size_t n) {
    in_.insert(in_.end(), p, p + n);
    Wake_Hint();
    if (on_comm_ && in_.size() >= rthreshold_) on_comm_();
}

// Tells the line how many more bytes the next receive event needs.  Bytes
// taken one by one with input() leave the hint low, which only wakes the
// program earlier than needed.
void Serial_Port::Wake_Hint() {
    if (line_) line_->wake_after(in_.size() < rthreshold_ ? rthreshold_ - in_.size() : 1);
}

}  // namespace platform
