#pragma once
// Captures the program's message boxes in tests.  While a MessageRecorder
// lives, every message is recorded and answered with `answer`; outside one,
// a message is recorded in a global list too, so no test can block on it.
#include <string>
#include <vector>

#include "platform/message.h"

namespace test_support {

class MessageRecorder {
public:
    explicit MessageRecorder(platform::MsgResult answer = platform::MsgResult::Ok);
    ~MessageRecorder();
    const std::vector<platform::Message>& messages() const { return messages_; }
    // Texts only, in order.
    std::vector<std::string> texts() const;
    std::string last_text() const { return messages_.empty() ? "" : messages_.back().text; }
    void clear() { messages_.clear(); }
    void set_answer(platform::MsgResult a) { answer_ = a; }

private:
    std::vector<platform::Message> messages_;
    platform::MsgResult answer_;
};

void install_default_message_sink();

}  // namespace test_support
