#pragma once
// The model-select dialog: the chosen model sets the band-1 window and is
// remembered in Model_Index.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

class Form_type : public QWidget {
    Q_OBJECT
  public:
    explicit Form_type(QWidget* parent = nullptr);

    void Combo_type_Click(int index);
    void Combo_type_Change();
    void Command_enter_Click();
    void Command_Cancel_Click();

    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Combo_type;
    QLabel* Label_band;
    QPushButton* Command_enter;
    QPushButton* Command_Cancel;

    QString Type_Text;  // the entry last picked; typing never replaces it

  private:
    void Form_Load();
};
