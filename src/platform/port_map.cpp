#include "platform/port_map.h"

#include <array>

namespace platform {
namespace {

std::array<std::string, kLastPort + 1> Fixed_Map() {
    std::array<std::string, kLastPort + 1> m;
    const char* groups[3] = {"/dev/ttyS", "/dev/ttyACM", "/dev/ttyUSB"};
    for (int p = kFirstPort; p <= kLastPort; ++p)
        m[p] = groups[(p - 1) / 4] + std::to_string((p - 1) % 4);
    return m;
}

std::array<std::string, kLastPort + 1>& Map() {
    static std::array<std::string, kLastPort + 1> m = Fixed_Map();
    return m;
}

}  // namespace

std::string Port_Device(int comm_port) {
    if (comm_port < kFirstPort || comm_port > kLastPort) return {};
    return Map()[comm_port];
}

void Port_Map_Set(int comm_port, const std::string& device) {
    if (comm_port < kFirstPort || comm_port > kLastPort) return;
    Map()[comm_port] = device;
}

void Port_Map_Reset() { Map() = Fixed_Map(); }

}  // namespace platform
