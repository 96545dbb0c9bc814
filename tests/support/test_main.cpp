// Entry point of every test runner: a headless Qt application and a message
// sink that fails loudly if a test lets a dialog through unrecorded.
#include <gtest/gtest.h>

#include <QApplication>

#include "main/form_table.h"
#include "support/recorder.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    test_support::install_default_message_sink();
    Forms_Set_Program_Table(Form_Table());  // as the program's start-up does
    return RUN_ALL_TESTS();
}
