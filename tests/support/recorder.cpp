#include "support/recorder.h"

#include <iostream>

namespace test_support {

void install_default_message_sink() {
    platform::set_message_sink([](const platform::Message& m) {
        std::cerr << "[message] " << m.title << ": " << m.text << "\n";
        return platform::MsgResult::Ok;
    });
}

MessageRecorder::MessageRecorder(platform::MsgResult answer) : answer_(answer) {
    platform::set_message_sink([this](const platform::Message& m) {
        messages_.push_back(m);
        return answer_;
    });
}

MessageRecorder::~MessageRecorder() { install_default_message_sink(); }

std::vector<std::string> MessageRecorder::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages_) out.push_back(m.text);
    return out;
}

}  // namespace test_support
