#include "sim/sim_cable.h"

#include <algorithm>
#include <memory>

#include "platform/clock.h"
#include "platform/serial_line.h"

namespace sim {

// Bytes along one direction of the cable.  Pending deliveries are cancelled
// when the direction goes away.
class Sim_Cable::Wire {
public:
    using Deliver = std::function<void(const link_bytes&)>;

    explicit Wire(const int& pace) : pace_(pace) {}
    ~Wire() {
        for (auto h : pending_) platform::clock().cancel(h);
    }

    // Sends bytes starting delay_ms from now: paced one by one, or all at
    // once.  Bytes due in the same millisecond travel together.
    void carry(const link_bytes& bytes, int delay_ms, Deliver deliver) {
        const std::int64_t now = platform::clock().now_ms();
        if (pace_ <= 0) {
            schedule(delay_ms, bytes, deliver);
            return;
        }
        const double per_byte_us = 1e6 / pace_;
        double t = std::max(static_cast<double>((now + delay_ms) * 1000), free_us_);
        link_bytes group;
        std::int64_t group_ms = -1;
        for (std::uint8_t b : bytes) {
            t += per_byte_us;
            const auto due_ms = static_cast<std::int64_t>((t + 999.0) / 1000.0);
            if (due_ms != group_ms && !group.empty()) {
                schedule(group_ms - now, group, deliver);
                group.clear();
            }
            group_ms = due_ms;
            group.push_back(b);
        }
        if (!group.empty()) schedule(group_ms - now, group, deliver);
        free_us_ = t;
    }

private:
    void schedule(std::int64_t delay_ms, link_bytes bytes, Deliver deliver) {
        auto handle = std::make_shared<platform::Clock::Handle>(0);
        *handle = platform::clock().call_after(
            delay_ms, [this, handle, bytes = std::move(bytes), deliver = std::move(deliver)] {
                pending_.erase(*handle);
                deliver(bytes);  // may close the port and so end this wire: nothing after it
            });
        pending_.insert(*handle);
    }

    const int& pace_;
    double free_us_ = 0;
    std::set<platform::Clock::Handle> pending_;
};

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

    void write(const std::uint8_t* p, std::size_t n) override { cable_.to_radio(link_bytes(p, p + n)); }

    void answer(const Answer& a) {
        const std::size_t pieces = std::max(1, a.pieces);
        const std::size_t size = (a.bytes.size() + pieces - 1) / pieces;
        for (std::size_t i = 0; i * size < a.bytes.size(); ++i) {
            link_bytes piece(a.bytes.begin() + i * size,
                             a.bytes.begin() + std::min(a.bytes.size(), (i + 1) * size));
            cable_.carried_ += static_cast<long long>(piece.size());
            to_port_.carry(piece, a.delay_ms + static_cast<int>(i) * a.gap_ms, [this](const link_bytes& b) {
                if (events_.data) events_.data(b.data(), b.size());
            });
        }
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

void Sim_Cable::to_radio(const link_bytes& bytes) {
    carried_ += static_cast<long long>(bytes.size());
    to_radio_->carry(bytes, 0, [this](const link_bytes& got) {
        for (std::uint8_t b : got)
            for (const Answer& a : radio_.receive(b, platform::clock().now_ms()))
                if (line_) line_->answer(a);
    });
}

}  // namespace sim
