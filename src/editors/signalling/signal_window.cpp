#include "editors/signalling/signal_window.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "forms/form_place.h"
#include "forms/forms.h"
#include "platform/control_events.h"

// Closing is never refused, but a transfer cut short is told: a write may
// have reached the radio only in part.
Signal_Window::Signal_Window(QWidget* parent)
    : Link_Window(parent, {comm::Msg_Busy_Close_Unload, false}) {
    Buttons_Create();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
    Label_tr_count = new QLabel(this);
    Show_Transfer_In(ProgressBar1, Label_tr_count);

    connect(Command_read, &QPushButton::clicked, this, [this] { Command_read_Click(); });
    connect(Command_Write, &QPushButton::clicked, this, [this] { Command_Write_Click(); });
    connect(Command_def, &QPushButton::clicked, this, [this] { Command_def_Click(); });
    connect(Command_save, &QPushButton::clicked, this, [this] { Command_save_Click(); });
    connect(Command_open, &QPushButton::clicked, this, [this] { Command_open_Click(); });
    connect(Command_close, &QPushButton::clicked, this, [this] { Command_close_Click(); });
}

void Signal_Window::Add_Bottom(QBoxLayout* layout) {
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar1, 1);
    progress->addWidget(Label_tr_count, 1);
    layout->addLayout(progress);
    auto* buttons = new QHBoxLayout;
    for (const Button_Text& b : kButton_Row) buttons->addWidget(this->*b.button);
    layout->addLayout(buttons);
}

void Signal_Window::Place(double width_div, double height_div) {
    const QSize least = QWidget::sizeHint();
    const QMdiArea* area = Forms_Area();
    if (!area) {
        resize(least);
        return;
    }
    const QWidget* main = area->window();
    placed_ = QSize(std::max(least.width(), int(main->frameGeometry().width() / width_div)),
                    std::max(least.height(), int(main->frameGeometry().height() / height_div)));
    resize(placed_);
    Place_In_Main(this, Form_Place::Child);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this) Form_Activate();
    });
}

QSize Signal_Window::sizeHint() const { return QWidget::sizeHint().expandedTo(placed_); }

void Signal_Window::Edited_Area(int first, int last) {
    Edited_Spans = {{first, last}};
    Edit_Lock_Follow();
}

// A read, a file or another window changed the image: an edit opened on the
// old rows would store its old text or choice over the new ones.
void Signal_Window::Image_Show() {
    Edits_Drop();
    Data_Show();
}

// An edit open during the read was opened on the rows it replaces.
void Signal_Window::Command_read_Click() {
    comm::Plan plan = Read_Plan();
    plan.after_store = [this] { Image_Replaced_Here(); };
    engine().Command_Start(plan);
}

void Signal_Window::Command_Write_Click() {
    if (Idle_Or_Tell() && Edit_Settle()) engine().Command_Start(Write_Plan());
}

void Signal_Window::Command_def_Click() {
    if (!Idle_Or_Tell() || !Rows_Free_Or_Tell()) return;
    Edits_Drop();
    Default_Click();
    Image_Changed_Here();
}

void Signal_Window::Command_open_Click() {
    if (Idle_Or_Tell() && Rows_Free_Or_Tell()) Load_Form("Form_open_chann", this);
}

void Signal_Window::Command_save_Click() {
    if (Idle_Or_Tell()) Load_Form("Form_save_chann", this);
}

void Signal_Window::Command_close_Click() {
    if (!Close_Ready(comm::Msg_Busy)) return;
    Close_Extras();
    Unload_Me(this);
}

void Signal_Window::Focus_Release() {
    platform::Drop_Hooks(this);
    if (QWidget* f = focusWidget()) f->clearFocus();
}
