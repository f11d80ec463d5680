// Widget tests need one application object for the whole run; the tests drive real windows
// on the offscreen platform unless the environment names another.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/arithmetic_settings.h"
#include "app/decimal_separator.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    // The same start-up as the program's own entry.
    cobweb::apply_arithmetic_settings();
    QApplication application(argc, argv);
    cobweb::use_system_decimal_separator();
    return RUN_ALL_TESTS();
}
