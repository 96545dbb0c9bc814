#include "link/link_dialog.h"

#include "forms/forms.h"
#include "platform/control_events.h"

namespace {
// Closing a write now would leave the radio half-written.
Link_Window::Busy_Close Close_Rule(bool refused) {
    if (refused) return {comm::Msg_Busy_Close, true};
    return {std::nullopt, false};
}
}  // namespace

Link_Dialog::Link_Dialog(bool close_box_refused)
    : Link_Window(nullptr, Close_Rule(close_box_refused)) {
    // No minimise or maximise box.
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Escape is Cancel, refused as Cancel is while a write runs.
    platform::On_Escape(this, [this] { Command_Cancel_Click(); });
}

void Link_Dialog::Command_Cancel_Click() {
    if (Close_Ready(comm::Msg_Busy_Close)) Unload_Me(this);
}
