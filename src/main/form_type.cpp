#include "main/form_type.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "forms/forms.h"
#include "model/lang.h"
#include "model/shared_state.h"
#include "model/tone_tables.h"
#include "platform/control_events.h"
#include "platform/numbers.h"

namespace {

constexpr int kModelsListed = 7;

QString q(const Text2& t) { return QString::fromStdString(Tr(t)); }

QString Range_Text(int row) {
    return QString::fromStdString(" " + platform::Str(Band_Lim[row][0]) + " -- " +
                                  platform::Str(Band_Lim[row][1]));
}

}  // namespace

Form_type::Form_type(QWidget* parent) : QWidget(parent) {
    setObjectName("Form_type");
    Frame1 = new QGroupBox(this);
    Label1 = new QLabel(Frame1);
    Label2 = new QLabel(Frame1);
    Combo_type = new QComboBox(Frame1);
    Combo_type->setObjectName("Combo_type");
    Combo_type->setEditable(true);
    Combo_type->setInsertPolicy(QComboBox::NoInsert);
    Label_band = new QLabel(Frame1);
    Label_band->setObjectName("Label_band");
    Command_enter = new QPushButton(this);
    Command_Cancel = new QPushButton(this);

    auto* grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo_type, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label_band, 1, 1);
    grid->setColumnStretch(1, 1);  // the list and the range beside their labels
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command_enter);
    buttons->addWidget(Command_Cancel);
    auto* page = new QVBoxLayout(this);
    page->addWidget(Frame1);
    page->addLayout(buttons);

    connect(Combo_type, &QComboBox::activated, this, [this](int i) { Combo_type_Click(i); });
    connect(Combo_type->lineEdit(), &QLineEdit::textEdited, this, [this] { Combo_type_Change(); });
    connect(Command_enter, &QPushButton::clicked, this, [this] { Command_enter_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
    platform::On_Escape(this, [this] { Command_Cancel_Click(); });  // Escape is Cancel
    Form_Load();
}

void Form_type::Form_Load() {
    setWindowTitle(q({"机型选择", "Model Select"}));
    Command_enter->setText(q({"确 定", "Confirm"}));
    Command_Cancel->setText(q({"取 消", "Cancel"}));
    Label1->setText(q({"机  型", "Model"}));
    Label2->setText(q({"频  段", "Band"}));

    Combo_type->clear();
    for (int i = 0; i < kModelsListed; ++i)
        Combo_type->addItem(QString::fromStdString(Model_Name[i]));
    resize(sizeHint());  // what its controls take
    // Selecting the current model counts as a pick, and opening the dialog
    // applies its band-1 window at once.
    Combo_type->setCurrentIndex(Model_Index);
    Combo_type_Click(Combo_type->currentIndex());
    const int i = Combo_type->currentIndex();
    if (i >= 0) {
        Band1_Low = Band_Lim[i][0];
        Band1_High = Band_Lim[i][1];
    }
}

void Form_type::Combo_type_Click(int index) {
    if (index < 0 || index >= kModelsListed) return;
    Label_band->setText(Range_Text(index));
    Type_Text = Combo_type->itemText(index);
    Combo_type->setEditText(Type_Text);
}

void Form_type::Combo_type_Change() {
    Combo_type->setFocus();
    Combo_type->setEditText(Type_Text);
}

void Form_type::Command_enter_Click() {
    const int i = Combo_type->currentIndex();
    if (i < 0) return;  // nothing picked: keep the dialog open
    Band1_Low = Band_Lim[i][0];
    Band1_High = Band_Lim[i][1];
    Model_Index = std::int16_t(i);
    Unload_Me(this);
}

void Form_type::Command_Cancel_Click() { Unload_Me(this); }
