#include "link/link_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

Link_Window::Link_Window(QWidget* parent, Busy_Close busy_close)
    : QWidget(parent), busy_close_(std::move(busy_close)) {}

Link_Window::~Link_Window() {
    // No timer may fire any more and the port is given back.
    engine_.Stop();
}

void Link_Window::Show_Transfer_In(QProgressBar* bar, QLabel* label) {
    bar_ = bar;
    label_ = label;
    engine_.view.progress = [bar](int v) {
        bar->setValue(v);
        bar->show();
    };
    engine_.view.hide_progress = [bar] { bar->hide(); };
    engine_.view.label = [label](const std::string& s) {
        label->setText(QString::fromStdString(s));
    };
}

void Link_Window::Transfer_Clear() {
    bar_->hide();
    bar_->setValue(0);
    label_->clear();
}

bool Link_Window::Idle_Or_Tell() {
    if (!Busy()) return true;
    Prompt(comm::Msg_Busy, PromptTitle::Lower);
    return false;
}

bool Link_Window::Close_Ready(const Text2& busy_text) {
    if (Busy()) {
        Prompt(busy_text, PromptTitle::Lower);
        return false;
    }
    engine_.Stop();
    return true;
}

void Link_Window::closeEvent(QCloseEvent* event) {
    if (Busy()) {
        if (busy_close_.warning) Prompt(*busy_close_.warning, PromptTitle::Lower);
        if (busy_close_.refused) {
            event->ignore();
            return;
        }
    }
    engine_.Stop();
    Closing();
    event->accept();
}
