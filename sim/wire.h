#pragma once
// One direction of a serial cable on the process clock: bytes leave at once,
// or paced at so many bytes per second, each delivered when its last bit
// would have arrived, in order.
// Pending deliveries are cancelled with the wire.
#include <cstdint>
#include <functional>
#include <set>

#include "platform/clock.h"
#include "sim/radio_sim.h"

namespace sim {

class Wire {
public:
    // Bytes, and the time they arrived on the line.  The process's wake-up
    // comes later; whoever answers counts from the arrival, as a radio
    // would, not from the wake-up.
    using Deliver = std::function<void(const comm::Bytes&, std::int64_t at_us)>;

    // The pace is read at each send; 0 means no pacing.
    explicit Wire(const int& pace) : pace_(pace) {}
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    // Sends bytes starting delay_ms after from_us.
    void carry(const comm::Bytes& bytes, std::int64_t from_us, int delay_ms,
               const Deliver& deliver);
    // Sends an answer of the radio given at from_us: its delay, and its
    // pieces apart.
    void answer(const Answer& a, std::int64_t from_us, const Deliver& deliver);

private:
    void schedule(std::int64_t due_us, comm::Bytes bytes, Deliver deliver);

    const int& pace_;
    double free_us_ = 0;  // when the last byte sent will have arrived
    std::set<platform::Clock::Handle> pending_;
};

// Bytes that came down the wire at at_us, handed to the radio one by one;
// each answer it gives goes to `reply`.
void Radio_Hears(Radio_Sim& radio, const comm::Bytes& bytes, std::int64_t at_us,
                 const std::function<void(const Answer&)>& reply);

}  // namespace sim
