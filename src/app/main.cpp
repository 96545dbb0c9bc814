// The program: the main window runs the start-up and everything else.
#include <QApplication>

#include "main/mdi_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Radio Programmer");
    MDImain w;
    return app.exec();
}
