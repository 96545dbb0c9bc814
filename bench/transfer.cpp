// Benchmark: one whole bulk read and one whole bulk write of the program's
// engine against the simulator, the line paced both ways at 9600 baud 8N1
// (960 bytes/s).  By default on the real clock, as the program runs: Qt's
// event loop and timers, a QSerialPort on a pseudo-terminal that the
// simulator serves from a thread of its own (a radio is a machine of its
// own: its line never waits behind the program's handlers, and its CPU time
// is not the program's).  For each transfer it prints the seconds, the wire
// time of the bytes exchanged (the bound no transfer can beat), their ratio
// and the CPU time (user + system) of the program's thread as a share of the
// transfer's time; the last line is "ratio read R write W".  The 15 ms the
// sender waits before each frame puts the floor near 1.18 for the read and
// 1.65 for the write.
//   bench_transfer [--virtual]   --virtual: on the virtual clock, all in one thread
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "link/link_monitor.h"
#include "link/plans.h"
#include "model/shared_state.h"
#include "platform/message.h"
#include "platform/port_map.h"
#include "platform/virtual_clock.h"
#include "sim/pty_link.h"
#include "sim/sim_cable.h"

namespace {

constexpr int kPort = 5;
constexpr int kReadRows = 788;   // rows 0..787 stored by a bulk read
constexpr int kWriteRows = 784;  // rows 0..783 sent by a bulk write
// Bytes on the line, both ways.  Read: Start_Cmd 8, identity 50, 201
// requests (5 + 200 x 4), 201 replies of 69, 201 acknowledgements.  Write:
// Start_Cmd 8, identity 50, 785 frames of 21 and their 785 answers.
constexpr long long kReadBytes = 14933;
constexpr long long kWriteBytes = 17328;

struct Cpu {
    double user = 0, system = 0;
    double total() const { return user + system; }
    Cpu operator-(const Cpu& o) const { return {user - o.user, system - o.system}; }
};

// CPU time of the calling thread, the program's.
Cpu Cpu_Now() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return {u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6,
            u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6};
}

struct Result {
    double seconds = 0;
    Cpu cpu;
    long long bytes = 0;
    bool done = false;
};

// One exchange of the plan on the real clock: started, and timed up to the
// moment the engine stores its data (its finish).
Result Run_Real(comm::Engine& engine, comm::Plan plan) {
    QEventLoop loop;
    QElapsedTimer wall;
    Result r;
    plan.after_store = [&] {
        r.seconds = wall.nsecsElapsed() / 1e9;
        r.done = true;
        loop.quit();
    };
    // A failed exchange ends with the engine idle and nothing stored.
    QTimer failed;
    QObject::connect(&failed, &QTimer::timeout, [&] {
        if (engine.state() == comm::Engine::State::Comm_Idle) loop.quit();
    });
    failed.start(500);
    const Cpu cpu0 = Cpu_Now();
    wall.start();
    if (engine.Start(plan)) loop.exec();
    r.cpu = Cpu_Now() - cpu0;
    return r;
}

Result Run_Virtual(comm::Engine& engine, comm::Plan plan, platform::VirtualClock& clk) {
    Result r;
    const auto t0 = clk.now_ms();
    plan.after_store = [&] { r.done = true; };
    const Cpu cpu0 = Cpu_Now();
    engine.Start(plan);
    clk.run_until([&] { return !engine.Busy(); }, 3600 * 1000);
    r.seconds = (clk.now_ms() - t0) / 1000.0;
    clk.run_until_idle();
    r.cpu = Cpu_Now() - cpu0;
    return r;
}

// The simulator on a thread with its own event loop; everything that touches
// it runs there, through run().
class Sim_Thread {
  public:
    explicit Sim_Thread(sim::Radio_Sim& radio) {
        context_.moveToThread(&thread_);
        thread_.start();
        run([&] {
            pty_ = std::make_unique<sim::Pty_Link>(radio, sim::kPace9600);
            if (!pty_->open()) pty_.reset();
        });
    }
    ~Sim_Thread() {
        run([&] { pty_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    // The device to open, or "" when the system has no pseudo-terminal.
    std::string path() const { return pty_ ? pty_->path() : std::string(); }
    template <class Fn>
    void run(Fn fn) {
        QMetaObject::invokeMethod(&context_, fn, Qt::BlockingQueuedConnection);
    }

  private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<sim::Pty_Link> pty_;
};

long long Wire_Bytes(const sim::Radio_Sim& radio) {
    long long n = 0;
    for (const auto& f : radio.transcript()) n += static_cast<long long>(f.bytes.size());
    return n;
}

bool Image_Matches(const sim::Radio_Sim& radio, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 16; ++c)
            if (Radio_Mem[r][c] != radio.memory[16 * r + c]) return false;
    return true;
}

// Prints one transfer against the wire time of the bytes it must exchange.
double Report(const char* name, const Result& r, long long bound_bytes, long long counted,
              bool data_ok) {
    const double wire = bound_bytes / static_cast<double>(sim::kPace9600);
    const double ratio = r.seconds / wire;
    const double share = r.seconds > 0 ? 100.0 / r.seconds : 0.0;
    std::printf(
        "%-10s %7.3f s  wire bound %6.2f s (%lld bytes)  ratio %.3f  "
        "cpu %.3f s = %.2f %% (user %.2f %%, system %.2f %%)  data %s\n",
        name, r.seconds, wire, bound_bytes, ratio, r.cpu.total(), share * r.cpu.total(),
        share * r.cpu.user, share * r.cpu.system, data_ok ? "ok" : "WRONG");
    if (counted != bound_bytes)
        std::printf("  (the simulator counted %lld bytes on the line)\n", counted);
    return ratio;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool virtual_clock = argc > 1 && std::strcmp(argv[1], "--virtual") == 0;
    if (argc > 1 && !virtual_clock) {
        std::fprintf(stderr, "usage: bench_transfer [--virtual]\n");
        return 2;
    }
    platform::set_message_sink([](const platform::Message&) { return platform::MsgResult::Ok; });
    Shared_State_Reset();
    Start_Cmd_Load();

    std::unique_ptr<platform::ScopedVirtualClock> clk;
    if (virtual_clock) clk = std::make_unique<platform::ScopedVirtualClock>();
    sim::Radio_Sim radio;
    for (int i = 0; i < sim::Radio_Sim::kMemSize; ++i)
        radio.memory[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    std::unique_ptr<sim::Sim_Cable> cable;
    std::unique_ptr<Sim_Thread> sim_thread;
    // What is read of the radio's state runs where the radio runs.
    auto at_radio = [&](const std::function<void()>& fn) {
        if (sim_thread)
            sim_thread->run(fn);
        else
            fn();
    };
    if (virtual_clock) {
        cable = std::make_unique<sim::Sim_Cable>(radio, "sim:bench", sim::kPace9600);
        platform::Port_Map_Set(kPort, "sim:bench");
    } else {
        sim_thread = std::make_unique<Sim_Thread>(radio);
        if (sim_thread->path().empty()) {
            std::fprintf(stderr, "bench_transfer: no pseudo-terminal\n");
            return 1;
        }
        platform::Port_Map_Set(kPort, sim_thread->path());
    }
    Comm_Port = kPort;
    comm::Engine engine;
    auto run = [&](const comm::Plan& plan) {
        return virtual_clock ? Run_Virtual(engine, plan, clk->get()) : Run_Real(engine, plan);
    };
    // The last acknowledgement is still on the line when the engine finishes.
    auto settle = [&] {
        if (virtual_clock) return;
        QEventLoop wait;
        QTimer::singleShot(100, &wait, &QEventLoop::quit);
        wait.exec();
    };
    std::printf("%s clock, line paced both ways at %d bytes/s\n",
                virtual_clock ? "virtual" : "real", sim::kPace9600);

    const Result read = run(comm::Bulk_Read_Plan());
    settle();
    long long counted = 0;
    bool data_ok = false;
    at_radio([&] {
        counted = Wire_Bytes(radio);
        data_ok = Image_Matches(radio, kReadRows);
        radio.clear_transcript();
    });
    const double read_ratio = Report("bulk read", read, kReadBytes, counted, read.done && data_ok);

    // Something else to write back than what was read.
    for (int r = 0; r < kWriteRows; ++r)
        for (int c = 0; c < 16; ++c)
            Radio_Mem[r][c] = static_cast<std::int16_t>((r * 3 + c * 11) & 0xFF);
    const Result write = run(comm::Bulk_Write_Plan());
    settle();
    at_radio([&] {
        counted = Wire_Bytes(radio);
        data_ok = Image_Matches(radio, kWriteRows);
    });
    const double write_ratio =
        Report("bulk write", write, kWriteBytes, counted, write.done && data_ok);

    std::printf("ratio read %.2f write %.2f\n", read_ratio, write_ratio);
    return read.done && write.done ? 0 : 1;
}
