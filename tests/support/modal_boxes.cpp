#include "support/modal_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include "platform/message.h"
#include "support/recorder.h"

namespace test_support {

Modal_Boxes::Modal_Boxes(std::size_t limit) : limit_(limit) {
    platform::set_message_sink([this](const platform::Message& m) {
        texts_.push_back(m.text);
        if (texts_.size() > limit_) return platform::MsgResult::Ok;
        return platform::Msg_Dialog(m);
    });
    // Fires whenever the event loop of a box (or the test's) has nothing
    // else to do.
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, [this] { Answer(); });
    poll_.start();
}

Modal_Boxes::~Modal_Boxes() { install_default_message_sink(); }

void Modal_Boxes::Answer() {
    // The action may take the box away with the window it stands over.
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    if (while_up_) {
        const std::function<void()> action = std::exchange(while_up_, nullptr);
        action();
        if (!box || !box->isVisible()) return;
    }
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace test_support
