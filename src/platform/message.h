#pragma once
// Every message the program shows goes through Msg_Box.  In the program it is
// a modal Qt message box; tests install a sink that records the message and
// answers it, so no test ever blocks on a dialog.
#include <functional>
#include <string>

namespace platform {

enum class MsgIcon { None, Exclamation, Information, Question, Critical };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

struct Message {
    std::string text;
    std::string title;  // empty: the application's name
    MsgIcon icon = MsgIcon::Exclamation;
    MsgButtons buttons = MsgButtons::Ok;
};

MsgResult Msg_Box(const Message& m);
// The modal box itself, whatever sink is installed: it runs its own event
// loop until answered.  A test's sink calls it to show real boxes.
MsgResult Msg_Dialog(const Message& m);

using MessageSink = std::function<MsgResult(const Message&)>;
// Replaces the dialog by sink (an empty sink restores the dialog).
void set_message_sink(MessageSink sink);

}  // namespace platform
