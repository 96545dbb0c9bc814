#include "link/link_monitor.h"

#include "link/plans.h"
#include "platform/port_map.h"

void Port_Probe() {
    platform::Serial_Port port;
    port.setSettings("9600,N,8,1");
    for (int p = platform::kLastPort; p >= platform::kFirstPort; --p) {
        Comm_Port = static_cast<std::int16_t>(p);
        port.setCommPort(p);
        if (port.open()) {
            Port_Err = 0;
            port.close();
            return;
        }
        Port_Err = -1;
    }
}

void Start_Cmd_Load() { Start_Cmd = comm::kStart_Cmd; }

Link_Monitor::Link_Monitor() : plan_(comm::Identity_Plan()) {
    plan_.after_store = [this] {
        identified_ = true;
        if (On_Identity) On_Identity();
    };
}

void Link_Monitor::Start() {
    engine_.Stop();
    identified_ = false;
    Link_Query_Start();
}

bool Link_Monitor::Link_Port_Open() { return engine_.Comm_Open(&comm::Msg_Port_Err_Short); }

bool Link_Monitor::Port_Try_Open() { return engine_.Comm_Open(nullptr); }

void Link_Monitor::Link_Query_Start() {
    if (identified_) return;
    engine_.Start(plan_);
}
