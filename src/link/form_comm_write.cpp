#include "link/form_comm_write.h"

#include "forms/forms.h"
#include "link/plans.h"
#include "model/tone5_tables.h"

namespace {
const Transfer_Look kLook = {
    {"写数据到对讲机", "Write Data to Radio"}, {"写入", "Write"}, 1320, {1320, 2760, 4200}, true};
}  // namespace

Form_Comm_Write::Form_Comm_Write() : Transfer_Dialog(kLook) {
    setObjectName("Form_Comm_Write");
    Command_Write = Start_Button();
    Command_Write->setObjectName("Command_Write");
    connect(Command_Write, &QPushButton::clicked, this, [this] { Command_Write_Click(); });
}

void Form_Comm_Write::Command_Write_Click() {
    // An edit still open in another window goes out with the rest.
    if (!Idle_Or_Tell() || !Forms_Settle_Edits(this)) return;
    // The radio always gets the built-in tone tables, whatever the image held.
    Tone5_Table_Load();
    engine().Command_Start(comm::Bulk_Write_Plan());
}
