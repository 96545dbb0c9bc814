#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Radio Programmer");
    QMainWindow w;
    w.setWindowTitle("Radio Programmer");
    w.showMaximized();
    return app.exec();
}
