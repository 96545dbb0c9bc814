#include "link/link_dialog.h"

#include <QCloseEvent>

#include "main/forms.h"

Link_Dialog::Link_Dialog(bool close_box_refused) : close_box_refused_(close_box_refused) {
    // No minimise or maximise box; the main window's frame takes these hints.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

Link_Dialog::~Link_Dialog() {
    // Closing the program during an exchange: no timer may fire any more and
    // the port is given back.
    engine_.Stop();
}

void Link_Dialog::Command_Cancel_Click() {
    if (engine_.Busy()) {
        Prompt(comm::Msg_Busy_Close, PromptTitle::Lower);
        return;
    }
    engine_.Stop();
    Unload_Me(this);
}

void Link_Dialog::closeEvent(QCloseEvent* event) {
    if (close_box_refused_ && engine_.Busy()) {
        // Closing now would leave the radio half-written.
        Prompt(comm::Msg_Busy_Close, PromptTitle::Lower);
        event->ignore();
        return;
    }
    engine_.Stop();
    event->accept();
}
