#include "sim/sim_cable.h"

#include "platform/serial_line.h"
#include "sim/wire.h"

namespace sim {

// The end of the cable a Serial_Port holds while it is open.  Bytes written
// are on the wire and reach the radio even if the port closes at once;
// answers still on their way when it closes are lost.
class Sim_Cable::Line : public platform::Serial_Line {
public:
    Line(Sim_Cable& cable, platform::Line_Events events)
        : cable_(cable), events_(std::move(events)), to_port_(cable.pace_) {
        cable_.line_ = this;
    }
    ~Line() override { cable_.line_ = nullptr; }

    void write(const std::uint8_t* p, std::size_t n) override { cable_.to_radio(comm::Bytes(p, p + n)); }

    void answer(const Answer& a, std::int64_t from_us) {
        to_port_.answer(a, from_us, [this](const comm::Bytes& b, std::int64_t) {
            if (events_.data) events_.data(b.data(), b.size());
        });
    }

private:
    Sim_Cable& cable_;
    platform::Line_Events events_;
    Wire to_port_;
};

Sim_Cable::Sim_Cable(Radio_Sim& radio, std::string device, int bytes_per_second)
    : radio_(radio), device_(std::move(device)), pace_(bytes_per_second),
      to_radio_(std::make_unique<Wire>(pace_)) {
    platform::Virtual_Device_Add(device_, [this](const platform::Line_Settings&, platform::Line_Events ev) {
        return std::unique_ptr<platform::Serial_Line>(std::make_unique<Line>(*this, std::move(ev)));
    });
}

Sim_Cable::~Sim_Cable() { platform::Virtual_Device_Remove(device_); }

void Sim_Cable::to_radio(const comm::Bytes& bytes) {
    const auto now = platform::clock().now_us();
    to_radio_->carry(bytes, now, 0, [this](const comm::Bytes& got, std::int64_t at_us) {
        Radio_Hears(radio_, got, at_us, [this, at_us](const Answer& a) {
            if (line_) line_->answer(a, at_us);
        });
    });
}

}  // namespace sim
