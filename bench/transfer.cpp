// Benchmark: a whole bulk read and a whole bulk write against the simulator
// paced at 9600 baud 8N1 (960 bytes/s), on the virtual clock.  For each it
// prints the simulated duration, the wire time of the same bytes (the lower
// bound), their ratio, and the CPU time the process spent.  The 15 ms the
// sender waits before each frame explains a ratio up to about 1.20 for the
// read and 1.70 for the write; CPU time should stay under 1 % of the
// transfer time.
#include <sys/resource.h>

#include <QCoreApplication>
#include <cstdio>

#include "link/link_monitor.h"
#include "link/plans.h"
#include "main/shared_state.h"
#include "platform/message.h"
#include "platform/port_map.h"
#include "platform/virtual_clock.h"
#include "sim/sim_cable.h"

namespace {

double Cpu_Seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool Run(const char* name, const comm::Plan& plan, double read_limit) {
    platform::ScopedVirtualClock clk;
    sim::Radio_Sim radio;
    sim::Sim_Cable cable(radio, "sim:bench", sim::kPace9600);
    platform::Port_Map_Set(5, "sim:bench");
    Comm_Port = 5;
    comm::Engine engine;

    const double cpu0 = Cpu_Seconds();
    const auto t0 = clk->now_ms();
    engine.Start(plan);
    clk->run_until([&] { return !engine.Busy(); }, 3600 * 1000);
    const double seconds = (clk->now_ms() - t0) / 1000.0;
    clk->run_until_idle();
    const double cpu = Cpu_Seconds() - cpu0;

    long long bytes = 0;
    for (const auto& f : radio.transcript()) bytes += static_cast<long long>(f.bytes.size());
    const double wire = bytes / static_cast<double>(sim::kPace9600);
    const double ratio = seconds / wire;
    const bool ok = engine.state() == comm::Engine::State::Comm_Idle && engine.Linked() && ratio <= read_limit &&
                    cpu < 0.01 * seconds;
    std::printf("%-10s simulated %8.3f s  wire %8.3f s (%lld bytes)  ratio %.3f (limit %.2f)  cpu %.3f s (%.3f %%)  %s\n",
                name, seconds, wire, bytes, ratio, read_limit, cpu, 100.0 * cpu / seconds, ok ? "ok" : "FAIL");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::set_message_sink([](const platform::Message&) { return platform::MsgResult::Ok; });
    Shared_State_Reset();
    Start_Cmd_Load();
    const bool read_ok = Run("bulk read", comm::Bulk_Read_Plan(), 1.20);
    const bool write_ok = Run("bulk write", comm::Bulk_Write_Plan(), 1.70);
    return read_ok && write_ok ? 0 : 1;
}
