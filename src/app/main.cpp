// The program: the main window runs the start-up and everything else.
#include <QApplication>

#include "app/platform_start.h"
#include "main/form_table.h"
#include "main/mdi_main.h"

int main(int argc, char** argv) {
    Platform_Start start(argc, argv);
    QApplication app(argc, argv);
    start.Started();
    QApplication::setApplicationName("Radio Programmer");
    Forms_Set_Program_Table(Form_Table());
    MDImain w;
    return app.exec();
}
