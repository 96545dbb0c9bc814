// The radio-sim program as a user runs it: the built binary, its options,
// and the link it makes at a device path.  Waits are on the process's own
// output and exit, bounded.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editors/option/option_area.h"
#include "link/engine.h"
#include "link/link_monitor.h"
#include "link/plans.h"
#include "main/startup_data.h"
#include "model/mem_rows.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/port_map.h"
#include "support/image_checks.h"
#include "support/recorder.h"

namespace fs = std::filesystem;

namespace {

struct Run_Result {
    int exit_code = -1;
    std::string out, err;
};

Run_Result Run_Sim(const QStringList& args) {
    QProcess p;
    p.start(RADIO_SIM_PATH, args);
    Run_Result r;
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exit_code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

// Starts the program and returns the device it prints, "" when it prints none.
std::string Start_Sim(QProcess& p, const QStringList& args) {
    p.start(RADIO_SIM_PATH, args);
    if (!p.waitForReadyRead(10000)) {
        ADD_FAILURE() << p.readAllStandardError().toStdString();
        return "";
    }
    return p.readLine().trimmed().toStdString();
}

std::string File_Text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Radio_Sim_Program, HelpNamesEveryOptionAndExitsZero) {
    const Run_Result r = Run_Sim({"--help"});
    EXPECT_EQ(r.exit_code, 0);
    for (const char* option : {"--pace", "--form-a", "--link PATH", "--help", "960 bytes/s"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(Radio_Sim_Program, UnknownOptionOrMissingPathIsNamedAndRefused) {
    const Run_Result unknown = Run_Sim({"--pase"});
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.err.find("unknown option '--pase'"), std::string::npos) << unknown.err;
    const Run_Result no_path = Run_Sim({"--link"});
    EXPECT_EQ(no_path.exit_code, 2);
    EXPECT_NE(no_path.err.find("--link needs a path"), std::string::npos) << no_path.err;
}

// Whatever stands at the path (a file, a link to one, a link that leads
// nowhere) is refused and left exactly as it was.
TEST(Radio_Sim_Program, LinkRefusedWhereAnythingStands) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path base = dir.path().toStdString();
    const fs::path file = base / "ttyUSB3";
    std::ofstream(file) << "a device node stands here";
    const fs::path to_file = base / "ttyUSB2";
    fs::create_symlink(file, to_file);
    const fs::path dangling = base / "ttyUSB1";
    fs::create_symlink(base / "gone", dangling);

    for (const fs::path& path : {file, to_file, dangling}) {
        const auto kind = fs::symlink_status(path).type();
        const fs::path target = fs::is_symlink(path) ? fs::read_symlink(path) : fs::path();
        const Run_Result r = Run_Sim({"--link", QString::fromStdString(path.string())});
        EXPECT_NE(r.exit_code, 0) << path;
        EXPECT_NE(r.err.find(path.string() + " already exists"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << path;  // no device offered
        EXPECT_EQ(fs::symlink_status(path).type(), kind) << path;
        if (!target.empty()) {
            EXPECT_EQ(fs::read_symlink(path), target) << path;
        }
    }
    EXPECT_EQ(File_Text(file), "a device node stands here");
}

// A newcomer's first read: the program reads the image it starts with, the
// default channels of a radio as it leaves the factory, and the adjustment
// table is the factory's too.
TEST(Radio_Sim_Program, AFirstReadBringsTheImageTheProgramStartsWith) {
    Shared_State_Reset();
    Status_Reset();
    Start_Cmd_Load();
    Opt_Buf = {};
    Opt_Addr_Init();
    Startup_Data_Load();
    const MemTable image = Radio_Mem;
    const AdjTable adj = Adj_Work;
    Rows_Fill(Radio_Mem, 0, kMemRows - 1, 0);
    Rows_Fill(Adj_Work, 0, kAdjRows - 1, 0);

    QProcess sim;
    const std::string device = Start_Sim(sim, {});
    ASSERT_FALSE(device.empty());
    platform::Port_Map_Set(9, device);
    Comm_Port = 9;
    test_support::MessageRecorder msgs;
    comm::Engine engine;
    // Real I/O: a loaded machine may hold either process up for a while, so
    // the watchdog waits longer than the test does.
    auto run = [&](comm::Plan plan) {
        plan.watchdog_byte_ms = plan.watchdog_last_ms = 60000;
        ASSERT_TRUE(engine.Start(plan));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.Busy(); }, 120000));
    };
    run(comm::Bulk_Read_Plan());
    comm::Plan adj_read;
    adj_read.retries = 0;
    adj_read.steps = comm::Read_Steps(kAdjBase, 8, false);
    adj_read.store = {{&Adj_Work[0], kAdjBase, kAdjRows - 1}};
    run(adj_read);

    EXPECT_EQ(test_support::Row_Hex(Radio_Mem, 0), "00 25 50 15 00 25 50 15 9E 02 9E 02 00 00 00 04");
    // Rows 0..787, all that the read brings.
    EXPECT_TRUE(test_support::Same_Outside(image, Radio_Mem, mem::kBulkReadLast + 1, kMemRows - 1));
    EXPECT_EQ(Adj_Work, adj);
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Complete reading data from the transceiver."});
    platform::Port_Map_Reset();
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(10000));
}

// The link it makes goes with it; one that was put in its place meanwhile
// is not its own and stays.
TEST(Radio_Sim_Program, RemovesOnlyItsOwnLinkOnExit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path link = fs::path(dir.path().toStdString()) / "ttyUSB3";
    for (const bool replaced : {false, true}) {
        QProcess p;
        const std::string device = Start_Sim(p, {"--link", QString::fromStdString(link.string())});
        ASSERT_FALSE(device.empty());
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), device);
        if (replaced) {
            fs::remove(link);
            fs::create_symlink("/dev/null", link);
        }
        p.terminate();
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitCode(), 0);
        if (replaced) {
            ASSERT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(fs::read_symlink(link), "/dev/null");
            fs::remove(link);
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
        }
    }
}

// Started by root, to link it under /dev, the radio's line is a serial
// adapter's: root's and the group dialout's, both to read and write.  An
// ordinary user in that group opens it through the link; one outside it
// cannot.
TEST(Radio_Sim_Program, AsRootItsLineOpensToTheDialoutGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root hands a line to a group";
    const group* dialout = ::getgrnam("dialout");
    if (!dialout || !::getpwnam("nobody")) GTEST_SKIP() << "no group dialout or user nobody here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The user nobody must reach the link inside it.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther);
    const QString link = dir.path() + "/ttyUSB3";
    QProcess sim;
    const std::string device = Start_Sim(sim, {"--link", link});
    ASSERT_FALSE(device.empty());

    struct stat st {};
    ASSERT_EQ(::stat(device.c_str(), &st), 0) << device;
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_gid, dialout->gr_gid);
    EXPECT_EQ(st.st_mode & 0777, 0660u) << std::oct << st.st_mode;

    struct Case {
        const char* groups;  // runuser's supplementary groups
        bool opens;
    } cases[] = {{"dialout", true}, {"nogroup", false}};
    for (const Case& c : cases) {
        QProcess user;
        user.start("runuser",
                   {"-u", "nobody", "-G", c.groups, "--", "sh", "-c", "exec 3<>\"$0\"", link});
        ASSERT_TRUE(user.waitForFinished(10000)) << c.groups;
        EXPECT_EQ(user.exitStatus() == QProcess::NormalExit && user.exitCode() == 0, c.opens)
            << c.groups << ": " << user.readAllStandardError().toStdString();
    }
    sim.terminate();
    EXPECT_TRUE(sim.waitForFinished(10000));
}

}  // namespace
