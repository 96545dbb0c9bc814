#pragma once
// COM port numbers 1..12 to Linux devices: COM1-4 the built-in ports
// /dev/ttyS0-3, COM5-8 /dev/ttyACM0-3, COM9-12 /dev/ttyUSB0-3, so a probe
// from COM12 down finds a USB cable first.  Tests replace entries in code.
#include <string>

namespace platform {

inline constexpr int kFirstPort = 1, kLastPort = 12;

// The device of a port number; empty for a number outside 1..12.
std::string Port_Device(int comm_port);
void Port_Map_Set(int comm_port, const std::string& device);
// Back to the fixed map.
void Port_Map_Reset();

}  // namespace platform
