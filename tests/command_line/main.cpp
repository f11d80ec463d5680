// The tests start the program as a child process; the non-graphical application object is all
// that needs.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
