// The program: the main window runs the start-up and everything else.
#include <QApplication>

#include "main/form_table.h"
#include "main/mdi_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Radio Programmer");
    Forms_Set_Program_Table(Form_Table());
    MDImain w;
    return app.exec();
}
