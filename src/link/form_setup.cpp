#include "link/form_setup.h"

#include "forms/forms.h"
#include "link/link_monitor.h"
#include "link/link_texts.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "model/status_panels.h"
#include "platform/control_events.h"
#include "platform/port_map.h"
#include "platform/twips.h"

namespace {

using platform::Twips_To_Px;

QString q(const Text2& t) { return QString::fromStdString(Tr(t)); }

// Design places in twips.
constexpr int kOptionLeft[6] = {360, 1320, 2400, 3480, 4680, 5880};
constexpr int kDesignWidth = 7200, kDesignHeight = 2900;

// The identity panels of the radio last seen; a new port starts empty.
constexpr int kIdentityPanels[] = {Panel_Model, Panel_Sim,   Panel_Mcu,  Panel_BandA,
                                   Panel_BandB, Panel_BandC, Panel_BandD};

}  // namespace

Form_setup::Form_setup(Link_Monitor& link) : link_(link) {
    setObjectName("Form_setup");
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(Twips_To_Px(120), Twips_To_Px(120), Twips_To_Px(6960), Twips_To_Px(1800));
    group_ = new QButtonGroup(this);
    for (int k = platform::kFirstPort; k <= platform::kLastPort; ++k) {
        auto* o = new QRadioButton(QString("COM%1").arg(k), Frame1);
        o->setObjectName(QString("Option%1").arg(k));
        o->setToolTip(QString::fromStdString(platform::Port_Device(k)));
        o->setGeometry(Twips_To_Px(kOptionLeft[(k - 1) % 6]), Twips_To_Px(k <= 6 ? 480 : 1080),
                       Twips_To_Px(1000), Twips_To_Px(375));
        group_->addButton(o, k);
        Option[k] = o;
    }
    Command_ok = new QPushButton(this);
    Command_ok->setObjectName("Command_ok");
    Command_ok->setGeometry(Twips_To_Px(2400), Twips_To_Px(2160), Twips_To_Px(1095),
                            Twips_To_Px(495));
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(Twips_To_Px(4680), Twips_To_Px(2160), Twips_To_Px(1095),
                          Twips_To_Px(495));
    connect(Command_ok, &QPushButton::clicked, this, [this] { Command_ok_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    platform::On_Escape(this, [this] { Command1_Click(); });  // Escape is Cancel
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Form_Load();
}

void Form_setup::Form_Load() {
    setWindowTitle(q({"通讯端口设置", "Communication Port Setup"}));
    Frame1->setTitle(q({"端口设置", "Port Setup"}));
    Command_ok->setText(q({"确 定", "Confirm"}));
    Command1->setText(q({"取 消", "Cancel"}));

    setFixedSize(Twips_To_Px(kDesignWidth), Twips_To_Px(kDesignHeight));  // its controls

    // Exactly the current port is checked; none when it is outside the range.
    group_->setExclusive(false);
    for (int k = platform::kFirstPort; k <= platform::kLastPort; ++k)
        Option[k]->setChecked(k == Comm_Port);
    group_->setExclusive(true);
}

void Form_setup::Command_ok_Click() {
    // A read or write of another window holds the port: switching under it
    // would report a sound port as broken and blank the radio's identity.
    if (comm::Engine::Other_Running(link_.engine())) {
        Prompt(comm::Msg_Busy, PromptTitle::Lower);
        return;
    }
    if (const int k = group_->checkedId(); k >= platform::kFirstPort)
        Comm_Port = static_cast<std::int16_t>(k);
    for (int p : kIdentityPanels) Status_Set(p, "");
    // A query still asking on the old port would make the new one look broken.
    link_.engine().Stop();
    if (!link_.Link_Port_Open()) return;  // its message is shown; choose again
    link_.Start();
    Unload_Me(this);
}

void Form_setup::Command1_Click() { Unload_Me(this); }
