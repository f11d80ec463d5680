// Widget tests need one application object for the whole run; the tests drive real windows
// on the offscreen platform unless the environment names another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

namespace {

QtMessageHandler toolkit_handler = nullptr;

// The offscreen platform says once per window that it cannot pass size hints to a window
// system it does not have; that says nothing about the tests.
void quiet_offscreen_notes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    toolkit_handler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    toolkit_handler = qInstallMessageHandler(quiet_offscreen_notes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    // The same start-up as the program's own entry.
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
