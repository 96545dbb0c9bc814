#pragma once
// Plugs a Radio_Sim in as a virtual serial device: a Serial_Port opened on
// `device` talks to the simulator through the process clock (the virtual
// clock in tests).  With a pace set, bytes travel at that many bytes per
// second in each direction (960 for 9600 baud 8N1); without, they arrive at
// once, though never inside the call that sent them.
#include <memory>
#include <string>

#include "sim/radio_sim.h"

namespace sim {

class Wire;

inline constexpr int kPace9600 = 960;

class Sim_Cable {
public:
    explicit Sim_Cable(Radio_Sim& radio, std::string device = "sim:radio", int bytes_per_second = 0);
    ~Sim_Cable();
    Sim_Cable(const Sim_Cable&) = delete;
    Sim_Cable& operator=(const Sim_Cable&) = delete;

    const std::string& device() const { return device_; }
    void set_pace(int bytes_per_second) { pace_ = bytes_per_second; }
    int pace() const { return pace_; }
    Radio_Sim& radio() { return radio_; }

private:
    class Line;
    void to_radio(const comm::Bytes& bytes);

    Radio_Sim& radio_;
    std::string device_;
    int pace_;
    std::unique_ptr<Wire> to_radio_;
    Line* line_ = nullptr;
};

}  // namespace sim
