// Shared main of every test executable: a headless QApplication, a message
// responder that records and answers, and a modal hook that never hangs.
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    // Nothing a test writes reaches the user's own work folder.
    qputenv("ZELMOR_ROOT", root.path().toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ztest::Environment);
    return RUN_ALL_TESTS();
}
