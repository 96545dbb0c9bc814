#include "link/form_comm_read.h"

#include "forms/forms.h"
#include "link/plans.h"

namespace {
const Transfer_Look kLook = {
    {"从对讲机读取数据", "Read Data From Radio"}, {"读取", "Read"}, 1560, {840, 2520, 4200}, false};
}  // namespace

Form_Comm_Read::Form_Comm_Read() : Transfer_Dialog(kLook), plan_(comm::Bulk_Read_Plan()) {
    setObjectName("Form_Comm_Read");
    Command_read = Start_Button();
    Command_read->setObjectName("Command_read");
    connect(Command_read, &QPushButton::clicked, this, [this] { Command_read_Click(); });
    // Every open editor shows what the radio sent.
    plan_.after_store = [this] { Image_Changed_Here(); };
}

// An edit still open in another window goes into the image first, so that
// no edit stored later overwrites what the radio sent.
void Form_Comm_Read::Command_read_Click() {
    if (Idle_Or_Tell() && Forms_Settle_Edits(this)) engine().Command_Start(plan_);
}
