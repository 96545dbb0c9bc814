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
    using Deliver = std::function<void(const comm::Bytes&)>;

    // The pace is read at each send; 0 means no pacing.
    explicit Wire(const int& pace) : pace_(pace) {}
    ~Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    // Sends bytes starting delay_ms from now.
    void carry(const comm::Bytes& bytes, int delay_ms, const Deliver& deliver);
    // Sends an answer of the radio: its delay, and its pieces apart.
    void answer(const Answer& a, const Deliver& deliver);

private:
    void schedule(std::int64_t due_us, comm::Bytes bytes, Deliver deliver);

    const int& pace_;
    double free_us_ = 0;  // when the last byte sent will have arrived
    std::set<platform::Clock::Handle> pending_;
};

// Bytes that have just come down the wire, handed to the radio one by one at
// the present time; each answer it gives goes to `reply`.
void Radio_Hears(Radio_Sim& radio, const comm::Bytes& bytes, const std::function<void(const Answer&)>& reply);

}  // namespace sim
