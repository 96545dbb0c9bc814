#include "link/link_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "model/lang.h"
#include "platform/cell_grid.h"

const Link_Window::Button_Text Link_Window::kButton_Row[6] = {
    {&Link_Window::Command_read, Cap_Read},   {&Link_Window::Command_Write, Cap_Write},
    {&Link_Window::Command_def, Cap_Default}, {&Link_Window::Command_save, Cap_Save},
    {&Link_Window::Command_open, Cap_Open},   {&Link_Window::Command_close, Cap_Close},
};

Link_Window::Link_Window(QWidget* parent, Busy_Close busy_close)
    : QWidget(parent),
      watch_(std::make_unique<image::Watch>(
          this, [this] { Image_Show(); }, [this] { Sending_Changed(); })),
      busy_close_(std::move(busy_close)) {}

bool Link_Window::Edit_Locked() const {
    for (const image::Span& s : Edited_Spans)
        if (image::Sends(s.first, s.last)) return true;
    return false;
}

bool Link_Window::Rows_Free_Or_Tell() {
    if (!Edit_Locked()) return true;
    Prompt(comm::Msg_Busy, PromptTitle::Lower);
    return false;
}

void Link_Window::Sending_Changed() {
    const bool locked = Edit_Locked();
    if (locked == locked_) return;
    locked_ = locked;
    if (locked) Edits_Drop();
    for (QWidget* frame : Edit_Frames()) {
        auto* grid = qobject_cast<platform::CellGrid*>(frame);
        if (!grid) {
            frame->setEnabled(!locked);
            continue;
        }
        grid->setLocked(locked);
        connect(grid, &platform::CellGrid::Locked_Try, this, &Link_Window::Rows_Free_Or_Tell,
                Qt::UniqueConnection);
    }
}

std::vector<QPushButton*> Link_Window::Buttons_Create(std::span<const Button_Text> row) {
    std::vector<QPushButton*> made;
    for (const Button_Text& b : row) made.push_back(this->*b.button = new QPushButton(this));
    Buttons_Caption(row);
    return made;
}

void Link_Window::Buttons_Caption(std::span<const Button_Text> row) {
    for (const Button_Text& b : row)
        (this->*b.button)->setText(QString::fromStdString(Tr(b.text)));
}

Link_Window::~Link_Window() {
    // The window is no longer there to be told; no timer may fire any more
    // and the port is given back.
    watch_.reset();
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
    if (!Busy()) return true;
    Prompt(busy_text, PromptTitle::Lower);
    return false;
}

void Link_Window::closeEvent(QCloseEvent* event) {
    if (Busy()) {
        const QPointer<Link_Window> alive(this);
        if (busy_close_.warning) Prompt(*busy_close_.warning, PromptTitle::Lower);
        if (!alive) return;  // the window went while the warning was up
        if (busy_close_.refused) {
            event->ignore();
            return;
        }
    }
    engine_.Stop();
    Closing();
    event->accept();
}
